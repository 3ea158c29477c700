// Modular hinged-door wardrobe, laid out in carcass modules.
#pragma once

#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_MASTERPO.h"

class C_BRAKVEL_MSCHRANK_PO : public C_BRAKVEL_MSCHRANK_MASTERPO {
  public:
    C_BRAKVEL_MSCHRANK_PO();

    void Run() override;
};
