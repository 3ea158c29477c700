// Cover plate laid over a row of consoles.
#pragma once

#include "plugin/C_BRAKVEL_CL.h"

class C_BRAKVEL_BEIM_CL_ABDECKPLATTE : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_BEIM_CL_ABDECKPLATTE();

    void Run() override;
};
