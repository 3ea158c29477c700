// Drawer of a bed's drawer container.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE();

    void Run() override;
};
