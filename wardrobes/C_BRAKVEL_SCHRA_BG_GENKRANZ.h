// Cornice assembly: one piece of a generated cornice, sized by the cornice object.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_SCHRA_BG_GENKRANZ : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_SCHRA_BG_GENKRANZ();

    void Run() override;
};
