// Modular hinged-door wardrobe: the article number from the programme table, the ERP article
// number and the outline.
#include "C_BRAKVEL_MSCHRANK_PO.h"

void C_BRAKVEL_MSCHRANK_PO::FindArticleNumber(Recompute&) {}
void C_BRAKVEL_MSCHRANK_PO::WriteErpNumberAndOutline(Recompute&) {}
