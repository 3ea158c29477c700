// Hinged-door wardrobe placed in a row of basic and add-on units.
#pragma once

#include "wardrobes/C_BRAKVEL_GA_SCHRA_MASTERPO.h"

class C_BRAKVEL_GA_SCHRA_PO : public C_BRAKVEL_GA_SCHRA_MASTERPO {
  public:
    C_BRAKVEL_GA_SCHRA_PO();

    void Run() override;
};
