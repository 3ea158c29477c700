// Slatted base of a bed.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_CL_LATTENROST : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_CL_LATTENROST();

    void Run() override;
};
