// Start object: the simplest planning object, a piece that is one catalogue assembly, placed by
// the programme's align table.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_START_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_START_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
