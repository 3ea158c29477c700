// Sliding front of a sliding-door wardrobe, built by the host from the wardrobe's front
// division. It is findable by contact queries, builds its own assembly, reports the front
// set-off finish to the wardrobe and names its graphic; the wardrobe counts these fronts.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_FRONT_STS : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_FRONT_STS();

    void Run() override;
};
