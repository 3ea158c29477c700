// Chest of the companion range, built from one catalogue assembly. It warns when it stands
// higher than a neighbour on its hinge side, when an XXL chest stands beside a corner wardrobe,
// and marks element kinds that are not made in the chosen carcass finish.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
