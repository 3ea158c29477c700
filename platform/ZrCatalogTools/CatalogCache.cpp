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
    m_lastFinishes = nullptr;
    m_ctp.clear();
    m_progInfo.clear();
    m_generation = g;
}

CatalogCache::FinishList& CatalogCache::FinishesOf(std::string_view m, std::string_view p) {
    Sync();
    if (m_lastFinishes && m == m_lastM && p == m_lastP)
        return *m_lastFinishes;
    // The list's address holds while the cache keeps it (the map's nodes do not move).
    FinishList& list = Memo(m_finishes, {m, p, {}, 0}, [] { return FinishList(); });
    m_lastM = m;
    m_lastP = p;
    m_lastFinishes = &list;
    return list;
}

const CatalogCache::Parameter& CatalogCache::Ctp(std::string_view key, std::string_view sel1,
                                                 std::string_view sel2) {
    return Memo(m_ctp, {key, sel1, sel2, 0}, [&] {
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
    return Memo(m_progInfo, {m, p, key, 0}, [&]() -> const std::string* {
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
