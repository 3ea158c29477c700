#include "C_BRAKVEL_GA_SCHRA_MASTERPO.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelIdentity.h"

C_BRAKVEL_GA_SCHRA_MASTERPO::C_BRAKVEL_GA_SCHRA_MASTERPO() {
    brakvel_da::SetManufacturer(*this);
    AddLong(VAR_ZR_GA_MARKER_L, 7, true);
    // Every row wardrobe takes part in the sloped-ceiling test.
    AddKey(KEY_ZR_ROOF_OBJEKT);
}
