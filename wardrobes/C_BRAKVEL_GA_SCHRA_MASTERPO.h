// Base of the hinged-door wardrobes placed in rows of basic and add-on units. Never created by
// class id. Its recompute runs first in every recompute of a row wardrobe: it puts the wardrobe
// on the floor, runs the planning-object base recompute, finds the neighbours on either side
// (by whole-face contact, else by a short ray), posts a message when a neighbour has another
// height, lets the platform's row tools decide basic or add-on unit and find the row article,
// and records the kind of each side.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_GA_SCHRA_MASTERPO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_GA_SCHRA_MASTERPO();

    // The row recompute; the derived recompute runs it first and requests the children itself.
    void Run() override;
};
