// Rules the bed classes share: the finish and property keys of a bed, the children they ask for
// (assembly calls and article positions with the bed's sizes), the under-bed box name and its
// socket offset, the head-part upholstery, and the head, side and foot calls.
#pragma once

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelFinish.h"

#include <optional>
#include <string>

class CPO_ZR;
class C_BRAKVEL_MASTERPO;

namespace brakvel_da::beds {

// ---- Sizes that decide a bed's parts (mm).
inline constexpr double BREITE_DOPPELBETT = 1399.0;         // above: a double bed
inline constexpr double BREITE_BETTHOLM = 1400.0;           // above: the bed rail of a modular bed
inline constexpr double BREITE_BETTKASTEN_SOLO_BG = 1400.0; // from here: box offer, solo range
inline constexpr double BETTSEITE_OK_HOCH = 430.0;          // a side edge above this is a high bed
inline constexpr double BETTKASTEN_TIEFE_ABZUG = 40.0;      // box depth = bed depth - head - this
inline constexpr double BB_BETTSEITE_BETTKASTEN_ABZUG = 107.0; // BB side over a low box
inline constexpr double SCHUBKASTEN_BREITE_TEILUNG = 1300.0;   // halves below, across above

// ---- Catalogue names the bed classes build from.
inline constexpr char BETTKASTEN_SUFFIX_HOCH[] = "_53";
inline constexpr char BETTKASTEN_SUFFIX_NIEDRIG[] = "_43";
inline constexpr char RAHMEN_SUFFIX_EINZEL[] = "_1";
inline constexpr char RAHMEN_SUFFIX_DOPPEL[] = "_2";
inline constexpr char POLSTER_KOPF_EINZEL[] = "_1polster";
inline constexpr char POLSTER_KOPF_DOPPEL[] = "_2polster";
inline constexpr char POLSTER_TABELLE[] = "kopfteil_polster";
inline constexpr char POLSTER_2[] = "polster2"; // the second upholstery: table and head + "2"
inline constexpr char OPTIONALES_POLSTER_TABELLE[] = "Bett_Optionales_Polster";
inline constexpr char BG_BETTHOLM[] = "bett_bettholm";
inline constexpr char BETTUNTERBAUKASTEN[] = "bett_unterbaukasten";
inline constexpr char BETTSCHUBKASTEN[] = "bettschubkasten";
inline constexpr char FUSS_QUERSOCKEL[] = "quersockel"; // a foot kind
inline constexpr char MARKER_LI[] = "L";                // the places of a container's drawers
inline constexpr char MARKER_RE[] = "R";
inline constexpr char MARKER_LIRE[] = "LR";
inline constexpr char LED_KOPFTEILBEL_TABELLE[] = "led_kopfteilbel";

// ---- Message keys the bed classes post.
inline constexpr char MSG_BETT_UNTERBAU_NICHT_MOEGLICH[] = "BettUnterbauNichtMoeglich";
inline constexpr char MSG_BETT_SK_NICHT_IN_AUSF_LIEFERBAR[] = "BettSKNichtInAusfuehrungLieferbar";
inline constexpr char MSG_FUSSTEIL_NICHT_MIT_BETT_SK[] = "BelSetFussTeilNichtMitBettSk";

// When the programme sets property keys through the article's finish bits: the keys of the
// article (when the catalogue gives it a finish-bit string), and true. False otherwise, so the
// caller sets its own finish keys.
bool SetKeysViaFinishBits(CPO_ZR& bed, const std::string& manufacturer,
                          const std::string& programme, const std::string& article);

// The socket offset the box of construction type ct asks for, as the bed's feature.
void SetPlinthOffset(CPO_ZR& bed, const std::string& ct, const std::string& box);

// The range-table article of a box table name for the box under the bed: boxWidth wide, as deep
// as the bed less the head part and the fixed allowance.
std::string BoxArticle(CPO_ZR& bed, const std::string& name, double boxWidth);

// Values of a modular bed (both forms) as its recompute reads them.
struct ModularBed {
    std::string manufacturer, programme;
    std::string article;
    std::string carcassFinish;
    std::string finish534;
    std::string frame, option1, upholstery, box, option2;
    std::string ct;                // construction type
    std::string head, sides, foot; // head, side and foot assemblies
    double sideEdge = 0.0;         // side edge height
};

// The base recompute of a bed: the planning object's, then both plinth heights 0 (a bed
// stands on its own feet).
void RunBedBase(C_BRAKVEL_MASTERPO& bed);

// The start of a modular bed's recompute: its finish keys (the property keys of the article, or
// the carcass finish key when the key bits ask for it), the base recompute, then its choices and
// parts as they stand after it.
void BeginModularBed(C_BRAKVEL_MASTERPO& bed, ModularBed& v);

// The frame call of a modular bed when a frame is chosen: "_2" above the double-bed width, else
// "_1". False when the controller gives no call.
bool BuildModularBedFrame(CPO_ZR& bed, const ModularBed& v);
// The box table name of a modular bed: box + "_53" or "_43" by the edge height; in GY34 with a
// foot type, box + "_" + foot type.
std::string ModularBedBoxName(CPO_ZR& bed, const ModularBed& v);
// The box children (assembly named box, position) of a found article, else the message. False
// when the controller gives no assembly call.
bool BuildBoxChildren(CPO_ZR& bed, const std::string& box, const std::string& article,
                      const std::string& carcassFinish, std::optional<long> kind);

// An option: its assembly call and position when chosen. False when the controller gives no
// assembly call.
bool BuildOption(CPO_ZR& bed, const std::string& option, ChildSlot call, ChildSlot position,
                 const std::string& carcassFinish);

// Options 1 (offered on a high bed) and 2 of a modular bed; false when the controller gives no
// call for one.
bool BuildModularBedOptions(CPO_ZR& bed, const ModularBed& v);

// The head-part upholstery of a modular bed: the upholstery position, and the head assembly
// name with its upholstery suffix (returned; the head itself when no upholstery is chosen).
std::string BuildHeadUpholstery(CPO_ZR& bed, const ModularBed& v);

// The head, side and foot calls (each when named), the bed rail of a wide bed and the ERP
// article number.
void BuildHeadSidesAndFoot(CPO_ZR& bed, const ModularBed& v, const std::string& head);

} // namespace brakvel_da::beds
