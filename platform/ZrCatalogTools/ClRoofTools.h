// Sloped-ceiling tools of catalogue objects: the side-and-back roof test, the current roof's
// values, the roof distances of an object and the top-board parameters of a range-in group.
// The roof itself is the controller's (CZrMc::RoofTestWorld, the current roof).
#pragma once

#include "ZrContainers/ZrContainers.h"

#include <string>

class CPO_ZR;

class ClRoofTools {
public:
    // The room's roof test on the rectangle p5, p6, p8 (object points through m) with the
    // distance max(d1, d2, 0); a hit makes that roof current, a miss clears it. A scripted answer
    // for obj, else the script for all objects, overrides the room. Recorded.
    static bool RoofWithRoofIntersection_SeitlichHinten(CPO_ZR* obj, double p5[3], double p6[3],
                                                        double p8[3], double m[4][4], double d1,
                                                        double d2, long mode, bool, long, double,
                                                        const std::string&, long, unsigned);
    // a..d := the current roof's four values; zeros without a current roof (then false).
    static bool GetRoofValuesBasedOnRoofType(CPO_ZR* obj, double& a, double& b, double& c,
                                             double& d, long, double, double, double, double, long,
                                             long, double, double, double, double);
    // Recorded; writes local doubles 31020 and 31021 only when a test scripts them for obj.
    static void SetRoofDistancePerpendicularToSideAndBack(CPO_ZR* obj, double, double,
                                                          const std::string&, long);
    // Recorded only: the top-board roof parameters over the members of a range-in group.
    static void SetRoofParams_4_OBodenUeberMehrerePOs(CPO_ZR* obj, CZrVectorString& guids,
                                                      const std::string& gaTyp, double, double);
};
