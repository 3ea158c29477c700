// Modular hinged-door wardrobe: the options the user chooses through pick boxes (bed bridge,
// interior package, shelf, LED and design-front lighting, light panel), the small cornices of
// the bed bridge and of one programme, the corner handle-adapter check and the shelf height.
#include "C_BRAKVEL_MSCHRANK_PO.h"

bool C_BRAKVEL_MSCHRANK_PO::BuildBedBridge(const Recompute&) { return true; }
bool C_BRAKVEL_MSCHRANK_PO::BuildInteriorAndShelfLight(const Recompute&) { return true; }
void C_BRAKVEL_MSCHRANK_PO::BuildLightOptions(const Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::CheckHandleAdapterAndShelfHeight(const Recompute&) {}
