#include "C_BRAKVEL_MSCHRANK_MASTERPO.h"

#include "plugin/BrakvelIdentity.h"

C_BRAKVEL_MSCHRANK_MASTERPO::C_BRAKVEL_MSCHRANK_MASTERPO() { brakvel_da::SetManufacturer(*this); }
