// Hinged-door front of a carcass module.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_FRONT : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_FRONT();

    void Run() override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void ReadFront(Recompute& r);
    void ChooseFinishes(Recompute& r);
    void SetPropertyKeys(const Recompute& r);
    void HandFinishesToWardrobe(const Recompute& r);
    void SplitFrontTypePerLeaf(Recompute& r);
    void SetHandleOffset();
    bool BuildAssembly(const Recompute& r);
    void WriteDoorData(const Recompute& r);
    void AskHeightShortening(const Recompute& r);
};
