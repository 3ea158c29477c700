// Handle of a wardrobe or module front: builds the handle chosen on the wardrobe (VI_GRIFF) into
// its assembly where the front has no drawer front, and records the height and default height
// position of the built handle part for the carcass module.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_CL_GRIFF : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_CL_GRIFF();

    void Run() override;
};
