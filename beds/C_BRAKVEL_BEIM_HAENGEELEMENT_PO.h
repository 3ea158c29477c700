// Hanging element of the companion range.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_HAENGEELEMENT_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_HAENGEELEMENT_PO();

    void Run() override;
};
