#include "C_BRAKVEL_MSCHRANK_PO.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_MSCHRANK_PO::C_BRAKVEL_MSCHRANK_PO() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_PO;
    SetTypeText("C_BRAKVEL_MSCHRANK_PO");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_PO);
    AddKey(KEY_BRAKVEL_BEL_SET);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_MSCHRANK_PO::Run() { C_BRAKVEL_MSCHRANK_MASTERPO::Run(); }
