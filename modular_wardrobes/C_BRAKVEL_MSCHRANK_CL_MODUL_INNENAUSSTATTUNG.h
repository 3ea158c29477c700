// Interior fittings of a carcass module.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG();

    void Run() override;
};
