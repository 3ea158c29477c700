// Interior light of a carcass module, built by the host from a module assembly. It offers the
// light code as a clickable property, finds the light article by the module width (or takes the
// code itself), calls the light's assembly and orders the article, from the accessory catalogue
// where the programme says so.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG();

    void Run() override;
};
