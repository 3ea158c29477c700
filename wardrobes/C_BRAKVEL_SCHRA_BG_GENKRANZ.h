// Cornice assembly: one piece of a generated cornice, sized by the cornice object.
#pragma once

#include "C_BRAKVEL_CL.h"

#include <string>

class C_BRAKVEL_SCHRA_BG_GENKRANZ : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_SCHRA_BG_GENKRANZ();

    void Run() override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void ReadPiece(Recompute& r);
    // The value of range table for a and b.
    std::string RangeValue(const char* table, double a, double b);
    void CountLeds(Recompute& r);
    // Those that ask for an assembly return false when the controller gives none.
    bool BuildStrip(const Recompute& r);
    bool BuildPassePartoutTop(Recompute& r);
    void AskDepthShortening(const Recompute& r);
};
