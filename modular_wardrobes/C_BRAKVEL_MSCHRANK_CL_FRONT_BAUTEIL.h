// One door leaf of a hinged-door front of a modular wardrobe.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL();

    void Run() override;
    // Print views 10 and 50 get the leaf's info line from P1 to P7.
    long EvaluateData4Print(CZrExportViewData& view, double m[4][4]) override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void TakeWidthFromFront(Recompute& r);
    void ReadLeaf(Recompute& r);
    void BuildAccessory(Recompute& r);
    void AskWidthShortening(Recompute& r);
    void MarkShortenable(const Recompute& r);
    void AskHeightShortening(Recompute& r);
    void WriteHeightUnderRoof(const Recompute& r);
};
