// Drawer container of a bed.
#pragma once

#include "plugin/C_BRAKVEL_CL.h"

class C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN : public C_BRAKVEL_CL {
  public:
    C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN();

    void Run() override;
};
