// Wardrobe light: the light the user picks on a wardrobe (VAR_BRAKVEL_BELEUCHTUNG_S). Its
// recompute decides whether the light can be built on this wardrobe, builds it at the height of
// the frame or cornice, keeps a light wider than its wardrobe from standing beside another,
// orders it from the accessory catalogue or the programme's own, and hands the wardrobe its
// handle colour.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_CL_BELEUCHTUNG : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_CL_BELEUCHTUNG();

    void Run() override;
};
