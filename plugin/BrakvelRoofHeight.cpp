/*
 * Probes an object's top rectangle, in world coordinates, for a sloped ceiling that reaches it
 * from the side or the back. It then reads, through the platform's roof tools, the height the
 * reached roof leaves.
 */
#include "BrakvelRoofHeight.h"

#include "ZrCatalogTools/ClRoofTools.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

bool RoofReachesSideOrBack(CPO_ZR& obj, double side, double back) {
    CZrPoint p5 = obj.GetP5();
    CZrPoint p6 = obj.GetP6();
    CZrPoint p8 = obj.GetP8();
    double m[4][4];
    obj.GetMatrixWorld(m);
    return ClRoofTools::RoofWithRoofIntersection_SeitlichHinten(
        &obj, p5, p6, p8, m, side, back, DACH_SEITLICH_HINTEN_MODUS, false, 0, 0.0, "", 0, 0);
}

std::optional<RoofClearance> HeightLeftUnderRoof(CPO_ZR& obj) {
    // The test makes the reached roof the controller's current one, so the type read below belongs
    // to it.
    if (!RoofReachesSideOrBack(obj, obj.GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_SEITE_D, 0.0),
                               obj.GetDoubleLocal(VAR_ZR_ROOF_ABSTAND_HINTEN_D, 0.0)))
        return std::nullopt;
    RoofClearance roof;
    CZrMc* mc = GetZrMc();
    // Without a controller the type is 0 and the height stays 0, as for any type but 1 and 2.
    roof.roofType = mc ? mc->RoofGetRoofType(0) : 0;
    double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
    if (roof.roofType == ROOF_ZR_TYP_1) {
        ClRoofTools::GetRoofValuesBasedOnRoofType(&obj, a, b, c, d, 1, 0.0, 0.0, 0.0, 0.0, 0, 0,
                                                  0.0, 0.0, 0.0, 0.0);
        roof.height = b + c;
    } else if (roof.roofType == ROOF_ZR_TYP_2) {
        ClRoofTools::GetRoofValuesBasedOnRoofType(&obj, a, b, c, d, 1, 0.0, 0.0, 0.0, 0.0, 0, 0,
                                                  0.0, 0.0, 0.0, 0.0);
        roof.height = b;
    }
    return roof;
}

} // namespace brakvel_da
