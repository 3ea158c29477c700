// Bed of the BB form: the assembled bed with its own side height and placement.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BETT_BB_PO : public C_BRAKVEL_MASTERPO {
  public:
    C_BRAKVEL_BETT_BB_PO();

    void Run() override;
};
