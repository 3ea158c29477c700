// Wardrobe light.
#pragma once

#include "plugin/C_BRAKVEL_CL.h"

class C_BRAKVEL_CL_BELEUCHTUNG : public C_BRAKVEL_CL {
  public:
    C_BRAKVEL_CL_BELEUCHTUNG();

    void Run() override;
};
