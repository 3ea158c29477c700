// Door front of a hinged-door wardrobe carcass.
#pragma once

#include "BrakvelCarcassPart.h"

class C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT : public BrakvelCarcassPart {
public:
    C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT();
};
