// Panel top standing on a console assembly or hanging above it.
#pragma once

#include "plugin/C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO();

    void Run() override;
};
