// Fitting insert placed in the interior of a carcass module.
#pragma once

#include "ZrSceneLib/CPO_Bases.h"

class C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK : public CQ_FITTING_MASTER {
public:
    C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK();

    void Run() override;
};
