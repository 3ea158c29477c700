/*
 * Keeps the answers to repeated catalogue lookups. Each public lookup goes through Memo, which
 * first drops every kept answer if the catalogue's generation has moved, then checks the front
 * places and then the hashed slots, and only on a miss runs the lambda that walks the catalogue
 * table. Misses are kept as well (a null text or null pointer), so an absent row is also looked up
 * only once per generation. The manufacturer is lower-cased only for the catalogue key and is kept
 * in the cache key as asked, so "Abc" and "abc" become two kept answers that agree.
 */
#include "ZrCatalogTools/CatalogCache.h"

#include "ZrSceneLib/ZrHelpers.h"

#include <tuple>

namespace platform {

CatalogCache g_catalogCache;

void CatalogCache::Drop() {
    m_finishes.Clear();
    // Clearing m_finishes destroys the list this pointed at; without this reset, FinishesOf would
    // hand out a freed list for the last pair.
    m_lastFinishes = nullptr;
    m_ctp.Clear();
    m_progInfo.Clear();
    m_apRows.Clear();
    m_progTable.Clear();
    m_namedTables.Clear();
    m_articleRules.Clear();
    // Records the generation just read, so Sync drops again only after the next catalogue change.
    m_generation = CatalogGeneration();
}

CatalogCache::FinishList& CatalogCache::FinishesOfOther(std::string_view m, std::string_view p) {
    // The list's address holds while the cache keeps it (the answers never move).
    FinishList& list = Memo(m_finishes, {m, p, {}, 0}, [] { return FinishList(); });
    // Copies the texts into owned strings, because the caller's views need not outlive the call,
    // and FinishesOf compares bytes against these copies.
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
            // Points into the catalogue row, which stays valid until the generation moves; an
            // empty text leaves both numbers at 0.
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

const std::vector<ApValueRow>* CatalogCache::ApRows(std::string_view m, std::string_view p,
                                                    std::string_view a) {
    return Memo(m_apRows, {m, p, a, 0}, [&]() -> const std::vector<ApValueRow>* {
        const auto& t = GetCatalog().apRows;
        auto it = t.find({Catalog::Lower(std::string(m)), std::string(p), std::string(a)});
        return it == t.end() ? nullptr : &it->second;
    });
}

const std::string* CatalogCache::ProgTableCell(std::string_view m, std::string_view p,
                                               std::string_view a, long col) {
    return Memo(m_progTable, {m, p, a, col}, [&]() -> const std::string* {
        const auto& t = GetCatalog().progTable;
        auto it = t.find({Catalog::Lower(std::string(m)), std::string(p), std::string(a), col});
        return it == t.end() ? nullptr : &it->second;
    });
}

const CQsStringDataTable* CatalogCache::NamedTable(std::string_view m, std::string_view name) {
    return Memo(m_namedTables, {m, name, {}, 0}, [&]() -> const CQsStringDataTable* {
        const auto& t = GetCatalog().namedTables;
        auto it = t.find({Catalog::Lower(std::string(m)), std::string(name)});
        return it == t.end() ? nullptr : &it->second;
    });
}

const std::vector<ArticleRule>* CatalogCache::ArticleRules(std::string_view m, std::string_view p) {
    return Memo(m_articleRules, {m, p, {}, 0}, [&]() -> const std::vector<ArticleRule>* {
        const auto& t = GetCatalog().articleRules;
        auto it = t.find({Catalog::Lower(std::string(m)), std::string(p)});
        return it == t.end() ? nullptr : &it->second;
    });
}

} // namespace platform
