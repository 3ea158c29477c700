#include "C_BRAKVEL_CL_BELEUCHTUNG.h"

#include "BrakvelAccessoryRule.h"
#include "BrakvelChild.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponent.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// Where the light sits in front of the carcass (mm, y) when the catalogue gives no offset: under
// a cornice strip, and under a door frame.
constexpr double CORNICE_STRIP_OFFSET = -60.0;
constexpr double FRAME_OFFSET = -20.0;
// A wardrobe deeper than this (mm) whose light is as deep as the wardrobe takes the light flush.
constexpr double FLUSH_LIGHT_DEPTH = 560.0;
// A wardrobe narrower than this (mm) cannot carry a light wider than itself alone.
constexpr double NARROW_WIDTH = 600.0;

// The light's differences from the accessory rule: its own slot and kinds, no Soll/Ist test, the
// carcass finish as the light itself reads it, and an own-catalogue alternative by handle
// colour.
AccessoryRule LightRule(CPO_ZR* light, const std::string& colour) {
    AccessoryRule rule;
    rule.accessoryPosition = AUFRUF_POS_ZUB1_BELEUCHTUNG;
    rule.accessoryPositionKind = 1;
    rule.ownPositionKind = 0;
    rule.modelNumberPrefix = false;
    rule.carcassFinishOn = AccessoryRule::ReadOn::Component;
    rule.ownArticle = [light, colour](const std::string& article) {
        const std::string alternative = GetZrInfoCenter()->CtpTableGetInfoValue(
            light, CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S, "", article, colour, true);
        return alternative.empty() ? article : alternative;
    };
    return rule;
}

// The handle colour: 533, overridden by 554 and then by 526 when they hold a value.
std::string HandleColour(const std::string& finish533, const std::string& finish554,
                         const std::string& finish526) {
    std::string colour = finish533;
    if (!finish554.empty())
        colour = finish554;
    if (!finish526.empty())
        colour = finish526;
    return colour;
}
} // namespace

C_BRAKVEL_CL_BELEUCHTUNG::C_BRAKVEL_CL_BELEUCHTUNG()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_CL_BELEUCHTUNG, "C_BRAKVEL_CL_BELEUCHTUNG") {}

void C_BRAKVEL_CL_BELEUCHTUNG::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_CL_BELEUCHTUNG::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        const OwnerPo po(RunInPlanningObject());
        CZrInfoCenter* ic = GetZrInfoCenter();
        // The light writes its handle colour onto its wardrobe: without one it builds nothing.
        if (!po)
            return;
        const std::string prog = po.StringGlobal(VAR_ZR_PROGRAMM_S);
        const std::string manu = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        std::string light = GetStringLocal(VAR_BRAKVEL_BELEUCHTUNG_S, "");
        const double dx = GetDimX();
        const double dy = GetDimY();
        const double dz = GetDimZ();

        CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, dx, dy, dz, VAR_BRAKVEL_BELEUCHTUNG_S,
                                     QUADER_ZR_SEITEN_MASKE, false, PP_ZR_PICK_TYP, 0);

        // The accessory programme an earlier recompute left on the light is not the light's
        // programme: its finishes are read in its own programme or its wardrobe's, the same on
        // every recompute. The accessory rule below sets it again when the light is ordered
        // from there.
        RestoreOwnProgramme(this);
        const std::string finish533 = FinishValueOf(this, VI_AUSF_533);
        const std::string colour = HandleColour(finish533, FinishValueOf(this, VI_AUSF_554),
                                                FinishValueOf(this, VI_AUSF_526));
        po.get()->F_SS(FN_BRAKVEL_BG_KEY_GRIFFFARBE_S, finish533);

        const AccessoryRule rule = LightRule(this, colour);
        const AccessoryChoice choice = ChooseAccessory(this, light, rule);

        const std::string kind = FrameOrCorniceKind(po, po.get());
        const std::string chosen = GetStringLocal(VAR_BRAKVEL_BELEUCHTUNG_S, "");
        if (prog != PROG_HAPX && kind.empty() && IsOneOf(chosen, LEUCHTEN_NUR_MIT_PP_KRANZ))
            light.clear();
        if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_NUR_MIT_PP_KRANZ_MOEGLICH_S, "", chosen, "",
                                     true) == SCHALTER_JA &&
            kind.empty())
            RedBoxAddEntry(RB_NUR_MIT_PP_UND_KRANZ);

        if (!light.empty()) {
            double offsetY =
                ic->CtpTableGetInfoValue(po.get(), CTP_BRAKVEL_PP_KRANZ_BELEUCHTUNG_OFFSET_PY_D,
                                         0.0, SEL_PP_KRANZ, kind, true);
            if (offsetY == 0.0) {
                if (kind == KRANZ_TYP_LEISTE || kind == KRANZ_TYP_LED)
                    offsetY = CORNICE_STRIP_OFFSET;
                else if (kind == PPRAHMEN_DT || kind == PPRAHMEN_DT_LED)
                    offsetY = FRAME_OFFSET;
            }
            if (po.DimY() > FLUSH_LIGHT_DEPTH && po.DimY() == dy)
                offsetY = 0.0;
            CPO_ZR* assembly = AskAssemblyCall(*this, AUFRUF_BG_LEUCHTE, dx, dy, dz, light);
            if (!assembly)
                return;
            assembly->SetPos(0.0, offsetY, 0.0);

            // The light's real sizes: one wider than its wardrobe reaches over the neighbours.
            const double w =
                ic->ProgTableGetInfoValue(manu, prog, light, "", 0.0, PROG_ZR_SPALTE_DX, nullptr);
            const double bodyDepth =
                ic->ProgTableGetInfoValue(manu, prog, light, "", 0.0, PROG_ZR_SPALTE_DY, nullptr);
            const double bodyHeight =
                ic->ProgTableGetInfoValue(manu, prog, light, "", 0.0, PROG_ZR_SPALTE_DZ, nullptr);
            if (w > dx) {
                if (po.DimX() < NARROW_WIDTH && !IsOneOf(prog, PROGRAMME_LEUCHTE_EINZELN_ERLAUBT))
                    RedBoxAddEntry(RB_LEUCHTE_NICHT_EINZELN);
                if (CPO_ZR* body = AskKeepApartBody(*this, AUFRUF_KOLLISION_LEUCHTE, w, bodyDepth,
                                                    bodyHeight, -(w - dx) / 2, -bodyDepth, dz))
                    body->AddString(VAR_ZR_HINWEIS_S, RB_NICHT_NEBENEINANDER, true);
            }

            AccessoryArticlePosition(this, choice.article, choice, rule);
        }
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
