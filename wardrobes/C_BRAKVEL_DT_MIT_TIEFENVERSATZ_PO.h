// Hinged-door element placed with a depth offset: one carcass assembly, an optional
// passe-partout frame with its article, three colours handed to the catalogue and an article
// number from the programme table; placed by the programme's align table.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void ReadFinishes(Recompute& r);
    void ReadElement(Recompute& r);
    void ProbeSides(Recompute& r);
    void BuildFrame(const Recompute& r);
    void HandColoursToCatalogue(const Recompute& r);
    void FindArticle(Recompute& r);
};
