// Sliding front of a sliding-door wardrobe.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_FRONT_STS : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_FRONT_STS();

    void Run() override;
};
