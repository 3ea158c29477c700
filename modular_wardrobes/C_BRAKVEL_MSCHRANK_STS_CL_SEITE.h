// Side panel of a sliding-door wardrobe.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_STS_CL_SEITE : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_STS_CL_SEITE();

    void Run() override;
};
