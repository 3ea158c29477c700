// Interior fittings of a carcass module: the interior height, lower under a sloped ceiling, and
// the interior assembly named by width and depth; keeps the module's fitting slides in step
// with the ceiling.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG();

    void Run() override;

    // Keeps the stored height under the ceiling (VAR_BRAKVEL_INNEN_ROOF_HOEHE_D). Under a roof
    // low at the back, a changed height rebuilds every fitting slide below and makes the next
    // recompute call the interior's "_DS" assembly; without a change the suffix is cleared.
    void InitAndUpdateFittingSlide();
};
