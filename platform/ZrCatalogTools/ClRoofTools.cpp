/*
 * Roof helpers that read from or forward to the controller given by GetZrMc and record each call
 * with ZR_REC; scripted distances from TestHooks are written into an object's variables.
 */
#include "ZrCatalogTools/ClRoofTools.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>

namespace {
// Names an object for the record, or "null" when there is none.
std::string Who(const CPO_ZR* obj) { return obj ? obj->I(false) : "null"; }
} // namespace

bool ClRoofTools::RoofWithRoofIntersection_SeitlichHinten(CPO_ZR* obj, double p5[3], double p6[3],
                                                          double p8[3], double m[4][4], double d1,
                                                          double d2, long, bool, long, double,
                                                          const std::string&, long, unsigned) {
    const char* op = "ClRoofTools::RoofWithRoofIntersection_SeitlichHinten";
    CZrMc* mc = GetZrMc();
    if (!mc) {
        ZR_REC(op, "false", Who(obj), "no controller");
        return false;
    }
    // The three points are moved through m into world coordinates before the controller tests
    // them.
    double w5[3], w6[3], w8[3];
    CZrMath3D::MatMulPunkt(m, p5, w5);
    CZrMath3D::MatMulPunkt(m, p6, w6);
    CZrMath3D::MatMulPunkt(m, p8, w8);
    // The distance is the largest of d1, d2 and 0, so a negative never passes through: d1 = -3, d2
    // = 2 gives 2, and d1 = -3, d2 = -1 gives 0.
    return mc->RoofTestWorld(op, obj, w5, w6, w8, std::max({d1, d2, 0.0}));
}

bool ClRoofTools::GetRoofValuesBasedOnRoofType(CPO_ZR* obj, double& a, double& b, double& c,
                                               double& d, long, double, double, double, double,
                                               long, long, double, double, double, double) {
    const CZrMc* mc = GetZrMc();
    const platform::RoofRecord* roof = mc ? mc->GetCurrentRoof() : nullptr;
    // Without a controller or a current roof, all four values are 0 and the result is false.
    a = roof ? roof->values[0] : 0.0;
    b = roof ? roof->values[1] : 0.0;
    c = roof ? roof->values[2] : 0.0;
    d = roof ? roof->values[3] : 0.0;
    ZR_REC("ClRoofTools::GetRoofValuesBasedOnRoofType", roof ? "true" : "false", Who(obj),
           Zr2String(a), Zr2String(b), Zr2String(c), Zr2String(d));
    return roof != nullptr;
}

void ClRoofTools::SetRoofDistancePerpendicularToSideAndBack(CPO_ZR* obj, double s, double h,
                                                            const std::string& text, long n) {
    const auto& scripted = platform::TestHooks::Get().scriptedRoofDistances;
    // A null object takes the end iterator, so nothing is dereferenced for it.
    auto it = obj ? scripted.find(obj) : scripted.end();
    if (it != scripted.end()) {
        // The scripted pair's first value goes to the side variable and its second to the back
        // variable.
        obj->AddDouble(VAR_ZR_ROOF_ABSTAND_SEITE_D, it->second.first, true);
        obj->AddDouble(VAR_ZR_ROOF_ABSTAND_HINTEN_D, it->second.second, true);
    }
    ZR_REC("ClRoofTools::SetRoofDistancePerpendicularToSideAndBack",
           it != scripted.end() ? "scripted" : "", Who(obj), Zr2String(s), Zr2String(h), text,
           Zr2String(n));
}

void ClRoofTools::SetRoofParams_4_OBodenUeberMehrerePOs(CPO_ZR* obj, CZrVectorString& guids,
                                                        const std::string& gaTyp, double a,
                                                        double b) {
    std::string list;
    for (const auto& g : guids)
        list += (list.empty() ? "" : ";") + g;
    ZR_REC("ClRoofTools::SetRoofParams_4_OBodenUeberMehrerePOs", "", Who(obj), list, gaTyp,
           Zr2String(a), Zr2String(b));
}
