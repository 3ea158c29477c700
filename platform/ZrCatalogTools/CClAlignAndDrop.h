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
    // Needs a hit object and a row of the align table (catalogue align_table, name = programme
    // + "-align") for obj's article (local 10501, or "" = any) and the hit's class id (or 0 =
    // any): obj's world placement := hit world x T(dx, dy, dz) x Rz(rz), true. Where several
    // rows fit, the most specific wins (article before hit class), then stored order. No hit,
    // table or row: false, obj unchanged. alignMode (11 standard, 12 BB bed) is recorded.
    bool SetAlignByDropWithPositionFromAlignTable(CPO_ZR* obj, long mode, double m[4][4],
                                                  long alignMode, const std::string& table,
                                                  const std::string&, const std::string&, long,
                                                  long);
    // Row placement. With a hit object obj takes the hit's world rotation and stands flush
    // beside it, backs aligned, on the hit's floor: drop side (global temporary long 50) 8 puts
    // obj's P3 on the hit's P4 (obj left of the hit), any other side (4, 0) puts obj's P4 on
    // the hit's P3 (obj right of it). Without a hit obj is placed at the drop matrix m as
    // SetAlignByDrop_Masterpo does. Either way obj is registered in the range-in list
    // "GA_RANGEIN_ID_" + upper-cased manufacturer (global 10499) with RANGEIN_ZR_TOLERANZ, and
    // the result is true (false for a null obj, or by script). The side thicknesses are
    // recorded only: the caller corrects sideways itself.
    bool GA_SetAlignByDrop(CPO_ZR* obj, long mode, double m[4][4], double outer, double middle,
                           const std::string& gaTyp);
};

CClAlignAndDrop* GetClAlignAndDrop();
