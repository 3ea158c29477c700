#include "C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO() {
    m_ClassId = CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO;
    SetTypeText("C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO");
    AddKey(CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO::Run() { C_BRAKVEL_MASTERPO::Run(); }
