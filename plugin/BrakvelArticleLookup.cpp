/*
 * Provides two lookups the wardrobes share: the article number from the programme table, built
 * from the object's sizes and a ProgTableQuery, and the finish the KZ10 and KZ20 programmes
 * deliver for a chosen finish.
 */
#include "BrakvelArticleLookup.h"

#include "BrakvelSchraCodes.h"

#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrSceneLib/CPO_ZR.h"

namespace brakvel_da {

namespace {
constexpr char AUSF_FGHAVANNA[] = "fghavanna";
constexpr char AUSF_FGKIESELGRAU[] = "fgkieselgrau";
constexpr char AUSF_FHAVANNA[] = "fhavanna";
constexpr char AUSF_FDKIESELGRAU[] = "fdkieselgrau";
} // namespace

std::string FindArticleInProgTable(CPO_ZR& obj, const std::string& manufacturer,
                                   const std::string& programme, long classId,
                                   const ProgTableQuery& q) {
    // The nine Var fields are split around the other arguments: Var1 to Var5 go before the type
    // group, hinge, a null 14th argument and marker, and Var6 to Var9 come after them.
    return GetArtikelTools()->GetArtikelNrFromProgTable(
        manufacturer, programme, obj.GetDimX(), obj.GetDimY(), obj.GetDimZ(), classId, q.var[0],
        q.var[1], q.var[2], q.var[3], q.var[4], q.typeGroup, q.hinge, nullptr, q.marker, q.var[5],
        q.var[6], q.var[7], q.var[8]);
}

std::string KzDeliveredFinish(const std::string& programme, const std::string& finish) {
    // Matches are exact: KZ10 with fghavanna gives fgkieselgrau, while KZ30 with fghavanna keeps
    // fghavanna.
    if (programme != PROG_KZ10 && programme != PROG_KZ20)
        return finish;
    if (finish == AUSF_FGHAVANNA)
        return AUSF_FGKIESELGRAU;
    if (finish == AUSF_FHAVANNA)
        return AUSF_FDKIESELGRAU;
    return finish;
}

} // namespace brakvel_da
