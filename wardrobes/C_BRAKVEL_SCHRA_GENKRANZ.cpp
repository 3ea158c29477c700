#include "C_BRAKVEL_SCHRA_GENKRANZ.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"

C_BRAKVEL_SCHRA_GENKRANZ::C_BRAKVEL_SCHRA_GENKRANZ() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_GENKRANZ;
    // The cornice takes the manufacturer again around its type text.
    AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
    SetTypeText("C_BRAKVEL_SCHRA_GENKRANZ");
    SetManufacturerName(brakvel);
}

// Recompute: the base recompute until this class's own rules are built.
void C_BRAKVEL_SCHRA_GENKRANZ::Run() { C_BRAKVEL_CL::Run(); }
