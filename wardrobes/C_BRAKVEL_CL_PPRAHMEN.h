// Passe-partout frame around a wardrobe: a cornice on top and a side stile at each side, built
// from the wardrobe's frame assembly. Its recompute reports its LED count to the wardrobe,
// offers and prices LED lighting in the side stiles, builds its assembly, hands the wardrobe the
// stile width and the cornice height and depth offset, keeps neighbours off its stiles and
// writes the shortening surcharges of a wardrobe lower, narrower or shallower than standard.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_CL_PPRAHMEN : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_CL_PPRAHMEN();

    void Run() override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void ReportLedCount(const Recompute& r);
    void OfferLedStiles(Recompute& r);
    void AskLedStileArticle(Recompute& r);
    void HandSizesToWardrobe(Recompute& r);
    void KeepNeighboursOffStiles(const Recompute& r);
    void AskShorteningSurcharges(const Recompute& r);
};
