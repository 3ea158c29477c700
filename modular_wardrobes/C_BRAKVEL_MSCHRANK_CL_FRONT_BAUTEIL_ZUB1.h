// Accessory-catalogue variant of a door-front component.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1 : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1();

    void Run() override;
};
