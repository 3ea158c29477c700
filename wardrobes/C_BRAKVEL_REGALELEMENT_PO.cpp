#include "C_BRAKVEL_REGALELEMENT_PO.h"

#include "BrakvelAlignTable.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelElementRules.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelRoofCut.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {

// The placement log of this file is on.
constexpr AlignTableSetup PLACEMENT{"C_BRAKVEL_REGALELEMENT_PO::SetAlignByDrop",
                                    ALIGN_ZR_MODUS_STANDARD, true};

} // namespace

C_BRAKVEL_REGALELEMENT_PO::C_BRAKVEL_REGALELEMENT_PO() {
    m_ClassId = CLASSID_BRAKVEL_REGALELEMENT_PO;
    SetTypeText("C_BRAKVEL_REGALELEMENT_PO");
    AddKey(CLASSID_BRAKVEL_REGALELEMENT_PO);
    AddKey(KEY_BRAKVEL_BEL_SET);
}

void C_BRAKVEL_REGALELEMENT_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_REGALELEMENT_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        C_BRAKVEL_MASTERPO::Run();
        CZrInfoCenter* info = GetZrInfoCenter();

        // Finish keys: bit 0 of the key bits makes the carcass finish a property key.
        const long carcassIndex = FinishIndex(this, VI_KORPUS);
        if (GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0) & 1)
            AddFinishKey(this, carcassIndex);
        const std::string carcass = FinishValue(this, carcassIndex);
        std::string top = FinishValueWithKey(*this, VI_PP_KRANZ_TYP);
        const std::string ppFinish = FinishValueWithKey(*this, VI_PP_KRANZ_AUSF);

        // A shelf element stands on the floor without a plinth.
        AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
        AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);

        const std::string m = Upper(GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
        const std::string p = Upper(GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0));
        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const std::string article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        const double x = GetDimX();
        const double y = GetDimY();
        const double z = GetDimZ();

        // A shelf cannot be cut for a sloped ceiling: it is refused there, and built all the
        // same.
        if (ct == CT_REGAL)
            RefuseUnderRoof(*this);

        // The carcass: the AP table's assembly of the article, else the article.
        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, x, y, z,
                        ElementAssembly(m, p, article, FN_BRAKVEL_BEIM_PO_BG_S));
        AddString(VAR_ZR_ERP_ARTIKELNR_S, carcass + article, true);

        // The top: a cornice strip or passe-partout top by the catalogue's range table, filled
        // in only when the table has an article for it.
        AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S, "", true);
        if (!top.empty() && top != PP_KRANZ_OHNE) {
            if (top == KRANZ_TYP_LED)
                F_SS(FN_BRAKVEL_BG_PPRAHMEN_TYP_S, FN_WERT_LED);
            else
                FeatureDelFeature(FN_BRAKVEL_BG_PPRAHMEN_TYP_S);
            const std::string alternative = info->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_KRANZ_PP_ALTERNATIV_S, "", ct, top, true);
            if (!alternative.empty())
                top = alternative;
            std::string topArticle =
                info->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, top, x, z);
            const std::string forFinish = info->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S, "", topArticle, ppFinish, true);
            if (!forFinish.empty())
                topArticle = forFinish;
            if (!topArticle.empty()) {
                AskArticlePosition(*this, AUFRUF_POS_KRANZ_REGAL, x, y, z, carcass + topArticle);
                AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S, ResolveAsCarcass(ppFinish, carcass), true);
            }
        }
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_REGALELEMENT_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
}
