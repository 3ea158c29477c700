// Modular hinged-door wardrobe, laid out in carcass modules.
#pragma once

#include "C_BRAKVEL_MSCHRANK_MASTERPO.h"

class C_BRAKVEL_MSCHRANK_PO : public C_BRAKVEL_MSCHRANK_MASTERPO {
public:
    C_BRAKVEL_MSCHRANK_PO();

    void Run() override;
    // Drop placement: the row placement, then the corrections beside the wardrobes the row
    // placement does not know, each followed by a recompute.
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
