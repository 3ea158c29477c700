// The side thicknesses a wardrobe hands to the platform's row placement: the middle and outer
// side of its parameter table (middle first), both 0 outside a row (no row kind in 10901).
#pragma once

#include <string>

class CPO_ZR;

namespace brakvel_da {

struct RowSides {
    double outer = 0.0;  // outer side
    double middle = 0.0; // middle side
    std::string rowKind; // the row kind, empty outside a row
};

RowSides ReadRowSides(CPO_ZR* wardrobe);

} // namespace brakvel_da
