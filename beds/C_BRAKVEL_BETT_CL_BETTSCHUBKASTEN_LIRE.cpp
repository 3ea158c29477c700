/*
 * Builds one drawer under a bed's drawer container: the marker the container stored on it and the
 * width decide whether it builds the left half, the right half or the across drawer. It reads the
 * bed above (if any), the catalogue tables and its own variables once, then offers pick boxes and
 * asks for assembly calls and article positions. A call or position the controller does not give
 * ends the run before the children are run. The plinth offset on the bed is cleared on every run
 * and written again only by the across drawer.
 */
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
using namespace brakvel_da::beds;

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
        // Null when the drawer has no bed above; each later use of bed is guarded, falling back to
        // the drawer's own values.
        CPO_ZR* bed = RunInPlanningObject();
        CZrInfoCenter* ic = GetZrInfoCenter();

        const std::string ct =
            bed ? bed->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) : std::string();
        const std::string var1 = GetStringGlobal(VAR_ZR_VAR1_S, "", 0);
        const std::string markL = GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_LI_S, "", 0);
        const std::string markR = GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_RE_S, "", 0);
        const std::string markLR = GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_LIRE_S, "", 0);
        std::string programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        // Upper-cased before it keys the depth lookup below.
        ZRStringToUpper_(programme);
        const std::string type = GetStringGlobal(VAR_BRAKVEL_SCHUBKASTEN_TYP_S, "", 0);
        const std::string carcassFinish = FinishValueOf(this, VI_KORPUS);
        const double width = GetDimX();

        double depth = GetDimY();
        if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETTSCHUBK_ARTNR_UEBER_AUSSENMASS_DY_S, "",
                                     programme, SEL_PROGINFO, true) == SCHALTER_JA &&
            bed)
            depth = bed->GetDimY();

        bool halves = true;
        bool across = true;
        if (bed) {
            const std::string footType = bed->GetStringLocal(VAR_ZR_VAR5_S, "");
            // Either foot type switches off both halves and the across drawer, so no pick box is
            // offered and only the children are run.
            if (footType == FUSS_QUERSOCKEL || footType == FUSS_SCHRAEGFUSS)
                halves = across = false;
        }

        const double offset = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETT_SOCKEL_OFFSET_PY_D,
                                                       0.0, ct, type, true);
        // Removed on every run before either branch; only the across drawer with a type writes it
        // back, so halves or an empty type leave no offset on the bed.
        if (bed)
            bed->FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
        const std::string prefix = ic->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_BETTSCHUBKASTEN_SUCHPARAM_PRAEFFIX_S, "", ct, var1, true);
        // The key joins type and carcass finish, e.g. type "t" and finish "f" give "t_f"; a
        // non-empty result only adds the message and building goes on.
        if (!ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "",
                                      type + "_" + carcassFinish, var1, true)
                 .empty())
            RedBoxAddEntry(MSG_BETT_SK_NICHT_IN_AUSF_LIEFERBAR);
        const std::string footPart =
            F_GS(FN_BRAKVEL_BEL_BETT_FUSSTEIL_GESETZT_S, "", 0, false, false);

        // A half: its pick box, and with a type its assembly call and position (built also
        // without a table article).
        auto half = [&](double x, const std::string& marker, ChildSlot bg, ChildSlot pos) {
            // Returns true when there is nothing to build or both calls were given, false
            // otherwise, which makes the caller return before ChildRun; an empty article still
            // gives a position keyed by the carcass finish alone.
            PickBoxAlongWidth(*this, x, width / 2, VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
            if (type.empty())
                return true;
            if (!footPart.empty())
                RedBoxAddEntry(MSG_FUSSTEIL_NICHT_MIT_BETT_SK);
            const std::string article = ic->ZweiBereicheTableGetInfoValue(
                this, SUFFIX_ZWEI_BEREICHS_TABELLE, prefix + BETTSCHUBKASTEN, width, depth);
            CPO_ZR* call = AskAssemblyCall(*this, bg, type + "_" + marker);
            if (!call)
                return false;
            call->SetPos(x, 0, 0);
            return AskArticlePosition(*this, pos, carcassFinish + article, POS_KIND_0) != nullptr;
        };

        // Both width tests are strict, so a width exactly SCHUBKASTEN_BREITE_TEILUNG builds
        // neither halves nor the across drawer. Below it, a width of 100 gives halves starting at
        // 0 and 50, each 50 wide.
        if (width < SCHUBKASTEN_BREITE_TEILUNG && halves) {
            if (markL == MARKER_LI &&
                !half(0.0, markL, AUFRUF_BG_SCHUBKASTEN_LI, AUFRUF_POS_SCHUBKASTEN_LI))
                return;
            if (markR == MARKER_RE &&
                !half(width / 2, markR, AUFRUF_BG_SCHUBKASTEN_RE, AUFRUF_POS_SCHUBKASTEN_RE))
                return;
        }
        if (width > SCHUBKASTEN_BREITE_TEILUNG && across && markLR == MARKER_LIRE) {
            PickWholeBox(*this, VAR_BRAKVEL_SCHUBKASTEN_TYP_S);
            if (!type.empty()) {
                if (!footPart.empty())
                    RedBoxAddEntry(MSG_FUSSTEIL_NICHT_MIT_BETT_SK);
                if (bed)
                    bed->F_SD(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D, offset);
                const std::string article = ic->ZweiBereicheTableGetInfoValue(
                    this, SUFFIX_ZWEI_BEREICHS_TABELLE, prefix + BETTSCHUBKASTEN + "_" + markLR,
                    width, depth);
                if (!article.empty()) {
                    // Unlike a half, an empty article here skips both calls and the run goes on to
                    // the children.
                    if (!AskAssemblyCall(*this, AUFRUF_BG_SCHUBKASTEN_LIRE, type + "_" + markLR) ||
                        !AskArticlePosition(*this, AUFRUF_POS_SCHUBKASTEN_LIRE,
                                            carcassFinish + article, POS_KIND_0))
                        return;
                }
            }
        }
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
