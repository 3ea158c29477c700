// Single piece of the companion range, built from one catalogue assembly.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_SOLO_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_SOLO_PO();

    void Run() override;
};
