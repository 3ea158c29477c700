// Drawer-front part of a module front.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL();

    void Run() override;
};
