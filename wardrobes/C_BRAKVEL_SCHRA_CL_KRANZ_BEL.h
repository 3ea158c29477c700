// Light segment of a cornice: the stretch of one wardrobe under a lit cornice strip, built from
// the catalogue's assembly for one or two lights.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_SCHRA_CL_KRANZ_BEL : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_SCHRA_CL_KRANZ_BEL();

    void Run() override;
};
