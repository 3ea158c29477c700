// Planning gap between companion pieces.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_PLANUNGSLUECKE : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_PLANUNGSLUECKE();

    void Run() override;
};
