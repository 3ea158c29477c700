// A map kept as sorted arrays: the object variables and features hold a few dozen entries at
// most, read far more often than written, so one contiguous block beats a node per entry (a
// lookup touches one or two cache lines instead of chasing a pointer per tree level). Iteration
// runs in key order, as std::map's does; the output and the generated-line mirror rely on it.
//
// Keys and values lie in separate arrays of one heap block: a lookup scans the keys alone (eight
// number keys to a cache line, where whole entries with a text value fill a line with less than
// two) and reads one value. Text keys also keep a 32-bit fingerprint each, scanned before any
// name is compared: feature names share long prefixes and lengths, so comparing them character
// by character was the cost of a feature read. The names themselves are shared between all maps
// (SharedNames): the one comparison that confirms a match reads text every object uses.
//
// A 64-bit mask of the keys held (one bit per key, shared by many keys) answers most lookups of
// an absent key without touching the block: the global readers' walk up the tree passes most
// ancestors that way. A set bit only means "maybe": the entries decide.
#pragma once

#include "ZrSceneLib/ZrSharedNames.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// A text key as a map holds it: a hold on the shared copy of the name.
class NameRef {
public:
    explicit NameRef(std::string_view text) : m_name(SharedNames::Hold(text)) {}
    NameRef(const NameRef& o) : m_name(o.m_name) { SharedNames::HoldAgain(m_name); }
    NameRef(NameRef&& o) noexcept : m_name(o.m_name) { o.m_name = nullptr; }
    NameRef& operator=(NameRef o) noexcept {
        std::swap(m_name, o.m_name);
        return *this;
    }
    ~NameRef() {
        if (m_name)
            SharedNames::Release(m_name);
    }
    const std::string& Text() const { return m_name->text; }

private:
    const SharedName* m_name;
};

template <class K, class V> class FlatMap {
    static constexpr bool TEXT_KEYS = std::is_same_v<K, std::string>;
    // What the key array holds: text keys as holds on shared names.
    using Stored = std::conditional_t<TEXT_KEYS, NameRef, K>;
    static const K& KeyOf(const Stored& s) {
        if constexpr (TEXT_KEYS)
            return s.Text();
        else
            return s;
    }

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using size_type = std::size_t;
    // Text keys are looked up without building a string.
    using lookup_type = std::conditional_t<TEXT_KEYS, std::string_view, K>;
    // An entry as iteration gives it: key and value by reference.
    using reference = std::pair<const K&, const V&>;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = FlatMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = FlatMap::reference;
        struct pointer {
            reference entry;
            const reference* operator->() const { return &entry; }
        };

        const_iterator() = default;
        reference operator*() const { return {KeyOf(*m_key), *m_value}; }
        pointer operator->() const { return {**this}; }
        const_iterator& operator++() {
            ++m_key;
            ++m_value;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const const_iterator& o) const { return m_key == o.m_key; }

    private:
        friend class FlatMap;
        const_iterator(const Stored* k, const V* v) : m_key(k), m_value(v) {}
        const Stored* m_key = nullptr;
        const V* m_value = nullptr;
    };
    using iterator = const_iterator;

    FlatMap() = default;
    FlatMap(const FlatMap& o) {
        if (o.m_size == 0)
            return;
        Block b(o.m_size);
        for (; b.built < o.m_size; ++b.built) {
            new (b.Keys() + b.built) Stored(o.Keys()[b.built]);
            try {
                new (b.Values() + b.built) V(o.Values()[b.built]);
            } catch (...) {
                b.Keys()[b.built].~Stored();
                throw;
            }
        }
        if constexpr (TEXT_KEYS)
            std::memcpy(b.Prints(), o.Prints(), o.m_size * sizeof(std::uint32_t));
        Adopt(b);
        m_mask = o.m_mask;
    }
    FlatMap(FlatMap&& o) noexcept
        : m_mask(o.m_mask), m_block(o.m_block), m_size(o.m_size), m_cap(o.m_cap) {
        o.m_mask = 0;
        o.m_block = nullptr;
        o.m_size = o.m_cap = 0;
    }
    FlatMap& operator=(FlatMap o) noexcept {
        std::swap(m_mask, o.m_mask);
        std::swap(m_block, o.m_block);
        std::swap(m_size, o.m_size);
        std::swap(m_cap, o.m_cap);
        return *this;
    }
    ~FlatMap() {
        DestroyEntries();
        ::operator delete(m_block, BLOCK_ALIGN);
    }

    const_iterator begin() const { return {Keys(), Values()}; }
    const_iterator end() const { return {Keys() + m_size, Values() + m_size}; }
    size_type size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    void clear() {
        DestroyEntries();
        m_size = 0;
        m_mask = 0;
    }

    const V* Find(lookup_type k) const {
        const size_type at = Position(k);
        return at == NONE ? nullptr : Values() + at;
    }
    V* Find(lookup_type k) {
        const size_type at = Position(k);
        return at == NONE ? nullptr : Values() + at;
    }
    const_iterator find(lookup_type k) const {
        const size_type at = Position(k);
        return at == NONE ? end() : const_iterator(Keys() + at, Values() + at);
    }
    size_type count(lookup_type k) const { return Position(k) == NONE ? 0 : 1; }
    const V& at(lookup_type k) const {
        if (const V* v = Find(k))
            return *v;
        throw std::out_of_range("FlatMap::at");
    }

    // The value at k, inserted (value-initialised) when absent.
    V& operator[](lookup_type k) {
        const std::uint32_t print = Print(k);
        if (const size_type at = Position(k, print); at != NONE)
            return Values()[at];
        const size_type at = LowerBound(k);
        Insert(at, k, print);
        m_mask |= BitOf(print);
        return Values()[at];
    }
    size_type erase(lookup_type k) {
        const size_type at = Position(k);
        if (at == NONE)
            return 0;
        Stored* keys = Keys();
        V* values = Values();
        std::move(keys + at + 1, keys + m_size, keys + at);
        std::move(values + at + 1, values + m_size, values + at);
        if constexpr (TEXT_KEYS)
            std::memmove(Prints() + at, Prints() + at + 1,
                         (m_size - at - 1) * sizeof(std::uint32_t));
        --m_size;
        keys[m_size].~Stored();
        values[m_size].~V();
        // Other keys may share the bit.
        m_mask = 0;
        for (size_type i = 0; i < m_size; ++i) {
            if constexpr (TEXT_KEYS)
                m_mask |= BitOf(Prints()[i]);
            else
                m_mask |= KeyBit(KeyOf(keys[i]));
        }
        return 1;
    }

    // The key's bit in the mask of keys held; other sets of keys may use it too.
    static std::uint64_t KeyBit(lookup_type k) { return BitOf(Print(k)); }

    // Calls f(address, bytes) for each part of the block the entries fill (fingerprints, keys,
    // values), for a caller that asks for them to be brought into the cache: it is given where
    // the entries lie, not what they hold.
    template <class F> void ForEachFilledSpan(F&& f) const {
        if (m_size == 0)
            return;
        if constexpr (TEXT_KEYS)
            f(static_cast<const void*>(Prints()), m_size * sizeof(std::uint32_t));
        f(static_cast<const void*>(Keys()), m_size * sizeof(Stored));
        f(static_cast<const void*>(Values()), m_size * sizeof(V));
    }

