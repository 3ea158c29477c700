// Single hanging element of the companion range, built from one catalogue assembly. Its article
// may come from the programme table by its set-off front finish (530); the search is logged.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO();

    void Run() override;
};
