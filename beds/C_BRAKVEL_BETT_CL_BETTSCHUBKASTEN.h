// Drawer container of a bed: makes its left, right and across drawer itself.
#pragma once

#include "BrakvelChildSlots.h"
#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE;

class C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN();

    void Run() override;

private:
    // The drawer at slot (made or found again), with the container's sizes and its marker;
    // null when it cannot be had.
    C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE* DrawerAtSlot(ChildSlot slot, long markerVar,
                                                         const char* marker);
};
