// Bed assembled from catalogue parts: frame, head part, sides, foot part and options.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BETT_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BETT_PO();

    void Run() override;
};
