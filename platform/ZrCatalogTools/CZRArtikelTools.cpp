/*
 * Looks up an article number by scanning the cached article rules of a manufacturer and programme
 * in stored order. It returns the first rule whose class, variant fields, hinge, marker, type
 * group and dimension ranges all fit. Every lookup is recorded with its result and arguments.
 */
#include "ZrCatalogTools/CZRArtikelTools.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrCatalogTools/CatalogCache.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"

namespace {

bool FieldMatches(const std::string& rule, const std::string& value) {
    return rule == "*" || rule == value;
}

} // namespace

CZRArtikelTools* GetArtikelTools() {
    static CZRArtikelTools tools;
    return &tools;
}

std::string CZRArtikelTools::GetArtikelNrFromProgTable(
    const std::string& m, const std::string& p, double dx, double dy, double dz, long classId,
    const std::string& var1, const std::string& var2, const std::string& var3,
    const std::string& var4, const std::string& var5, long typeGroup, const std::string& hinge,
    void* out, const std::string& marker, const std::string& var6, const std::string& var7,
    const std::string& var8, const std::string& var9) {
    const std::string* vars[9] = {&var1, &var2, &var3, &var4, &var5, &var6, &var7, &var8, &var9};
    std::string result;
    if (const auto* rules = platform::GetCatalogCache().ArticleRules(m, p)) {
        for (const auto& r : *rules) {
            // Any failing check moves on to the next rule, and the first rule that passes them all
            // ends the scan, so earlier rules shadow later ones.
            if (r.classId != 0 && r.classId != classId)
                continue;
            bool ok = true;
            for (int i = 0; i < 9 && ok; ++i)
                ok = FieldMatches(r.var[i], *vars[i]);
            if (!ok || !FieldMatches(r.hinge, hinge) || !FieldMatches(r.marker, marker))
                continue;
            // -1 on either side acts as a wildcard: passing typeGroup 5 matches rules of group 5
            // or -1, and passing -1 matches every rule.
            if (typeGroup != -1 && r.typeGroup != -1 && r.typeGroup != typeGroup)
                continue;
            if (!platform::InOptionalRange(r.dxMin, r.dxMax, dx) ||
                !platform::InOptionalRange(r.dyMin, r.dyMax, dy) ||
                !platform::InOptionalRange(r.dzMin, r.dzMax, dz))
                continue;
            result = r.article;
            break;
        }
    }
    // The out pointer is never written here; only whether it is null goes into the record.
    ZR_REC("CZRArtikelTools::GetArtikelNrFromProgTable", result, m, p, Zr2String(dx), Zr2String(dy),
           Zr2String(dz), Zr2String(classId), var1, var2, var3, var4, var5, Zr2String(typeGroup),
           hinge, out ? "ptr" : "null", marker, var6, var7, var8, var9);
    return result;
}
