#include "C_BRAKVEL_START_PO.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_START_PO::C_BRAKVEL_START_PO() {
    m_ClassId = CLASSID_BRAKVEL_START_PO;
    SetTypeText("C_BRAKVEL_START_PO");
    AddKey(CLASSID_BRAKVEL_START_PO);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_START_PO::Run() { C_BRAKVEL_MASTERPO::Run(); }
