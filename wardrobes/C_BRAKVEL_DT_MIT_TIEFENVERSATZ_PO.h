// Hinged-door element placed with a depth offset: one carcass assembly, an optional
// passe-partout frame with its article, three colours handed to the catalogue and an article
// number from the programme table; placed by the programme's align table.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
