// A map kept as one sorted vector: the object variables and features hold a few dozen entries at
// most, read far more often than written, so one contiguous block beats a node per entry (a
// lookup touches one or two cache lines instead of chasing a pointer per tree level). Iteration
// runs in key order, as std::map's does; the output and the generated-line mirror rely on it.
// A 64-bit mask of the keys held (one bit per key, shared by many keys) answers most lookups of
// an absent key without touching the entries: the global readers' walk up the tree passes most
// ancestors that way. A set bit only means "maybe": the entries decide.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class K, class V> class FlatMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = const_iterator;
    using size_type = std::size_t;
    // Text keys are looked up without building a string.
    using lookup_type = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_type size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() {
        m_entries.clear();
        m_mask = 0;
    }

    const V* Find(lookup_type k) const {
        const size_type at = Position(k);
        return at == NONE ? nullptr : &m_entries[at].second;
    }
    V* Find(lookup_type k) {
        const size_type at = Position(k);
        return at == NONE ? nullptr : &m_entries[at].second;
    }
    const_iterator find(lookup_type k) const {
        const size_type at = Position(k);
        return at == NONE ? end() : begin() + static_cast<std::ptrdiff_t>(at);
    }
    size_type count(lookup_type k) const { return Position(k) == NONE ? 0 : 1; }
    const V& at(lookup_type k) const {
        if (const V* v = Find(k))
            return *v;
        throw std::out_of_range("FlatMap::at");
    }

    // The value at k, inserted (value-initialised) when absent.
    V& operator[](lookup_type k) {
        if (const size_type at = Position(k); at != NONE)
            return m_entries[at].second;
        m_mask |= KeyBit(k);
        return m_entries.emplace(LowerBound(k), K(k), V())->second;
    }
    size_type erase(lookup_type k) {
        const size_type at = Position(k);
        if (at == NONE)
            return 0;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
        // Other keys may share the bit.
        m_mask = 0;
        for (const auto& e : m_entries)
            m_mask |= KeyBit(e.first);
        return 1;
    }

    // The key's bit in the mask of keys held; other sets of keys may use it too.
    static std::uint64_t KeyBit(lookup_type k) {
        if constexpr (std::is_same_v<K, std::string>) {
            // Length and two characters: no pass over the whole name, which is mostly a long
            // common prefix and a type suffix.
            const size_t n = k.size();
            if (n == 0)
                return 1;
            const auto c = [&](size_t i) { return static_cast<unsigned char>(k[i]); };
            return std::uint64_t(1) << ((n * 7 + c(n / 2) * 3 + c(n >= 2 ? n - 2 : 0)) & 63);
        } else {
            const auto u = static_cast<std::uint64_t>(k);
            return std::uint64_t(1) << ((u ^ (u >> 6)) & 63);
        }
    }

private:
    static constexpr size_type NONE = static_cast<size_type>(-1);
    // Up to this many text keys a scan is cheaper than a binary search: unequal lengths settle
    // most comparisons without touching the characters.
    static constexpr size_type SCAN_UP_TO = 8;
    static constexpr size_type SCAN_NUMBERS_UP_TO = 48;

    typename std::vector<value_type>::iterator LowerBound(lookup_type k) {
        // Entries mostly arrive in key order (a planning, a copy of another object's map):
        // appending is then constant time.
        if (m_entries.empty() || m_entries.back().first < k)
            return m_entries.end();
        return std::lower_bound(m_entries.begin(), m_entries.end(), k,
                                [](const value_type& e, lookup_type key) { return e.first < key; });
    }

    size_type Position(lookup_type k) const {
        if (!(m_mask & KeyBit(k)))
            return NONE;
        if constexpr (std::is_same_v<K, std::string>) {
            if (m_entries.size() <= SCAN_UP_TO) {
                for (size_type i = 0; i < m_entries.size(); ++i)
                    if (m_entries[i].first == k)
                        return i;
                return NONE;
            }
        }
        if constexpr (std::is_arithmetic_v<K>) {
            // Number keys: a forward scan that stops at the first key not below k. An object
            // holds a few dozen entries at most, so this reads a few adjacent cache lines in
            // order, where a binary search would jump between them.
            if (m_entries.size() <= SCAN_NUMBERS_UP_TO) {
                for (size_type i = 0; i < m_entries.size(); ++i)
                    if (!(m_entries[i].first < k))
                        return m_entries[i].first == k ? i : NONE;
                return NONE;
            }
        }
        auto it =
            std::lower_bound(m_entries.begin(), m_entries.end(), k,
                             [](const value_type& e, lookup_type key) { return e.first < key; });
        return it == m_entries.end() || it->first != k
                   ? NONE
                   : static_cast<size_type>(it - m_entries.begin());
    }

    std::vector<value_type> m_entries;
    std::uint64_t m_mask = 0;
};

} // namespace platform
