// Bed of the BB form: the modular bed with its side height from the AP table, its total
// standing depth printed into the plan, and its placement by the bed align mode.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BETT_BB_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BETT_BB_PO();

    void Run() override;
};
