// Modular hinged-door wardrobe: the main assembly of the special construction types, the
// neighbours left and right, the side assemblies, the end sides of the corner cabinet and the
// hand-over to the planning group.
#include "C_BRAKVEL_MSCHRANK_PO.h"

void C_BRAKVEL_MSCHRANK_PO::BuildSpecialType(const Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::FindNeighbours(Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::CheckCornerAndNameSides(Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::BuildSides(const Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::ChargeEndSides(const Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::HandOverToGroup(Recompute&) {}
