// Base of the modular hinged-door wardrobe and the sliding-door wardrobe. Never created by
// class id.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_MSCHRANK_MASTERPO : public C_BRAKVEL_MASTERPO {
  public:
    C_BRAKVEL_MSCHRANK_MASTERPO();
};
