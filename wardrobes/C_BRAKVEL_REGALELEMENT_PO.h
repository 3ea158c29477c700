// Shelf element beside hinged-door wardrobes.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_REGALELEMENT_PO : public C_BRAKVEL_MASTERPO {
  public:
    C_BRAKVEL_REGALELEMENT_PO();

    void Run() override;
};
