// Console assembly: a companion piece the catalogue builds as one assembly.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_SOLO_BG_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_SOLO_BG_PO();

    void Run() override;
};
