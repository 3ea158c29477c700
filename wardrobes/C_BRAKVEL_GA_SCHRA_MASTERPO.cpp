#include "C_BRAKVEL_GA_SCHRA_MASTERPO.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelKeys.h"

C_BRAKVEL_GA_SCHRA_MASTERPO::C_BRAKVEL_GA_SCHRA_MASTERPO() {
    SetManufacturerName(brakvel);
    AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
    AddLong(VAR_ZR_GA_MARKER_L, 7, true);
    // Every row wardrobe takes part in the sloped-ceiling test.
    AddKey(KEY_ZR_ROOF_OBJEKT);
}
