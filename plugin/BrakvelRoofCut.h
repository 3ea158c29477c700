// The cut of a wardrobe under a sloped ceiling, shared by every object that is tested against
// the room's roofs: the roof test and the data of the roof it meets, the cut height for a roof
// whose low point lies at the back (bit 4), the wardrobe row's range-in group with the top-board
// roof parameters, the rounding to the carcass raster with the roof-code position, and the
// refusal test of objects that may not stand under a sloped ceiling at all.
//
// A caller runs the steps in this order and keeps its own rules for the low-point bits between
// them:
//
//     RoofTest roof = TestRoof(obj);                      // always
//     double cut = obj.GetDimZ();
//     if (roof.hit) {
//         ... per low-point bit: CutForBackLowPoint(obj, roof, depth, height, cut) ...
//         JoinRoofRow(obj, "C_X::Run", __LINE__);
//     }
//     cut = RoundCutAndCode(obj, programme, width, depth, cut, carcassFinish);  // always
#pragma once

#include "BrakvelRoofHeight.h"

#include <string>

class CPO_ZR;

namespace brakvel_da {

// The probe line reaches this far (mm) beyond both sides of the top.
inline constexpr double DACH_SONDE_UEBERSTAND = 19.0;
// The depth (mm) over which a back low point cuts into the top, in both cut formulas.
inline constexpr double DACH_SCHNITT_TIEFE = 110.0;
// Cut heights are carcass heights: whole multiples of this raster (mm), rounded down.
inline constexpr double DACH_KORPUS_RASTER = 16.0;
// Tolerances (mm, x and y) of the range-in group a roof-cut wardrobe joins.
inline constexpr double DACH_RANGEIN_TOLERANZ = 0.1;
// The two parameters of the top boards over a roof-cut row.
inline constexpr double DACH_OBODEN_PARAM_1 = 15.0;
inline constexpr double DACH_OBODEN_PARAM_2 = 15.1;
// Mode of the range-in member list the roof parameters are set over.
inline constexpr long DACH_RANGEIN_LISTENMODUS = 2;
// Arguments of the roof test of the controller.
inline constexpr long DACH_TEST_MODUS = 7;

// Message keys.
inline constexpr char RB_DACHSCHRAEGE_NICHT_MOEGLICH[] = "DachschraegeNichtMoeglich";
inline constexpr char RB_KEINE_DACHSCHRAEGE_MOEGLICH[] = "KeineDachschraegeMoeglich";

// What the roof test found.
struct RoofTest {
    bool hit = false;
    double distance = 0.0; // the smaller of the object's two roof distances
    long type = 0;         // roof type of the roof met
    long low = 0;          // its low-point bits (1, 2, 4, 8)
    double l1 = 0.0, l2 = 0.0, l3 = 0.0, l4 = 0.0;

    bool HasLowPoint(long bit) const { return (low & bit) != 0; }
};

// The roof test and the roof data. Probes the top of obj, reaching DACH_SONDE_UEBERSTAND beyond
// both sides, with the smaller roof distance; adds KEY_ZR_ROOF_OBJEKT; removes the roof type,
// low-point type and KEY_BRAKVEL_ROOF_SCHRAEG of an earlier test. On a hit it writes the roof
// type and low-point type, and the hinge "R" (low-point type exactly 8) or "L" (exactly 2).
RoofTest TestRoof(CPO_ZR& obj);

// How a roof of a type other than 1 whose cut width comes out not finite (a flat or upright
// angle) is taken: refused like any other unusable cut, or as a roof that stays clear of the
// back edge (no cut, but the key, so the top is made for the roof).
enum class NoCutWidth { Refuse, StaysClear };

// The cut for a low point at the back (bit 4) on an object of that depth and height: lowers
// cut and adds KEY_BRAKVEL_ROOF_SCHRAEG. When the roof lengths make no usable cut height (not
// finite, or not above 0: a flat or upright angle, a roof below the object) the object is not
// cut: cut and the key stay as they were and the result is false; the caller posts its refusal.
// With NoCutWidth::StaysClear a width that is not finite counts as not above 0 instead.
bool CutForBackLowPoint(CPO_ZR& obj, const RoofTest& roof, double depth, double height, double& cut,
                        NoCutWidth noWidth = NoCutWidth::Refuse);

// Fills roof with the data of the roof the last roof test met (the controller's current roof):
// its type, low-point bits and the four lengths. For objects that ask a roof test of their own.
void ReadCurrentRoof(RoofTest& roof);

// The range-in id of a wardrobe row of obj's manufacturer (global VAR_ZR_HERSTELLER_S).
std::string RoofRangeInId(CPO_ZR& obj);

// After a hit: registers obj's range-in id under its head-data GUID, puts obj into its row's
// range-in group and sets the top-board roof parameters over the members of the group. caller
// and line name the calling recompute (its source line) for the row tools.
void JoinRoofRow(CPO_ZR& obj, const char* caller, long line);

// The three steps of JoinRoofRow, for a caller whose two row-tool calls each carry the source
// line they stand on: registers obj's range-in id under its head-data GUID and returns it; puts
// obj into its row's range-in group; sets the top-board roof parameters over the group's members.
std::string RegisterRoofRangeIn(CPO_ZR& obj);
void EnterRoofRangeIn(CPO_ZR& obj, const std::string& id, const char* caller, long line);
void SetRoofParamsOverRow(CPO_ZR& obj, const std::string& id, const char* caller, long line);

// The roof code of a cut object by programme and width: "D01".."D04" for VQ50, "D51".."D54" for
// the single-door programmes, empty for any other programme.
std::string RoofCode(const std::string& programme, double width);

// Rounds the cut height to 1 mm; when obj carries KEY_BRAKVEL_ROOF_SCHRAEG, rounds it down to
// the carcass raster, asks for the roof-code position AUFRUF_POS_HOEHE (carcass finish followed
// by the roof code, quantity 1, kind 1) and records the cut height. Returns the cut height.
double RoundCutAndCode(CPO_ZR& obj, const std::string& programme, double width, double depth,
                       double cut, const std::string& carcassFinish);

// The refusal test of objects that may not be cut: true when a sloped ceiling reaches obj from
// the side or the back; obj then carries RB_KEINE_DACHSCHRAEGE_MOEGLICH.
bool RefuseUnderRoof(CPO_ZR& obj);

} // namespace brakvel_da
