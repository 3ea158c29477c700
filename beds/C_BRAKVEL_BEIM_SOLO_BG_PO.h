// Console assembly: a companion piece (night console, chest, dressing table) the catalogue
// builds as one assembly, lifted onto a plinth with feet where the catalogue says so, with a
// cover-plate generated line over its top and its light positions.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_SOLO_BG_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_SOLO_BG_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void StandOnPlinth(Recompute& r);
    void ReadFinishes(Recompute& r);
    void SetPropertyKeys(const Recompute& r);
    void CheckDeliverability(const Recompute& r);
    void WriteAssemblyFinishes(const Recompute& r);
    void KeepPlinthHeightsOfDressingTableOnly();
    void BuildMainAssembly(Recompute& r);
    void BuildFeet(const Recompute& r);
    void AddCoverPlateLine(const Recompute& r);
    void WriteArticle(const Recompute& r);
    void CheckNeighbourBeds(const Recompute& r);
    void CheckRunnersAndHandleStrip(const Recompute& r);
    void BuildLights(const Recompute& r);
};
