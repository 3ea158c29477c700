// Carcass module of a modular wardrobe.
#pragma once

#include "plugin/C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK : public C_BRAKVEL_CL {
  public:
    C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK();

    void Run() override;
};