private:
    static constexpr size_type NONE = static_cast<size_type>(-1);
    // Up to this many keys a forward scan beats a binary search: the keys lie in order in
    // adjacent cache lines, and a text key's fingerprint settles nearly every comparison.
    static constexpr size_type SCAN_TEXT_UP_TO = 32;
    static constexpr size_type SCAN_NUMBERS_UP_TO = 48;

    // Blocks start on a cache line: a small map's keys, and its first values, then lie in one
    // line instead of straddling two (a pass over a large scene finds most of them out of the
    // cache, one miss per line).
    static constexpr std::align_val_t BLOCK_ALIGN{64};

    // Where the arrays lie in a block for cap entries: fingerprints (text keys only), keys,
    // values, each at its type's alignment.
    static constexpr size_type Align(size_type at, size_type a) { return (at + a - 1) / a * a; }
    static size_type KeysAt(size_type cap) {
        return TEXT_KEYS ? Align(cap * sizeof(std::uint32_t), alignof(Stored)) : 0;
    }
    static size_type ValuesAt(size_type cap) {
        return Align(KeysAt(cap) + cap * sizeof(Stored), alignof(V));
    }

    // A fresh block under construction: frees itself and the entries built so far unless
    // adopted.
    struct Block {
        explicit Block(size_type c)
            : cap(c), mem(::operator new(ValuesAt(c) + c * sizeof(V), BLOCK_ALIGN)) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() {
            if (!mem)
                return;
            for (size_type i = 0; i < built; ++i) {
                Keys()[i].~Stored();
                Values()[i].~V();
            }
            ::operator delete(mem, BLOCK_ALIGN);
        }
        std::uint32_t* Prints() const { return static_cast<std::uint32_t*>(mem); }
        Stored* Keys() const {
            return reinterpret_cast<Stored*>(static_cast<char*>(mem) + KeysAt(cap));
        }
        V* Values() const { return reinterpret_cast<V*>(static_cast<char*>(mem) + ValuesAt(cap)); }
        size_type cap;
        void* mem;
        size_type built = 0;
    };

    std::uint32_t* Prints() const { return static_cast<std::uint32_t*>(m_block); }
    Stored* Keys() const {
        return reinterpret_cast<Stored*>(static_cast<char*>(m_block) + KeysAt(m_cap));
    }
    V* Values() const {
        return reinterpret_cast<V*>(static_cast<char*>(m_block) + ValuesAt(m_cap));
    }

    // Takes over a block whose entries are all built (the old block must be empty or gone).
    void Adopt(Block& b) {
        ::operator delete(m_block, BLOCK_ALIGN);
        m_block = b.mem;
        m_cap = static_cast<std::uint32_t>(b.cap);
        m_size = static_cast<std::uint32_t>(b.built);
        b.mem = nullptr;
    }

    void DestroyEntries() {
        Stored* keys = Keys();
        V* values = Values();
        for (size_type i = 0; i < m_size; ++i) {
            keys[i].~Stored();
            values[i].~V();
        }
    }

    // Puts the key with a value-initialised value at position at (entries from there move up).
    void Insert(size_type at, lookup_type k, std::uint32_t print) {
        // Built before anything moves: a failure leaves the map as it was.
        Stored key(k);
        V value{};
        if (m_size == m_cap) {
            Block b(m_cap ? size_type(m_cap) * 2 : 4);
            for (; b.built < m_size; ++b.built) {
                new (b.Keys() + b.built) Stored(std::move(Keys()[b.built]));
                new (b.Values() + b.built) V(std::move(Values()[b.built]));
            }
            if constexpr (TEXT_KEYS) {
                if (m_size != 0)
                    std::memcpy(b.Prints(), Prints(), m_size * sizeof(std::uint32_t));
            }
            DestroyEntries();
            Adopt(b);
        }
        Stored* keys = Keys();
        V* values = Values();
        if (at == m_size) {
            new (keys + at) Stored(std::move(key));
            new (values + at) V(std::move(value));
        } else {
            new (keys + m_size) Stored(std::move(keys[m_size - 1]));
            new (values + m_size) V(std::move(values[m_size - 1]));
            std::move_backward(keys + at, keys + m_size - 1, keys + m_size);
            std::move_backward(values + at, values + m_size - 1, values + m_size);
            keys[at] = std::move(key);
            values[at] = std::move(value);
        }
        if constexpr (TEXT_KEYS) {
            std::memmove(Prints() + at + 1, Prints() + at, (m_size - at) * sizeof(std::uint32_t));
            Prints()[at] = print;
        }
        ++m_size;
    }

    // A text key's fingerprint from its length and its last and middle eight characters (no
    // pass over the whole name, which is mostly a long common prefix and a type suffix); a
    // number key's from its value.
    static std::uint32_t Print(lookup_type k) {
        if constexpr (TEXT_KEYS) {
            const size_t n = k.size();
            std::uint64_t tail = 0, middle = 0;
            if (n >= 8) {
                std::memcpy(&tail, k.data() + n - 8, 8);
                std::memcpy(&middle, k.data() + (n - 8) / 2, 8);
            } else if (n > 0) {
                std::memcpy(&tail, k.data(), n);
            }
            const std::uint64_t h =
                (tail * 0x9E3779B97F4A7C15ull) ^ ((middle + n) * 0xC2B2AE3D27D4EB4Full);
            return static_cast<std::uint32_t>(h >> 32) ^ static_cast<std::uint32_t>(h);
        } else {
            const auto u = static_cast<std::uint64_t>(k);
            return static_cast<std::uint32_t>(u ^ (u >> 6));
        }
    }
    static std::uint64_t BitOf(std::uint32_t print) { return std::uint64_t(1) << (print & 63); }

    size_type LowerBound(lookup_type k) const {
        // Entries mostly arrive in key order (a planning, a copy of another object's map):
        // appending is then constant time.
        const Stored* keys = Keys();
        if (m_size == 0 || KeyOf(keys[m_size - 1]) < k)
            return m_size;
        return static_cast<size_type>(std::lower_bound(keys, keys + m_size, k, Below) - keys);
    }

    static bool Below(const Stored& s, lookup_type k) { return KeyOf(s) < k; }

    size_type Position(lookup_type k) const { return Position(k, Print(k)); }
    size_type Position(lookup_type k, std::uint32_t print) const {
        if (!(m_mask & BitOf(print)))
            return NONE;
        const Stored* keys = Keys();
        if constexpr (TEXT_KEYS) {
            if (m_size <= SCAN_TEXT_UP_TO) {
                const std::uint32_t* prints = Prints();
                for (size_type i = 0; i < m_size; ++i)
                    if (prints[i] == print && KeyOf(keys[i]) == k)
                        return i;
                return NONE;
            }
        } else {
            // Number keys: a forward scan that stops at the first key not below k.
            if (m_size <= SCAN_NUMBERS_UP_TO) {
                for (size_type i = 0; i < m_size; ++i)
                    if (!(keys[i] < k))
                        return keys[i] == k ? i : NONE;
                return NONE;
            }
        }
        const Stored* it = std::lower_bound(keys, keys + m_size, k, Below);
        return it == keys + m_size || KeyOf(*it) != k ? NONE : static_cast<size_type>(it - keys);
    }

    std::uint64_t m_mask = 0;
    void* m_block = nullptr;
    std::uint32_t m_size = 0;
    std::uint32_t m_cap = 0;
};

} // namespace platform
