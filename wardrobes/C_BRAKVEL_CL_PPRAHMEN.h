// Passe-partout frame of a wardrobe, with its LED side stiles.
#pragma once

#include "plugin/C_BRAKVEL_CL.h"

class C_BRAKVEL_CL_PPRAHMEN : public C_BRAKVEL_CL {
  public:
    C_BRAKVEL_CL_PPRAHMEN();

    void Run() override;
};
