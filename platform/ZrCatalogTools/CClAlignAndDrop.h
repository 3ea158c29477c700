// Placement of dropped objects: the master placement at the drop matrix, the align-table
// placement relative to the hit object, and the row placement of wardrobes. Every call is
// recorded and can be scripted by tests.
#pragma once

#include <string>

class CPO_ZR;

class CClAlignAndDrop {
public:
    // Places obj at the drop matrix m (world): position and z rotation from parent_world^-1 m.
    bool SetAlignByDrop_Masterpo(CPO_ZR* obj, long mode, double m[4][4]);
    // The hit object of the current drop, null when none.
    CPO_ZR* SetAlignByDrop_GetCurrentHitPo(CPO_ZR* obj);
};

CClAlignAndDrop* GetClAlignAndDrop();

namespace platform {
// Sets obj's world placement to m (position and z rotation), relative to its parent.
void PlaceAtWorldMatrix(CPO_ZR* obj, const double m[4][4]);
} // namespace platform
