// Base of the modular hinged-door wardrobe and the sliding-door wardrobe. Never created by
// class id.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_MSCHRANK_MASTERPO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_MSCHRANK_MASTERPO();

    // The pre-run both modular wardrobes share: the base recompute, then the alternative
    // interior finish, the row-placement kind of the modular programmes and the front division
    // of sliding-door fronts by type group.
    void Run() override;
};
