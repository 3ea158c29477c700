// Single bed ordered as one article.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BETT_SOLO_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BETT_SOLO_PO();

    void Run() override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void ReadFinishesAndKeys(Recompute& r);
    void ReadBed(Recompute& r);
    // Those that build a child return false when the controller gives none.
    bool BuildHeadLighting(const Recompute& r);
    void BuildUpholstery(const Recompute& r);
    bool BuildBox(Recompute& r);
};
