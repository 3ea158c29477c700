// Single bed ordered as one article.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BETT_SOLO_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BETT_SOLO_PO();

    void Run() override;
};
