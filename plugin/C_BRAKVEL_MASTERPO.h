// Base of every planning object of the library: a platform planning object that carries the
// manufacturer's name, and the recompute every planning object runs first.
#pragma once

#include "ZrSceneLib/CPO_Bases.h"

class C_BRAKVEL_MASTERPO : public CPO_MASTERPO {
public:
    C_BRAKVEL_MASTERPO();
    ~C_BRAKVEL_MASTERPO() override;

    void Run() override;
};
