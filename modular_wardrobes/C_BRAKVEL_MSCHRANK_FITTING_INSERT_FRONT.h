// Fitting insert placed on a door front of a sliding-door wardrobe.
#pragma once

#include "ZrSceneLib/CPO_Bases.h"

class C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT : public CQ_FITTING_MASTER {
  public:
    C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT();

    void Run() override;
};
