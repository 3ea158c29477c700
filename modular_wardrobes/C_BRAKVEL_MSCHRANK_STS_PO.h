// Sliding-door wardrobe.
#pragma once

#include "C_BRAKVEL_MSCHRANK_MASTERPO.h"

class C_BRAKVEL_MSCHRANK_STS_PO : public C_BRAKVEL_MSCHRANK_MASTERPO {
public:
    C_BRAKVEL_MSCHRANK_STS_PO();

    void Run() override;
    // Drop placement: the row placement beside the wardrobe it hit, corrected beside a corner
    // wardrobe or a shelf wardrobe; the master placement when the row placement fails.
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
