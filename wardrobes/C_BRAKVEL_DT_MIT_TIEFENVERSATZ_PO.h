// Hinged-door element with a depth offset.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO : public C_BRAKVEL_MASTERPO {
  public:
    C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO();

    void Run() override;
};
