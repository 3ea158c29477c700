// Single piece of the companion range, built from one catalogue assembly. Its article may come
// from the programme table by its front or 510 finish, and a type group not made in the chosen
// carcass finish is marked with a notice.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_SOLO_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_SOLO_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
