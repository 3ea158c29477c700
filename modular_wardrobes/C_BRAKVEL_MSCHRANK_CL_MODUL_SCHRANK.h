// Carcass module of a wardrobe built from modules (the modular hinged-door wardrobe, the
// sliding-door wardrobe and the function wardrobe). Its wardrobe sets its sizes and module
// record; on each recompute the module checks and makes its cut under a sloped ceiling, calls
// the carcass assembly of its place in the row and its front assembly, orders the height and
// depth articles and creates the wardrobe light.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK();

    void Run() override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void CheckUnderRoof(const Recompute& r);
    void CutUnderRoof(Recompute& r);
    void AskCarcass(const Recompute& r);
    void AskDepthShortening(const Recompute& r);
    void AskFront(Recompute& r);
    void PlaceLight(const Recompute& r);
};
