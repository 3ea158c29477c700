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

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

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
        Sync();
        m_key.clear();
        Append(Append(Append(m_key, m), p), n);
        return Memo(m_finishes, std::forward<F>(compute));
    }

    // The per-object parameter (key, sel1, sel2).
    const Parameter& Ctp(std::string_view key, std::string_view sel1, std::string_view sel2);

    // The programme setting's text for manufacturer m (any case), programme p and key; null
    // without a row.
    const std::string* ProgInfo(std::string_view m, std::string_view p, std::string_view key);

private:
    // Drops every answer when the catalogue changed since they were read.
    void Sync();
    // Appends a part of a key so that no two different sequences of parts give the same key.
    static std::string& Append(std::string& key, std::string_view part);
    static std::string& Append(std::string& key, long part);
    // The answer kept under m_key in memo; compute() gives it on a miss.
    template <class V, class F>
    const V& Memo(std::unordered_map<std::string, V>& memo, F&& compute) {
        auto it = memo.find(m_key);
        if (it != memo.end())
            return it->second;
        std::string key = m_key; // compute() may ask the cache again
        V answer = std::forward<F>(compute)();
        return memo.emplace(std::move(key), std::move(answer)).first->second;
    }

    unsigned long m_generation = 0;
    std::string m_key; // reused for every lookup, so a hit allocates nothing
    std::unordered_map<std::string, long> m_finishes;
    std::unordered_map<std::string, Parameter> m_ctp;
    std::unordered_map<std::string, const std::string*> m_progInfo;
};

// The cache over the catalogue GetCatalog() returns.
CatalogCache& GetCatalogCache();

} // namespace platform
