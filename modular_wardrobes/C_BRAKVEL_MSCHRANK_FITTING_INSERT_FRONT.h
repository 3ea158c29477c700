// Fitting insert placed on a door front, an interior mirror for instance. Only a sliding-door
// wardrobe takes it: anywhere else it says so and builds nothing. It builds its assembly (the
// left or right variant of a two-sided insert, by where its master insert stands) and orders its
// article, from the accessory catalogue when the programme says so.
#pragma once

#include "ZrSceneLib/CPO_Bases.h"

class C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT : public CQ_FITTING_MASTER {
public:
    C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT();

    void Run() override;
};
