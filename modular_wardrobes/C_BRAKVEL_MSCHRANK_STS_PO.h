// Sliding-door wardrobe.
#pragma once

#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_MASTERPO.h"

class C_BRAKVEL_MSCHRANK_STS_PO : public C_BRAKVEL_MSCHRANK_MASTERPO {
  public:
    C_BRAKVEL_MSCHRANK_STS_PO();

    void Run() override;
};
