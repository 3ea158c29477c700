// The height left under a sloped ceiling that reaches an object from the side or the back.
// The carcass module measures it to shift its handles and to check its minimum height; the
// door-front component records it for its sloped-ceiling production. A new user calls
//
//     if (const auto roof = HeightLeftUnderRoof(*this))
//         F_SD(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D, roof->height);
//
// with its own local roof distances (VAR_ZR_ROOF_ABSTAND_SEITE_D / _HINTEN_D) in place.
#pragma once

#include <optional>

class CPO_ZR;

namespace brakvel_da {

// Mode of the side-and-back roof test.
inline constexpr long DACH_SEITLICH_HINTEN_MODUS = 3;

// True when a sloped ceiling reaches obj from the side or the back, probed over the top
// rectangle (P5, P6, P8) with the distances side and back; a hit makes that roof the
// controller's current roof.
bool RoofReachesSideOrBack(CPO_ZR& obj, double side, double back);

// The roof that reaches an object and what it leaves of the object's height.
struct RoofClearance {
    long roofType = 0;   // type of the current roof (ROOF_ZR_TYP_1, ROOF_ZR_TYP_2, ...)
    double height = 0.0; // type 1: second plus third roof value; type 2: the second; else 0
};

// The side-and-back roof test with obj's local roof distances (default 0.0); nullopt when no
// ceiling reaches obj, else the roof's type and the height left under it.
std::optional<RoofClearance> HeightLeftUnderRoof(CPO_ZR& obj);

} // namespace brakvel_da
