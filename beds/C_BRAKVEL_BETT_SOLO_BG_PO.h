// Bed of the solo range built as one assembly.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BETT_SOLO_BG_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BETT_SOLO_BG_PO();

    void Run() override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    // The steps of the recompute; those that build a child return false when the controller
    // gives none, which ends the recompute.
    void ReadFinishes(Recompute& r);
    void SetPropertyKeys(const Recompute& r);
    void WriteFootSuffix(const Recompute& r);
    void FindAssembly(Recompute& r);
    void ReadBed(Recompute& r);
    bool BuildFrameAndAssembly(const Recompute& r);
    void TakeSolidOakSides(Recompute& r);
    bool BuildUpholstery(const Recompute& r);
    void FindArticle(Recompute& r);
    bool BuildSides(const Recompute& r);
    bool BuildHeadLighting(const Recompute& r);
    bool BuildBox(Recompute& r);
    bool BuildDrawer(const Recompute& r);
    void BuildStructureInsert(const Recompute& r);
    bool BuildOption3(const Recompute& r);
};
