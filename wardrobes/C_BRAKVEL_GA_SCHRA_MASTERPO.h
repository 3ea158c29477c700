// Base of the hinged-door wardrobes placed in rows of basic and add-on units. Never created by
// class id.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_GA_SCHRA_MASTERPO : public C_BRAKVEL_MASTERPO {
  public:
    C_BRAKVEL_GA_SCHRA_MASTERPO();
};
