// Side of a bed.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_BETT_CL_BETTSEITE : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_BETT_CL_BETTSEITE();

    void Run() override;
};
