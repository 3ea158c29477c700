// Cornice object built by the host from a merged line of a wardrobe row; it places the
// cornice light segments and cornice assemblies.
#pragma once

#include "plugin/C_BRAKVEL_CL.h"

class C_BRAKVEL_SCHRA_GENKRANZ : public C_BRAKVEL_CL {
  public:
    C_BRAKVEL_SCHRA_GENKRANZ();

    void Run() override;
};
