// Answers of the catalogue lookups that every recompute repeats with the same inputs: finish
// indexes, per-object parameters, programme settings, and where the rows of the other tables a
// recompute reads stand (AP rows, programme-table cells, named tables, article rules). A scene asks
// a few dozen distinct questions tens of thousands of times per pass, and each fresh lookup builds
// keys, lower-cases names and walks tables.
//
// Each answer is kept under a key made of every input it depends on, and all answers are dropped
// as soon as the catalogue changes (its generation moves), so a kept answer is always the one a
// fresh lookup would give. Answers that point into the catalogue stay valid for the same reason:
// the catalogue's rows move only with a change of its generation.
//
// A pass touches the whole scene between two questions, so the kept answers are laid out to
// cost few cache lines when asked again: one array of slots (a part of each key's hash and the
// answer's number), the answers in one block and the key texts side by side in one string.
#pragma once

#include "ZrCatalogTools/Catalog.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class CatalogCache {
public:
    // A per-object parameter as the catalogue stores it: its text (null without a row) and that
    // text read as a number.
    struct Parameter {
        const std::string* text = nullptr;
        double asDouble = 0.0;
        long asLong = 0;
    };

    // The finish index kept for finish n of an object of manufacturer m and programme p (as the
    // object holds them); null when none is kept yet.
    const long* FindFinish(std::string_view m, std::string_view p, long n) {
        return FinishesOf(m, p).Find(n);
    }
    // Keeps index as that answer (FindFinish gave none).
    void KeepFinish(std::string_view m, std::string_view p, long n, long index) {
        FinishesOf(m, p).Add(n, index);
    }

    // The per-object parameter (key, sel1, sel2).
    const Parameter& Ctp(std::string_view key, std::string_view sel1, std::string_view sel2);

    // The programme setting's text for manufacturer m (any case), programme p and key; null
    // without a row.
    const std::string* ProgInfo(std::string_view m, std::string_view p, std::string_view key);

    // The AP rows of manufacturer m (any case), programme p and article a; null without any.
    const std::vector<ApValueRow>* ApRows(std::string_view m, std::string_view p,
                                          std::string_view a);
    // The programme-table cell (m any case, p, a, col); null without one.
    const std::string* ProgTableCell(std::string_view m, std::string_view p, std::string_view a,
                                     long col);
    // The named table of manufacturer m (any case); null without one.
    const CQsStringDataTable* NamedTable(std::string_view m, std::string_view name);
    // The article rules of manufacturer m (any case) and programme p in stored order; null
    // without any.
    const std::vector<ArticleRule>* ArticleRules(std::string_view m, std::string_view p);

