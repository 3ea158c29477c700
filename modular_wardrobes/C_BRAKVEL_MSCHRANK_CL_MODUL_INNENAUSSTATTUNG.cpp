/*
 * Works out the interior of a carcass module and keeps its fitting slides in step with a sloped
 * ceiling. Run takes the interior height from the roof's low point, stores the wardrobe's height
 * code, names and calls the interior assembly, then calls InitAndUpdateFittingSlide. The assembly
 * name takes the suffix feature as the previous recompute left it, because
 * InitAndUpdateFittingSlide clears or sets that feature only after the name is built. So a changed
 * ceiling height first rebuilds the fitting slides and only on the next recompute switches the
 * interior assembly.
 */
#include "C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelModularComponentCodes.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelRoofHeight.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <cstdlib>

using namespace brakvel_da;

namespace {

// No roof met: no low point at all.
constexpr long KEIN_TIEFPUNKT = -1;

// The side-and-back roof test with the object's own roof distances; the low-point type of the
// roof met, or KEIN_TIEFPUNKT.
long RoofLowPoint(CPO_ZR& obj, bool& hit) {
    hit = RoofReachesSideOrBack(obj, obj.GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0.0),
                                obj.GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0.0));
    CZrMc* mc = GetZrMc();
    // The conditional tests hit and mc together, so a missed roof or no scene gives
    // KEIN_TIEFPUNKT.
    return hit && mc ? mc->RoofGetRoofLowPointType(0) : KEIN_TIEFPUNKT;
}

} // namespace

C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG::C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG,
                   "C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG") {}

void C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        CPO_ZR* po = RunInPlanningObject();
        if (!po)
            return;
        CZrInfoCenter* ic = GetZrInfoCenter();
        const double width = GetDimX();
        const double depth = GetDimY();
        const double height = GetDimZ();
        double innerHeight = height;
        double roofSum = 0.0;

        // Under a sloped ceiling the interior ends below the roof: low at a side, below the
        // module's height under the roof with the top board, cornice and clearance; low at the
        // back, at the back panel's height.
        bool hit = false;
        const long low = RoofLowPoint(*this, hit);
        // Low at a side: the last ancestor module found sets the height. For example, with a
        // wardrobe 2200 high, a module roof height of 400 and the other terms summing to 100,
        // roofSum is 500 and the interior is 1700.
        if (low == ROOF_ZR_TIEFPUNKT_8 || low == ROOF_ZR_TIEFPUNKT_2) {
            CSearchLOList modules;
            modules.SearchKey(this, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK,
                              SUCHMODUS_ZR_VORFAHREN);
            for (long i = 0; i < modules.GetLOCount(); ++i)
                if (CPO_ZR* module = modules.GetLO(i)) {
                    const double standard = ic->CtpTableGetInfoValue(
                        po, CTP_ZR_ROOF_STANDARD_DISTANCE_PERPENDICULAR_TO_BACK_D, 0.0, "", "",
                        false);
                    roofSum = module->F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, 0.0, 0, false, false) +
                              INNEN_ROOF_OBERBODEN + INNEN_ROOF_KRANZ + standard +
                              INNEN_ROOF_ABSTAND;
                    innerHeight = po->GetDimZ() - roofSum;
                }
        } else if (low == ROOF_ZR_TIEFPUNKT_4) {
            // A module whose lower corner stands above INNEN_SOCKEL_AB gets a negative plinth, so
            // subtracting it raises the interior by INNEN_SOCKEL_HOEHE.
            const double plinth = GetP1w().z() > INNEN_SOCKEL_AB ? -INNEN_SOCKEL_HOEHE : 0.0;
            if (CZrMc* mc = GetZrMc()) {
                mc->TouchInfoSetFilter(CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, 0L);
                // The probe runs from the module's centre backwards over its full depth and only
                // meets back panels. Without a scene or a hit, the interior keeps the module's
                // full height.
                double start[3] = {width / 2, depth / 2, height / 2};
                double dir[3] = {0.0, 1.0, 0.0};
                double hitPoint[3] = {0.0, 0.0, 0.0};
                double len = depth;
                if (CPO_ZR* back = mc->TouchInfoGetIntersectionLineWithPoly(this, start, dir,
                                                                            hitPoint, len, 1, ""))
                    innerHeight =
                        back->F_GD(FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D, height, 0, false, false) -
                        plinth;
            }
        }

        // The height code is looked up by the wardrobe's height and is written only when the table
        // has a row for it.
        const std::string heightCode = ic->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, TABELLE_SCHRANK_HOEHE, po->GetDimZ(), 1.0);
        if (!heightCode.empty())
            po->AddString(VAR_BRAKVEL_SCHRANK_HOEHE_S, heightCode, true);

        // The interior assembly: by width (and the module's interior) for the standard
        // interiors, by depth, and in its sloped-ceiling form while the slides are rebuilt.
        const std::string own = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        std::string name = own;
        // The name is built as own, then the width code and the module interior for the listed
        // interiors, then the depth code, then the suffix. An example is "X_W_M_D" followed by the
        // suffix.
        if (IsOneOf(own, INNENAUSSTATTUNG_JE_BREITE)) {
            name += "_" + ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, own,
                                                            1.0, width);
            const std::string moduleInterior = GetStringGlobal(VAR_BRAKVEL_MODUL_INNEN_BG_S, "", 0);
            if (!moduleInterior.empty())
                name += "_" + moduleInterior;
        }
        const std::string depthCode = ic->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, own + TABELLE_SUFFIX_TIEFE, 1.0, depth);
        if (!depthCode.empty())
            name += "_" + depthCode;
        name += F_GS(FN_BRAKVEL_FITTING_DEFAULT_DS_S, "", 0, false, false);

        if (!name.empty()) {
            // A failed call ends the recompute, so the slides and the children are not run.
            if (!AskAssemblyCall(*this, AUFRUF_BG_STANDARD, width, depth, innerHeight, name))
                return;
            AddDouble(VAR_BRAKVEL_INNEN_HOEHE_D, innerHeight, true);
            // A table value that is not a number reads as 0.
            const double offset =
                std::atof(ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                            TABELLE_OFFSET_SCHRANK_DZ, 1.0, height)
                              .c_str());
            // roofSum is set only in the side branch, so under a back low point this condition is
            // just offset > 0.
            if (low == ROOF_ZR_TIEFPUNKT_4 && offset + roofSum > 0.0)
                AddDouble(VAR_BRAKVEL_SCHRANK_OFFSET_DZ_D, offset, true);
        }
        InitAndUpdateFittingSlide();
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

