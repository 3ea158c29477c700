// Top panel of a hinged-door wardrobe carcass.
#pragma once

#include "BrakvelCarcassPart.h"

class C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN : public BrakvelCarcassPart {
public:
    C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN();
};
