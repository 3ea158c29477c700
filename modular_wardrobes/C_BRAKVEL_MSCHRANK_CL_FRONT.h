// Hinged-door front of a carcass module.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_FRONT : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_FRONT();

    void Run() override;
};
