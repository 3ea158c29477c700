// Cornice object built by the host from a merged line of a wardrobe row; it places the
// cornice light segments and cornice assemblies.
//
// The host hands it the merged line (start and end point, profile depth and height, the owning
// wardrobe's GUID) in its host variables and the stretch of every contributing wardrobe in the
// owner table. Its coordinates are world coordinates, so its children stand in the room.
#pragma once

#include "C_BRAKVEL_CL.h"

struct ChildSlot;
struct CZrPoint;

class C_BRAKVEL_SCHRA_GENKRANZ : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_SCHRA_GENKRANZ();

    // Walks the wardrobes' stretches along the line: a light segment per stretch when the
    // cornice shows its lights, and an assembly wherever a piece has to end.
    void Run() override;
    // View 50: the cornice's height mark at its start; view 10: its length as a dimension in
    // front of it; other views: the platform's print.
    long EvaluateData4Print(CZrExportViewData& view, double m[4][4]) override;
    // The host's query of objects made from generated lines answers 1.
    long GetStatus(long status) override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    bool ReadOwner(Recompute& r);
    void ShowLightsOnWardrobe(Recompute& r);
    CPO_ZR* PlaceProfilePart(const Recompute& r, const ChildSlot& slot, long classId, double length,
                             const CZrPoint& start);
    void WalkStretches(Recompute& r);
    void PlaceLightSegment(Recompute& r, long i, double length);
    void ClosePiece(Recompute& r, long i, CPO_ZR& wardrobe);
};
