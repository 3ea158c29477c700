#include "C_BRAKVEL_MSCHRANK_MASTERPO.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelKeys.h"

C_BRAKVEL_MSCHRANK_MASTERPO::C_BRAKVEL_MSCHRANK_MASTERPO() {
    SetManufacturerName(brakvel);
    AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
}
