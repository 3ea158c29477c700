// Answers of the catalogue lookups that every recompute repeats with the same inputs: finish
// indexes, per-object parameters and programme settings. A scene asks a few dozen distinct
// questions tens of thousands of times per pass, and each fresh lookup builds keys, lower-cases
// names and walks tables.
//
// Each answer is kept under a key made of every input it depends on, and all answers are dropped
// as soon as the catalogue changes (its generation moves), so a kept answer is always the one a
// fresh lookup would give. Answers that point into the catalogue stay valid for the same reason:
// the catalogue's rows move only with a change of its generation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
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

    // The finish index of finish n for an object of manufacturer m and programme p (as the
    // object holds them); compute() gives it on a miss.
    template <class F> long Finish(std::string_view m, std::string_view p, long n, F&& compute) {
        FinishList& list = FinishesOf(m, p);
        for (const auto& [finish, index] : list)
            if (finish == n)
                return index;
        const long index = std::forward<F>(compute)();
        list.emplace_back(n, index);
        return index;
    }

    // The per-object parameter (key, sel1, sel2).
    const Parameter& Ctp(std::string_view key, std::string_view sel1, std::string_view sel2);

    // The programme setting's text for manufacturer m (any case), programme p and key; null
    // without a row.
    const std::string* ProgInfo(std::string_view m, std::string_view p, std::string_view key);

private:
    // The inputs of one answer: up to three texts and a number. A lookup uses views of the
    // caller's texts, so a hit copies nothing; a kept answer owns copies.
    struct KeyView {
        std::string_view a, b, c;
        long n = 0;
    };
    struct Key {
        std::string a, b, c;
        long n = 0;
    };
    static KeyView View(const KeyView& k) { return k; }
    static KeyView View(const Key& k) { return {k.a, k.b, k.c, k.n}; }
    struct Hash {
        using is_transparent = void;
        template <class K> size_t operator()(const K& k) const {
            const KeyView v = View(k);
            uint64_t h = Mix(Mix(Mix(static_cast<uint64_t>(v.n), v.a), v.b), v.c);
            return static_cast<size_t>(h ^ (h >> 29));
        }
        // Folds a text into h eight bytes at a time: keys are short and hashed on every lookup.
        static uint64_t Mix(uint64_t h, std::string_view s) {
            constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
            h = (h ^ s.size()) * kMul;
            size_t i = 0;
            for (; i + 8 <= s.size(); i += 8) {
                uint64_t w;
                std::memcpy(&w, s.data() + i, 8);
                h = (h ^ w) * kMul;
                h ^= h >> 32;
            }
            uint64_t tail = 0;
            // An empty text may have no storage at all: memcpy must not see its null pointer.
            if (i < s.size())
                std::memcpy(&tail, s.data() + i, s.size() - i);
            h = (h ^ tail) * kMul;
            return h ^ (h >> 32);
        }
    };
    struct Equal {
        using is_transparent = void;
        template <class K, class L> bool operator()(const K& x, const L& y) const {
            const KeyView v = View(x), w = View(y);
            return v.n == w.n && v.a == w.a && v.b == w.b && v.c == w.c;
        }
    };
    template <class V> using Answers = std::unordered_map<Key, V, Hash, Equal>;

    // The answer kept under k in answers; compute() gives it on a miss.
    template <class V, class F> V& Memo(Answers<V>& answers, const KeyView& k, F&& compute) {
        Sync();
        auto it = answers.find(k);
        if (it != answers.end())
            return it->second;
        V answer = std::forward<F>(compute)();
        return answers
            .emplace(Key{std::string(k.a), std::string(k.b), std::string(k.c), k.n},
                     std::move(answer))
            .first->second;
    }
    // Drops every answer when the catalogue changed since they were read.
    void Sync();

    // The finishes asked for so far of one manufacturer and programme, as (n, index): a scene
    // asks for a few dozen, nearly always of one pair, so the last pair's list is at hand and a
    // short scan finds the finish.
    using FinishList = std::vector<std::pair<long, long>>;
    FinishList& FinishesOf(std::string_view m, std::string_view p);

    unsigned long m_generation = 0;
    Answers<FinishList> m_finishes;
    FinishList* m_lastFinishes = nullptr;
    std::string m_lastM, m_lastP;
    Answers<Parameter> m_ctp;
    Answers<const std::string*> m_progInfo;
};

// The cache over the catalogue GetCatalog() returns.
CatalogCache& GetCatalogCache();

} // namespace platform
