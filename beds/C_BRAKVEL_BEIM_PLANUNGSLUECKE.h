// Planning gap: a filler between two consoles, so that one cover plate can span them; it
// registers the cover-plate generated line of its plate type and checks that it has a neighbour
// on both sides.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_PLANUNGSLUECKE : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_PLANUNGSLUECKE();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
