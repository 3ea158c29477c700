// Corner wardrobe.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_ECKSCHRANK_PO : public C_BRAKVEL_MASTERPO {
  public:
    C_BRAKVEL_ECKSCHRANK_PO();

    void Run() override;
};
