#include "ZrCatalogTools/CatalogCache.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrHelpers.h"

#include <tuple>

namespace platform {

void CatalogCache::Sync() {
    const unsigned long g = CatalogGeneration();
    if (g == m_generation)
        return;
    m_finishes.clear();
    m_ctp.clear();
    m_progInfo.clear();
    m_generation = g;
}

std::string& CatalogCache::Append(std::string& key, std::string_view part) {
    // The length first: "ab"+"c" and "a"+"bc" stay apart.
    const size_t n = part.size();
    key.append(reinterpret_cast<const char*>(&n), sizeof n);
    key.append(part);
    return key;
}

std::string& CatalogCache::Append(std::string& key, long part) {
    key.append(reinterpret_cast<const char*>(&part), sizeof part);
    return key;
}

const CatalogCache::Parameter& CatalogCache::Ctp(std::string_view key, std::string_view sel1,
                                                 std::string_view sel2) {
    Sync();
    m_key.clear();
    Append(Append(Append(m_key, key), sel1), sel2);
    return Memo(m_ctp, [&] {
        Parameter a;
        const auto& t = GetCatalog().ctp;
        auto row = t.find(std::make_tuple(std::string(key), std::string(sel1), std::string(sel2)));
        if (row != t.end()) {
            a.text = &row->second;
            if (!a.text->empty()) {
                a.asDouble = TextToDouble(*a.text);
                a.asLong = TextToLong(*a.text);
            }
        }
        return a;
    });
}

const std::string* CatalogCache::ProgInfo(std::string_view m, std::string_view p,
                                          std::string_view key) {
    Sync();
    m_key.clear();
    Append(Append(Append(m_key, m), p), key);
    return Memo(m_progInfo, [&]() -> const std::string* {
        const auto& t = GetCatalog().progInfo;
        auto row = t.find(
            std::make_tuple(Catalog::Lower(std::string(m)), std::string(p), std::string(key)));
        return row == t.end() ? nullptr : &row->second;
    });
}

CatalogCache& GetCatalogCache() {
    static CatalogCache cache;
    return cache;
}

} // namespace platform
