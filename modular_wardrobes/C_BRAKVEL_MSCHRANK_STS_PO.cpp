#include "C_BRAKVEL_MSCHRANK_STS_PO.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_MSCHRANK_STS_PO::C_BRAKVEL_MSCHRANK_STS_PO() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_STS_PO;
    SetTypeText("C_BRAKVEL_MSCHRANK_STS_PO");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_STS_PO);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_MSCHRANK_STS_PO::Run() { C_BRAKVEL_MSCHRANK_MASTERPO::Run(); }
