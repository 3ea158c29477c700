// The combined article of a planning group: sliding-door and hinged-door wardrobes combined in a
// group are ordered as one article, found in the programme table and written, after the carcass
// finish, as the ERP article number of the group object or of the object the wardrobe's group
// GUID names.
#include "BrakvelProgrammeCodes.h"
#include "BrakvelUtil.h"

#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"

#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

namespace {

// Search recipes of the catalogue: Var1 from the front finish (513) or from finish 537, Var2
// the fixed marker of the combination.
constexpr char REZEPT_VAR1_513[] = "Var1-513_Var2-VZ";
constexpr char REZEPT_VAR1_537[] = "Var1-537_Var2-VZ";
constexpr char VAR2_KOMBINATION[] = "VZ";
// VIMT sizes its group article by the group's width and this depth.
constexpr double TIEFE_GRUPPENBREITE = 670.0;
// Sizes that leave a size range of the programme table open.
constexpr double MASS_OFFEN = 1.0;
// Articles from finish 537 longer than this lose their last two characters.
constexpr size_t LAENGE_537_OHNE_ENDUNG = 3;
constexpr long TYPGRUPPE_BELIEBIG = -1;

// The programme-table article for the sizes and the first four variant fields (the others and
// the hinge, marker and further fields empty).
std::string Lookup(const std::string& manufacturer, const std::string& programme, double dx,
                   double dy, double dz, const std::string& var1, const std::string& var2,
                   const std::string& var3, const std::string& var4, long typeGroup) {
    return GetArtikelTools()->GetArtikelNrFromProgTable(manufacturer, programme, dx, dy, dz, 0,
                                                        var1, var2, var3, var4, "", typeGroup, "",
                                                        nullptr, "", "", "", "", "");
}

} // namespace

void BrakvelUtil::VZ_DT_STS_ARTNR_ALTERNATIV(CPO_ZR* wardrobe) {
    if (!wardrobe)
        return;
    const std::string manufacturer = wardrobe->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
    const std::string programme = wardrobe->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
    const std::string carcass = brakvel_da::FinishValueOf(wardrobe, VI_KORPUS);
    const std::string front = brakvel_da::FinishValueOf(wardrobe, VI_FRONT);
    const std::string finish537 = brakvel_da::FinishValueOf(wardrobe, VI_AUSF_537);
    const std::string front2 = brakvel_da::FinishValueOf(wardrobe, VI_FRONT_2);
    const std::string finish533 = brakvel_da::FinishValueOf(wardrobe, VI_AUSF_533);
    const std::string finish535 = brakvel_da::FinishValueOf(wardrobe, VI_AUSF_535);

    const std::string groupGuid = wardrobe->GetStringLocal(VAR_ZR_GRUPPEN_GUID_S, "");
    CZrMc* mc = GetZrMc();
    CPO_ZR* named = (!groupGuid.empty() && mc) ? mc->SearchLObyGuid(groupGuid, -1) : nullptr;

    CPO_ZR* parent = wardrobe->GetParentLO();
    const std::string groupArticle = (parent && parent->GetClassId() == CLASSID_ZR_PLANUNGSGRUPPE)
                                         ? parent->GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0)
                                         : std::string();

    const std::string recipe = GetZrInfoCenter()->CtpTableGetInfoValue(
        wardrobe, CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_PARAM_S, "", SEL_PROGINFO, programme, true);

    if (!recipe.empty() && parent) {
        const long typeGroup = parent->GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        std::string article;
        if (recipe == REZEPT_VAR1_513) {
            double dx = MASS_OFFEN;
            double dy = MASS_OFFEN;
            if (programme == brakvel_da::PROG_VIMT) {
                dx = parent->GetDimX();
                dy = TIEFE_GRUPPENBREITE;
            }
            article = Lookup(manufacturer, programme, dx, dy, parent->GetDimZ(), front,
                             VAR2_KOMBINATION, "", "", typeGroup);
        } else if (recipe == REZEPT_VAR1_537) {
            article = Lookup(manufacturer, programme, MASS_OFFEN, MASS_OFFEN, wardrobe->GetDimZ(),
                             finish537, VAR2_KOMBINATION, "", "", typeGroup);
            if (article.size() > LAENGE_537_OHNE_ENDUNG)
                article = ZRSubstr(article, 0, -2, "");
        }
        if (!article.empty() && named)
            named->AddString(VAR_ZR_ERP_ARTIKELNR_S, carcass + article, true);
    }

    // TROQ: the parent carries its own combined article.
    if (programme == brakvel_da::PROG_TROQ && parent) {
        std::string article =
            Lookup(manufacturer, programme, parent->GetDimX(), parent->GetDimY(), parent->GetDimZ(),
                   front2, groupArticle, finish533, finish535, TYPGRUPPE_BELIEBIG);
        if (article.empty())
            article =
                Lookup(manufacturer, programme, parent->GetDimX(), parent->GetDimY(),
                       parent->GetDimZ(), front2, groupArticle, finish533, "", TYPGRUPPE_BELIEBIG);
        if (!article.empty())
            parent->AddString(VAR_ZR_ERP_ARTIKELNR_S, carcass + article, true);
    }
}
