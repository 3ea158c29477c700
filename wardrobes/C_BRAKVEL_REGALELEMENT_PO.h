// Open shelf element beside the hinged-door wardrobes: one carcass assembly, an optional cornice
// strip or passe-partout top as an article position, no plinth; it may not stand under a
// sloped ceiling and takes part in its row's lighting set. Placed by the programme's align
// table.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_REGALELEMENT_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_REGALELEMENT_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
