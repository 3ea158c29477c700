// Handle of a wardrobe front.
#pragma once

#include "plugin/C_BRAKVEL_CL.h"

class C_BRAKVEL_CL_GRIFF : public C_BRAKVEL_CL {
  public:
    C_BRAKVEL_CL_GRIFF();

    void Run() override;
};
