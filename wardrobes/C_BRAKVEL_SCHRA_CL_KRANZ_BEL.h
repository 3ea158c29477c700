// Light segment of a cornice.
#pragma once

#include "plugin/C_BRAKVEL_CL.h"

class C_BRAKVEL_SCHRA_CL_KRANZ_BEL : public C_BRAKVEL_CL {
  public:
    C_BRAKVEL_SCHRA_CL_KRANZ_BEL();

    void Run() override;
};
