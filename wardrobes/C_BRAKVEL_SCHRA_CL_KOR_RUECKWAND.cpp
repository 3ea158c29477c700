#include "C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND.h"

#include "BrakvelCarcassAssembly.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponent.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelKeys.h"
#include "BrakvelRoofCut.h"
#include "BrakvelRoofHeight.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/ClRoofTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cmath>

using namespace brakvel_da;

namespace {
// The function wardrobes whose own roof distances hold for their back panels.
constexpr std::string_view CT_ROOF_DISTANCE_OF_WARDROBE[] = {CT_SCHRA_GA_1DT, CT_SCHRA_GA_2DT};

// The roof distances that hold for the panel: its own, then each carcass module's above it,
// then a function wardrobe's; the last source wins.
void RoofDistances(CPO_ZR& panel, const OwnerPo& po, double& side, double& back) {
    side = panel.GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0.0);
    back = panel.GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0.0);
    for (CPO_ZR* module : ModulesAbove(&panel)) {
        side = module->GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0.0);
        back = module->GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0.0);
    }
    if (IsOneOf(po.Feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S), CT_ROOF_DISTANCE_OF_WARDROBE)) {
        side = po.DoubleLocal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0.0);
        back = po.DoubleLocal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0.0);
    }
}

// The height of a panel of height dz under the roof met; each low point applies in turn and the
// last one decides. Only a type-1 roof cuts the panel; a height that would not stand (not
// finite, not above the floor) leaves the panel uncut.
double HeightUnderRoof(const RoofTest& roof, double dz) {
    if (roof.type != ROOF_ZR_TYP_1)
        return dz;
    double h = dz;
    if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_1))
        h = dz - roof.l3 + roof.distance;
    if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_2))
        h = dz - roof.l1 + roof.distance;
    if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_4))
        h = dz - roof.l4 + roof.distance / 2;
    if (roof.HasLowPoint(ROOF_ZR_TIEFPUNKT_8))
        h = dz - roof.l2 + roof.distance;
    return std::isfinite(h) && h > 0.0 ? h : dz;
}
} // namespace

C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND::C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND, "C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND",
                   brakvel_da::ClassKey::None) {}

// Measures how high the panel may stand under a sloped ceiling and publishes that height, builds
// its assembly at that height and makes itself findable by the interior fittings.
void C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        const OwnerPo po(RunInPlanningObject());
        double height = GetDimZ();
        double side = 0.0;
        double back = 0.0;
        RoofDistances(*this, po, side, back);

        if (RoofReachesSideOrBack(*this, side, back)) {
            RoofTest roof;
            roof.hit = true;
            roof.distance = std::min(side, back);
            ReadCurrentRoof(roof);
            height = CZrMath3D::Round1mm(HeightUnderRoof(roof, GetDimZ()));
            F_SD(FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D, height);
        } else {
            // Out from under the ceiling: no cut of an earlier recompute may stay for the
            // interior fittings to read.
            FeatureDelFeature(FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D);
        }

        if (!BuildPartAssembly(*this, height))
            return;
        CClPolygonHelper::MakeContactpolyQuader11(this, 0.0, 0.0, 0.0, GetDimX(), GetDimY(), height,
                                                  CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND,
                                                  QUADER_ZR_SEITEN_MASKE, true, false);
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
