#include "C_BRAKVEL_BEIM_PLANUNGSLUECKE.h"

#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_BEIM_PLANUNGSLUECKE::C_BRAKVEL_BEIM_PLANUNGSLUECKE() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_PLANUNGSLUECKE;
    SetTypeText("C_BRAKVEL_BEIM_PLANUNGSLUECKE");
    AddKey(CLASSID_BRAKVEL_BEIM_PLANUNGSLUECKE);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_BEIM_PLANUNGSLUECKE::Run() { C_BRAKVEL_MASTERPO::Run(); }
