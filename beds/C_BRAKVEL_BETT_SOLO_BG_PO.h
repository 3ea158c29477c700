// Bed of the solo range built as one assembly.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BETT_SOLO_BG_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BETT_SOLO_BG_PO();

    void Run() override;
};
