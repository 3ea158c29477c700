#include "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelOwner.h"
#include "BrakvelPickBox.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;
using namespace brakvel_da::bett;

namespace {
// Foot types under which no drawer fits.
constexpr char FUSS_SCHRAEGFUSS[] = "schraegfuss";
} // namespace

C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE::C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE,
                   "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE") {
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BETT);
}

// One half of a narrow bed's drawers, or the drawer across a wide bed, by the marker the
// container gave this drawer. The bed above gives the construction type, the foot type and
// (where the catalogue says so) the depth; a drawer without a bed uses its own values.
void C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        CPO_ZR* bett = RunInPlanningObject();
        CZrInfoCenter* ic = GetZrInfoCenter();

        const std::string ct =
            bett ? bett->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) : std::string();
        const std::string var1 = GetStringGlobal(VAR_ZR_VAR1_S, "", 0);
        const std::string mL = GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_LI_S, "", 0);
        const std::string mR = GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_RE_S, "", 0);
        const std::string mLR = GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_LIRE_S, "", 0);
        std::string programm = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        ZRStringToUpper_(programm);
        const std::string typ = GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, "", 0);
        const std::string w500 = AusfWertVonVI(this, VI_KORPUS);
        const double width = GetDimX();

        double depth = GetDimY();
        if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETTSCHUBK_ARTNR_UEBER_AUSSENMASS_DY_S, "",
                                     programm, SEL_PROGINFO, true) == SCHALTER_JA &&
            bett)
            depth = bett->GetDimY();

        bool haelften = true;
        bool quer = true;
        if (bett) {
            const std::string fussTyp = bett->GetStringLocal(VAR_ZR_VAR5_S, "");
            if (fussTyp == FUSS_QUERSOCKEL || fussTyp == FUSS_SCHRAEGFUSS)
                haelften = quer = false;
        }

        const double offset =
            ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETT_SOCKEL_OFFSET_PY_D, 0.0, ct, typ, true);
        if (bett)
            bett->FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
        const std::string praefix = ic->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_BETTSCHUBKASTEN_SUCHPARAM_PRAEFFIX_S, "", ct, var1, true);
        if (!ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "",
                                      typ + "_" + w500, var1, true)
                 .empty())
            RedBoxAddEntry(MSG_BETT_SK_NICHT_IN_AUSF_LIEFERBAR);
        const std::string fussteil =
            F_GS(FN_BRAKVEL_BEL_BETT_FUSSTEIL_GESETZT_S, "", 0, false, false);

        // A half: its pick box, and with a type its assembly call and position (built also
        // without a table article).
        auto haelfte = [&](double x, const std::string& marker, AufrufSlot bg, AufrufSlot pos) {
            PickBoxAlongWidth(*this, x, width / 2, VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
            if (typ.empty())
                return true;
            if (!fussteil.empty())
                RedBoxAddEntry(MSG_FUSSTEIL_NICHT_MIT_BETT_SK);
            const std::string art = ic->ZweiBereicheTableGetInfoValue(
                this, SUFFIX_ZWEI_BEREICHS_TABELLE, praefix + BETTSCHUBKASTEN, width, depth);
            CPO_ZR* call = AskAssemblyCall(*this, bg, typ + "_" + marker);
            if (!call)
                return false;
            call->SetPos(x, 0, 0);
            return AskArticlePosition(*this, pos, w500 + art, POS_KIND_0) != nullptr;
        };

        if (width < SCHUBKASTEN_BREITE_TEILUNG && haelften) {
            if (mL == MARKER_LI &&
                !haelfte(0.0, mL, AUFRUF_BG_SCHUBKASTEN_LI, AUFRUF_POS_SCHUBKASTEN_LI))
                return;
            if (mR == MARKER_RE &&
                !haelfte(width / 2, mR, AUFRUF_BG_SCHUBKASTEN_RE, AUFRUF_POS_SCHUBKASTEN_RE))
                return;
        }
        if (width > SCHUBKASTEN_BREITE_TEILUNG && quer && mLR == MARKER_LIRE) {
            PickWholeBox(*this, VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
            if (!typ.empty()) {
                if (!fussteil.empty())
                    RedBoxAddEntry(MSG_FUSSTEIL_NICHT_MIT_BETT_SK);
                if (bett)
                    bett->F_SD(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D, offset);
                const std::string art = ic->ZweiBereicheTableGetInfoValue(
                    this, SUFFIX_ZWEI_BEREICHS_TABELLE, praefix + BETTSCHUBKASTEN + "_" + mLR,
                    width, depth);
                if (!art.empty()) {
                    if (!AskAssemblyCall(*this, AUFRUF_BG_SCHUBKASTEN_LIRE, typ + "_" + mLR) ||
                        !AskArticlePosition(*this, AUFRUF_POS_SCHUBKASTEN_LIRE, w500 + art,
                                            POS_KIND_0))
                        return;
                }
            }
        }
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
