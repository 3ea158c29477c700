// The sloped-ceiling special production of the modular hinged-door wardrobe: a wardrobe under a
// sloped ceiling can be made cut along the slope at the top. From the roof that meets the
// wardrobe it decides whether the cut can be made, which side is low (the doors then open
// towards the high side), how high the wardrobe stays at its low side and which suffix the top
// board's roof assembly takes. The results are features of the wardrobe that its top board,
// cornice frame, article number and fronts read at their next recompute:
//
//   FN_BRAKVEL_DACHSCHRAEGE_AKTIV_L     1 when the cut is made (deleted first)
//   FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S  the low side, "L" or "R" (deleted first)
//   VAR_ZR_ANSCHLAG_FIX_S               the forced hinge side, opposite the low side
//   FN_BRAKVEL_ROOF_HOEHE_UNTEN_D       height left at the low side   } written only once the
//   FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S      roof assembly suffix           } planning is open
//
// Impossible or out-of-range cuts are message keys on the wardrobe, as is a roof-cut wardrobe
// beside another with the same low side.
#pragma once

class CPO_ZR;

namespace brakvel_da {

// The modular wardrobe calls this in its recompute for the construction types and programmes
// that may be made for a sloped ceiling. A null wardrobe does nothing.
void SonderanfertigungDachschraege(CPO_ZR* wardrobe);

} // namespace brakvel_da
