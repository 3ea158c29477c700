// Hanging element of the companion range, built from one catalogue assembly. Its article may
// come from the programme table by finish 533, and it warns when it hangs right beside a piece
// of kind "BB".
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_HAENGEELEMENT_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_HAENGEELEMENT_PO();

    void Run() override;
};