void C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG::InitAndUpdateFittingSlide() {
    // Only objects that SearchHighestPo accepts take part.
    if (!GetClTools()->SearchHighestPo(this, 1, 0, 0, false))
        return;
    bool hit = false;
    const long low = RoofLowPoint(*this, hit);
    const double lowHeight = hit ? F_GD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, 0.0, 0, false, false) : 0.0;
    const bool changed = AddDouble(VAR_BRAKVEL_INNEN_ROOF_HOEHE_D, lowHeight, true);
    // Clearing the suffix on every call makes the next recompute use the plain assembly, unless
    // the loop below sets it again.
    F_SS(FN_BRAKVEL_FITTING_DEFAULT_DS_S, "");
    CZrMc* mc = GetZrMc();
    // Inside the drop-in buffer, an unchanged height does nothing. Only a hit roof that is low at
    // the back goes on.
    if (!mc || (mc->IsLOinDropInBuffer(this) && !changed) || !hit || low != ROOF_ZR_TIEFPUNKT_4)
        return;

    mc->GetSearchLODistanceList().Reset();
    CSearchLOList fittings;
    fittings.SearchKey(this, CLASSID_ZR_FITTING, SUCHMODUS_ZR_NACHKOMMEN);
    // The fittings are searched even when the height is unchanged, but they are rebuilt only when
    // it changed. With no fittings, the suffix stays cleared.
    if (!changed)
        return;
    for (long i = 0; i < fittings.GetLOCount(); ++i) {
        CPO_ZR* fitting = fittings.GetLO(i);
        if (!fitting)
            continue;
        LogCLFStampLO(GetInstanzIdent(), I(false), __LINE__,
                      "C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG::InitAndUpdateFittingSlide",
                      "%s", LOG_FITTING_SLIDE);
        // The suffix is set once per fitting, always to the same value.
        F_SS(FN_BRAKVEL_FITTING_DEFAULT_DS_S, FITTING_DS_SUFFIX);
        fitting->SetDeleteThisLoNextRunFromParentOrCheckToDo(true);
        fitting->Run();
    }
}
