// Base of every planning object of the library: a platform planning object that carries the
// manufacturer's name, and the recompute every planning object runs first.
#pragma once

#include "ZrSceneLib/CPO_Bases.h"

class C_BRAKVEL_MASTERPO : public CPO_MASTERPO {
public:
    C_BRAKVEL_MASTERPO();
    ~C_BRAKVEL_MASTERPO() override;

    void Run() override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void EvaluateLightingSet(Recompute& r);
    void ReadFinishes(Recompute& r);
    void SetPropertyKeys(const Recompute& r);
    void KeepShorteningSwitchedOff(const Recompute& r);
    void AskOfrontHeight(const Recompute& r);
    void ShowFacingMaterial(const Recompute& r);
    void CopyFinishes(const Recompute& r);
    void WriteModelNumber(const Recompute& r);
    void CheckDeliverability(const Recompute& r);
    void NameGraphicVariant(const Recompute& r);
    void ForgetFrameSizesWithoutFrame();
    void WriteDefaultMaterial(const Recompute& r);
};
