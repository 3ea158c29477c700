// Top panel of a hinged-door wardrobe carcass.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN();

    void Run() override;
};
