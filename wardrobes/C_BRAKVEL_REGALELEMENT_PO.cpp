#include "C_BRAKVEL_REGALELEMENT_PO.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_REGALELEMENT_PO::C_BRAKVEL_REGALELEMENT_PO() {
    m_ClassId = CLASSID_BRAKVEL_REGALELEMENT_PO;
    SetTypeText("C_BRAKVEL_REGALELEMENT_PO");
    AddKey(CLASSID_BRAKVEL_REGALELEMENT_PO);
    AddKey(KEY_BRAKVEL_BEL_SET);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_REGALELEMENT_PO::Run() { C_BRAKVEL_MASTERPO::Run(); }
