// LED light panel of a carcass module.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE();

    void Run() override;
};
