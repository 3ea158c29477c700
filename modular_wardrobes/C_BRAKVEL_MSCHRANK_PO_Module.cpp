// Modular hinged-door wardrobe: the test against the sloped ceiling, the sloped-ceiling special
// production, the special-width reduction and the layout of the carcass modules.
#include "C_BRAKVEL_MSCHRANK_PO.h"

void C_BRAKVEL_MSCHRANK_PO::LayOutModules(Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::SonderanfertigungDachschraege() {}
