// Fitting insert placed in the interior of a carcass module.
#pragma once

#include "ZrSceneLib/CPO_Bases.h"

struct ChildSlot;

class C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK : public CQ_FITTING_MASTER {
public:
    C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK();

    void Run() override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void ReadInsert(Recompute& r);
    void CheckModule(const Recompute& r);
    void NameAssembly(Recompute& r);
    void ChooseCatalogue(Recompute& r);
    void MarkDrawerCover(const Recompute& r);
    // Those that ask for a child return false when the controller gives none.
    bool BuildAssembly(Recompute& r);
    bool OrderArticle(Recompute& r);
    bool OrderShortenings(const Recompute& r);
    bool OrderShortening(const Recompute& r, const char* articleKey, const char* switchKey,
                         double size, long standardVar, ChildSlot slot);
    void CheckSurroundings(const Recompute& r);
};
