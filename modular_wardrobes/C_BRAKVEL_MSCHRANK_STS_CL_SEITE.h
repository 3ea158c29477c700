// Side panel of a sliding-door wardrobe, built by the host from the wardrobe's side assemblies.
// It builds its own assembly and reports its name and depth to the wardrobe, which places the
// glass tops by them: the left panel (part "_sts_seite_li") as the left side, every other panel
// as the right one.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_STS_CL_SEITE : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_STS_CL_SEITE();

    void Run() override;
};
