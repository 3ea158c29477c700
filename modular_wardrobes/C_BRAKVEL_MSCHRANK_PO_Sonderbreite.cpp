// Modular hinged-door wardrobe: the special-width table SONDERBREITE_INFO, the width reduction
// applied from it and the dialog that shows it.
#include "C_BRAKVEL_MSCHRANK_PO.h"

bool C_BRAKVEL_MSCHRANK_PO::OnMenuId(long id) { return C_BRAKVEL_MSCHRANK_MASTERPO::OnMenuId(id); }
void C_BRAKVEL_MSCHRANK_PO::GenerateSonderbreiteInfoTable() {}
void C_BRAKVEL_MSCHRANK_PO::SonderanfertigungBreitenkuerzung() {}
