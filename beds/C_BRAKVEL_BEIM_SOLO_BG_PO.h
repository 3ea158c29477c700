// Console assembly: a companion piece (night console, chest, dressing table) the catalogue
// builds as one assembly, lifted onto a plinth with feet where the catalogue says so, with a
// cover-plate generated line over its top and its light positions.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_SOLO_BG_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_SOLO_BG_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
