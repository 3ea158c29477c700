#include "C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO.h"

#include "BrakvelAlignTable.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelElementRules.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {

// The placement log of this file is on.
constexpr AlignTableVorgabe kPlatzierung{"C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::SetAlignByDrop",
                                         ALIGN_ZR_MODUS_STANDARD, true};

} // namespace

C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO() {
    m_ClassId = CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO;
    SetTypeText("C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO");
    AddKey(CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO);
}

void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        C_BRAKVEL_MASTERPO::Run();
        CZrInfoCenter* info = GetZrInfoCenter();

        // Finish keys and values; the front and frame finishes are handed on at once.
        const std::string k = AusfWertMitKey(*this, VI_KORPUS);
        const std::string f1 = AusfWertMitKey(*this, VI_AUSF_523);
        const std::string f2 = AusfWertMitKey(*this, VI_AUSF_524);
        const std::string front = AusfWertMitKey(*this, VI_FRONT);
        AddString(VAR_BRAKVEL_FRONT_AUSF_S, front, true);
        const std::string fk = AusfWertMitKey(*this, VI_PP_KRANZ_AUSF);
        AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S, WieKorpus(fk, k), true);

        const std::string m = Upper(GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
        const std::string p = Upper(GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0));
        const std::string ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        std::string article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        const long typeGroup = GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0);
        const double x = GetDimX();
        const double y = GetDimY();
        const double z = GetDimZ();

        // The carcass: the AP table's depth-offset assembly of the article, else the article.
        const std::string assembly =
            ElementBaugruppe(m, p, article, FN_BRAKVEL_SCHRA_TIEFEN_VERSATZ_PO_BG_S);

        // Planning objects beside the element: a door frame needs free sides.
        bool leftHit = false;
        bool rightHit = false;
        if (CZrMc* mc = GetZrMc()) {
            mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
            double hit[3] = {0.0, 0.0, 0.0};
            const double leftStart[3] = {0.0, y * 0.5, z * 0.5};
            const double leftDir[3] = {-1.0, 0.0, 0.0};
            double length = NACHBAR_STRAHL;
            leftHit = mc->TouchInfoGetIntersectionLineWithPoly(this, leftStart, leftDir, hit,
                                                               length, 1, "") != nullptr;
            const double rightStart[3] = {x, y * 0.5, z * 0.5};
            const double rightDir[3] = {1.0, 0.0, 0.0};
            length = NACHBAR_STRAHL;
            rightHit = mc->TouchInfoGetIntersectionLineWithPoly(this, rightStart, rightDir, hit,
                                                                length, 1, "") != nullptr;
        }

        // Passe-partout frame: its assembly and its article, also when the range table has
        // none for the sizes.
        const std::string frame = GetStringLocal(VAR_BRAKVEL_PP_KRANZ_TYP_S, "");
        CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, x, y, z, VAR_BRAKVEL_PP_KRANZ_TYP_S,
                                     QUADER_ZR_SEITEN_MASKE, false, PP_ZR_PICK_TYP, 0);
        if (!frame.empty()) {
            if (frame == PP_RAHMEN_DT_TV) {
                if (leftHit)
                    RedBoxAddEntry(RB_PASSEPARTOUT_NICHT_MOEGLICH);
                if (rightHit)
                    RedBoxAddEntry(RB_PASSEPARTOUT_NICHT_MOEGLICH);
            }
            const std::string frameArticle = info->DreiBereicheTableGetInfoValue(
                this, SUFFIX_DREI_BEREICHS_TABELLE, frame + "_" + fk, x, y, z);
            AskAssemblyCall(*this, AUFRUF_BG_PP_KRANZ, x, y, z, frame);
            AskArticlePosition(*this, AUFRUF_POS_PP_KRANZ_TV, x, y, z, k + frameArticle);
        }

        AskAssemblyCall(*this, AUFRUF_BG_STANDARD, x, y, z, assembly);

        // The colours for the catalogue; programme QUSM swaps the roles of the two finishes.
        const bool f1Korpus = f1 == AUSF_WIE_KORPUS;
        const bool f2Korpus = f2 == AUSF_WIE_KORPUS;
        const std::string colour1 = WieKorpus(f1, k);
        std::string colour2;
        std::string colour3;
        if (p != PROG_QUSM) {
            colour2 = WieKorpus(f2, k);
            colour3 = colour1;
        } else {
            colour2 = f1Korpus || f2Korpus ? k : f1;
            colour3 = f1Korpus && f2Korpus ? k : f2;
        }
        AddString(VAR_BRAKVEL_TV_AUSF_1_S, colour1, true);
        AddString(VAR_BRAKVEL_TV_AUSF_2_S, colour2, true);
        AddString(VAR_BRAKVEL_TV_AUSF_3_S, colour3, true);

        // Article number from the programme table, when the catalogue switches the scheme on.
        const std::string var2 = GetStringGlobal(VAR_ZR_VAR2_S, "", 0);
        const std::string scheme = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "", ct.empty() ? CT_SCHRA_TIEFENVERSATZ : ct,
            SEL_PROGINFO, true);
        if (scheme == ARTNR_SCHEMA_523VAR1_524VAR2) {
            const std::string second = var2.empty() ? std::string() : f2;
            const std::string found = GetArtikelTools()->GetArtikelNrFromProgTable(
                m, p, x, y, z, CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO, f1, second, "", "", "",
                typeGroup, "", nullptr, "", "", "", "", "");
            if (!found.empty())
                article = found;
        }
        AddString(VAR_ZR_ERP_ARTIKELNR_S, k + article, true);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

bool C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, kPlatzierung, __LINE__);
}