private:
    // The inputs of one answer: three texts and a number.
    struct Key {
        std::string_view a, b, c;
        long n = 0;
    };

    // Kept answers by key: open addressing over a power-of-two array of slots, the answers in a
    // deque so that a returned reference stays valid while the table grows.
    //
    // In front of the slots, a few places remember the answer last found for the texts standing
    // at given addresses: most questions are asked with the same key texts (constants of the
    // caller) again and again, and a remembered answer whose texts compare equal is found
    // without hashing them. The texts are compared in full, so an address that now holds other
    // texts only misses. The places come in pairs, the latest first: two call sites whose
    // addresses meet in one pair do not push each other out on every call.
    template <class V> class Table {
    public:
        // The answer kept under k when a place in front remembers it, or null.
        V* FindInFront(const Key& k) {
            const Front* pair = &m_front[FrontPair(k)];
            for (int w = 0; w < 2; ++w) {
                const Front& f = pair[w];
                if (f.a == k.a.data() && f.entry && Matches(*f.entry, k))
                    return &f.entry->value;
            }
            return nullptr;
        }
        // The answer kept under k (h = Hash(k)), or null.
        V* Find(const Key& k, uint64_t h) {
            if (m_slots.empty())
                return nullptr;
            const size_t mask = m_slots.size() - 1;
            const auto tag = static_cast<uint32_t>(h >> 32);
            for (size_t i = static_cast<size_t>(h) & mask;; i = (i + 1) & mask) {
                const Slot s = m_slots[i];
                if (!s.entry)
                    return nullptr;
                if (s.tag == tag && Matches(*s.entry, k)) {
                    Remember(k, *s.entry);
                    return &s.entry->value;
                }
            }
        }
        // Keeps v under k (not kept yet) and returns the kept answer.
        V& Add(const Key& k, uint64_t h, V v) {
            if (2 * (m_entries.size() + 1) > m_slots.size())
                Grow();
            Entry& e = m_entries.emplace_back(
                Entry{Keep(k.a), Keep(k.b), Keep(k.c), k.n, h, std::move(v)});
            Place(e);
            Remember(k, e);
            return e.value;
        }
        void Clear() {
            m_slots.clear();
            m_entries.clear();
            m_text.clear();
            m_front.fill(Front{});
        }

    private:
        // A kept text: where it starts in m_text and its length.
        struct Text {
            uint32_t at = 0, size = 0;
        };
        struct Entry {
            Text a, b, c;
            long n;
            uint64_t hash;
            V value;
        };
        struct Slot {
            uint32_t tag = 0;       // the high half of the key's hash
            Entry* entry = nullptr; // null = free
        };
        bool Is(Text t, std::string_view s) const {
            return t.size == s.size() && SameBytes(m_text.data() + t.at, s.data(), s.size());
        }
        bool Matches(const Entry& e, const Key& k) const {
            return e.n == k.n && Is(e.a, k.a) && Is(e.b, k.b) && Is(e.c, k.c);
        }
        // An answer remembered for the texts at the addresses of a key.
        struct Front {
            const char* a = nullptr;
            Entry* entry = nullptr;
        };
        static constexpr size_t FRONT_PAIRS = 256;
        static constexpr size_t FRONT_PLACES = 2 * FRONT_PAIRS;
        // The first place of k's pair: the addresses of its texts and n, mixed by one multiply
        // whose top bits pick the pair.
        static size_t FrontPair(const Key& k) {
            const auto at = [](std::string_view s) {
                return static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(s.data()));
            };
            const uint64_t h =
                (at(k.a) ^ (at(k.b) << 7) ^ (at(k.c) << 14) ^ static_cast<uint64_t>(k.n)) *
                HASH_MULTIPLIER;
            return 2 * static_cast<size_t>(h >> (64 - 8));
        }
        void Remember(const Key& k, Entry& e) {
            Front* pair = &m_front[FrontPair(k)];
            if (pair[0].entry != &e || pair[0].a != k.a.data())
                pair[1] = pair[0];
            pair[0] = {k.a.data(), &e};
        }
        Text Keep(std::string_view s) {
            const Text t{static_cast<uint32_t>(m_text.size()), static_cast<uint32_t>(s.size())};
            m_text.append(s);
            return t;
        }
        void Place(Entry& e) {
            const size_t mask = m_slots.size() - 1;
            size_t i = static_cast<size_t>(e.hash) & mask;
            while (m_slots[i].entry)
                i = (i + 1) & mask;
            m_slots[i] = {static_cast<uint32_t>(e.hash >> 32), &e};
        }
        void Grow() {
            m_slots.assign(m_slots.empty() ? 64 : 2 * m_slots.size(), Slot{});
            for (Entry& e : m_entries)
                Place(e);
        }

        std::vector<Slot> m_slots;
        std::deque<Entry> m_entries;
        std::string m_text;
        std::array<Front, FRONT_PLACES> m_front{};
    };

    // Folds a text into h a word at a time: keys are short and hashed on every lookup. The
    // length goes in first; the last word is read overlapping the one before it, and texts
    // shorter than a word are read in two halves (or three bytes) that overlap likewise.
    static uint64_t Fold(uint64_t h, std::string_view s) {
        const size_t n = s.size();
        const char* p = s.data();
        h = (h ^ n) * HASH_MULTIPLIER;
        uint64_t w = 0;
        if (n >= 8) {
            for (size_t i = 0; i + 8 < n; i += 8) {
                std::memcpy(&w, p + i, 8);
                h = (h ^ w) * HASH_MULTIPLIER;
            }
            std::memcpy(&w, p + n - 8, 8);
        } else if (n >= 4) {
            uint32_t lo, hi;
            std::memcpy(&lo, p, 4);
            std::memcpy(&hi, p + n - 4, 4);
            w = (static_cast<uint64_t>(hi) << 32) | lo;
        } else if (n > 0) {
            w = (static_cast<uint64_t>(static_cast<unsigned char>(p[0])) << 16) |
                (static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
                static_cast<unsigned char>(p[n - 1]);
        }
        return (h ^ w) * HASH_MULTIPLIER;
    }
    static uint64_t Hash(const Key& k) {
        uint64_t h = Fold(Fold(Fold(static_cast<uint64_t>(k.n) * HASH_MULTIPLIER, k.a), k.b), k.c);
        // The slot comes from the low bits: bring the high ones down.
        h ^= h >> 32;
        h *= HASH_MULTIPLIER;
        return h ^ (h >> 29);
    }
    static constexpr uint64_t HASH_MULTIPLIER = 0x9E3779B97F4A7C15ull;

    // The n bytes at x and at y are equal. Keys are short: comparing a word at a time in place
    // (the last word overlapping the one before) costs less than a call. Shorter texts (most
    // manufacturers, programmes and selectors) are read the same way in two overlapping halves,
    // or byte by byte up to three bytes, without a loop.
    static bool SameBytes(const char* x, const char* y, size_t n) {
        if (n < 8) {
            if (n >= 4) {
                uint32_t a0, b0, a1, b1;
                std::memcpy(&a0, x, 4);
                std::memcpy(&b0, y, 4);
                std::memcpy(&a1, x + n - 4, 4);
                std::memcpy(&b1, y + n - 4, 4);
                return a0 == b0 && a1 == b1;
            }
            // Bytes 0, n/2 and n-1 cover every byte of a text of one to three.
            return n == 0 || (x[0] == y[0] && x[n / 2] == y[n / 2] && x[n - 1] == y[n - 1]);
        }
        uint64_t a, b;
        for (size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&a, x + i, 8);
            std::memcpy(&b, y + i, 8);
            if (a != b)
                return false;
        }
        std::memcpy(&a, x + n - 8, 8);
        std::memcpy(&b, y + n - 8, 8);
        return a == b;
    }

    // The answer kept under k in answers; compute() gives it on a miss.
    template <class V, class F> V& Memo(Table<V>& answers, const Key& k, F&& compute) {
        Sync();
        if (V* kept = answers.FindInFront(k))
            return *kept;
        const uint64_t h = Hash(k);
        if (V* kept = answers.Find(k, h))
            return *kept;
        return answers.Add(k, h, std::forward<F>(compute)());
    }
    // Drops every answer when the catalogue changed since they were read.
    void Sync() {
        if (CatalogGeneration() != m_generation)
            Drop();
    }
    void Drop();

    // The finishes asked for so far of one manufacturer and programme, as (n, index): a scene
    // asks for a few dozen, nearly always of one pair, so the last pair's list is at hand. The
    // finishes are looked up by n in a small open-addressed array (finish numbers run in a
    // block, so n's low bits spread them).
    class FinishList {
    public:
        const long* Find(long n) const {
            if (m_count == 0)
                return nullptr;
            const Slot* slots = m_slots.data();
            for (size_t i = static_cast<size_t>(n) & m_mask;; i = (i + 1) & m_mask) {
                const Slot& s = slots[i];
                if (!s.used)
                    return nullptr;
                if (s.n == n)
                    return &s.index;
            }
        }
        void Add(long n, long index) {
            if (2 * (m_count + 1) > m_slots.size()) {
                std::vector<Slot> old(m_slots.empty() ? 32 : 2 * m_slots.size());
                old.swap(m_slots);
                m_mask = m_slots.size() - 1;
                for (const Slot& s : old)
                    if (s.used)
                        Place(s.n, s.index);
            }
            Place(n, index);
            ++m_count;
        }

    private:
        struct Slot {
            long n = 0;
            long index = 0;
            bool used = false;
        };
        void Place(long n, long index) {
            size_t i = static_cast<size_t>(n) & m_mask;
            while (m_slots[i].used)
                i = (i + 1) & m_mask;
            m_slots[i] = {n, index, true};
        }
        std::vector<Slot> m_slots;
        size_t m_mask = 0; // m_slots.size() - 1 once there are slots
        size_t m_count = 0;
    };
    FinishList& FinishesOf(std::string_view m, std::string_view p) {
        Sync();
        if (m_lastFinishes && m.size() == m_lastM.size() && p.size() == m_lastP.size() &&
            SameBytes(m.data(), m_lastM.data(), m.size()) &&
            SameBytes(p.data(), m_lastP.data(), p.size()))
            return *m_lastFinishes;
        return FinishesOfOther(m, p);
    }
    FinishList& FinishesOfOther(std::string_view m, std::string_view p);

    unsigned long m_generation = 0;
    Table<FinishList> m_finishes;
    FinishList* m_lastFinishes = nullptr;
    std::string m_lastM, m_lastP;
    Table<Parameter> m_ctp;
    Table<const std::string*> m_progInfo;
    Table<const std::vector<ApValueRow>*> m_apRows;
    Table<const std::string*> m_progTable;
    Table<const CQsStringDataTable*> m_namedTables;
    Table<const std::vector<ArticleRule>*> m_articleRules;
};

// The cache over the catalogue GetCatalog() returns. Every kept lookup starts here: one object
// made when the library loads, so a lookup does not first test whether it was made.
extern CatalogCache g_catalogCache;
inline CatalogCache& GetCatalogCache() { return g_catalogCache; }

} // namespace platform
