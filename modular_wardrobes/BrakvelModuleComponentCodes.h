// Numbers and catalogue values of the parts that hang below a carcass module: the hinged-door
// front with its door-front and drawer-front components and the door accessory, the interior
// fittings with their fitting inserts, and the LED light panel. Values shared with the carcass
// module come from BrakvelModulCodes.h; each value is defined once.
#pragma once

#include "BrakvelComponentCodes.h"
#include "BrakvelModulCodes.h"
#include "BrakvelNumbers.h"
#include "BrakvelText.h"

#include <string_view>

// ---- Variables and keys.
constexpr long VAR_BRAKVEL_TUER_AUSF_S = 8300841;         // front finish family, on the front
constexpr long VAR_BRAKVEL_AUSF515_FAMILIE_S = 8300888;   // on the wardrobe
constexpr long KEY_BRAKVEL_FRONT_TYP_QUELLE = 8300879;    // a part below a leaf naming its type
constexpr long VAR_BRAKVEL_FRONT_TYP_S = 8300880;         // the front type that part names
constexpr long VAR_BRAKVEL_INNEN_HOEHE_D = 8300891;       // interior height
constexpr long VAR_BRAKVEL_SCHRANK_OFFSET_DZ_D = 8300843; // interior offset under a back roof
constexpr long VAR_BRAKVEL_INNEN_ROOF_HOEHE_D = 8300788;  // last height under the ceiling
constexpr long VAR_BRAKVEL_SCHRANK_HOEHE_S = 8300850;     // height class, on the wardrobe
constexpr long VAR_BRAKVEL_FI_SEITE_S = 8300849;          // side of a fitting insert
constexpr long VAR_BRAKVEL_LED_LICHTBLENDE_S = 8300846;   // LED panel option

// ---- Child slots.
constexpr AufrufSlot AUFRUF_TUER_ZUBEHOER{99, 2}; // the door accessory variant
constexpr AufrufSlot AUFRUF_POS_KUERZUNG_TUER_LI{1301, 0};
constexpr AufrufSlot AUFRUF_POS_KUERZUNG_TUER_RE{1302, 0};

namespace brakvel_da {

// ---- Hinged-door front.
inline constexpr char CT_BEIMOEBEL[] = "ct_beimoebel";
// Programmes whose fronts are sliding fronts: their front finish is the sliding front's.
inline constexpr std::string_view PROGRAMME_SCHIEBEFRONT[] = {PROG_VQ30, PROG_EW30, PROG_KZ30,
                                                              PROG_RX30, PROG_TJ30, PROG_HB30};
// The wardrobe's Var3 of a sliding front of finish 537.
inline constexpr char VAR3_DT_STS_537[] = "dt_sts_537";
// The front widths of the two-finish programmes TJ10 and TJ20 (the wardrobe's feature).
inline constexpr std::string_view FRONT_SK_BREITE_SP_DT[] = {"1DT_sp", "2DT_sp"};
inline constexpr std::string_view FRONT_SK_BREITE_ZWEI_AUSF[] = {"3DT", "4DT"};
inline constexpr std::string_view FRONT_SK_BREITE_EINE_AUSF[] = {"3DT_sp", "4DT_sp", "3DT_k",
                                                                 "4DT_k"};
inline constexpr char PROG_MAFU[] = "MAFU"; // no front finish key
// Programmes whose fronts keep no finish family of their own (HAPX too, outside its
// companion furniture).
inline constexpr std::string_view PROGRAMME_OHNE_TUER_AUSF[] = {"GOFT", "BLIQ"};
// Fronts higher than this (mm) shift their handles by the catalogue's H2 offset.
inline constexpr double FRONT_GRIFF_H2_AB = 2230.0;
inline constexpr char FRONT_HOEHE_H2[] = "H2";
// An alternative drawer-front call ending so has its drawer fronts without handle bar.
inline constexpr char FRONT_SK_ALTERNATIV_OHNE_GRIFF[] = "_K";
inline constexpr char FRONT_SK_SUFFIX_OHNE_GRIFF[] = "ko";
// Element construction types that take the alternative drawer-front call.
inline constexpr std::string_view CT_FRONT_SK_ALTERNATIV[] = {CT_SCHRA_GA_2DT, CT_SCHRA_GA_1DT,
                                                              CT_SCHRA_GA_FT};
// Construction types whose fronts take their door data from the assembly.
inline constexpr std::string_view CT_TUERDATEN[] = {CT_SCHRA_DT, CT_SCHRA_DT_ROOF, CT_SCHRA_FUNK};
inline constexpr char ANSCHLAG_DOPPELTUER[] = "D";
// The catalogue's front type when the wardrobe names none.
inline constexpr char FRONT_TYP_OHNE[] = "x";
// A leaf width from the assembly data counts from this width (mm) on.
inline constexpr double TUER_BREITE_GUELTIG_AB = 1.0;
// Heights closer than this (mm) to the standard height need no shortening.
inline constexpr double KUERZUNG_HOEHE_TOLERANZ = 2.0;

// ---- Door-front component and its accessory.
inline constexpr long TUER_LINKS = 1; // leaf numbers of a double door
inline constexpr long TUER_RECHTS = 2;
inline constexpr long TUER_OHNE_ZUBEHOER_1 = 11; // leaves that offer no accessory
inline constexpr long TUER_OHNE_ZUBEHOER_2 = 21;
inline constexpr char VAR4_ROOF[] = "roof"; // a wardrobe made for the roof: no width options
// Leaves narrower than this (mm) take no accessory but this one.
inline constexpr double TUER_ZUBEHOER_AB_BREITE = 400.0;
inline constexpr char TUER_ZUBEHOER_SCHMAL[] = "042";
// The reference width of a hinged-door element's leaf: standard width plus the overhang, for a
// double door less the gap, halved.
inline constexpr double TUER_UEBERSTAND = 9.0;
inline constexpr double TUER_FUGE = 4.0;
// Leaf widths closer than this (mm) to the nominal width need no shortening.
inline constexpr double KUERZUNG_BREITE_TOLERANZ = 3.0;
// The module's door-shortening lock: 3 locks every leaf, 1 the left, 2 the right.
inline constexpr long TUER_SPERRE_ALLE = 3;
inline constexpr long TUER_SPERRE_LINKS = 1;
inline constexpr long TUER_SPERRE_RECHTS = 2;
inline constexpr char RB_NICHT_HINTER_TUER_PLANBAR[] = "NichtHinterTuerPlanbar";

// ---- Interior fittings.
inline constexpr char TABELLE_SCHRANK_HOEHE[] = "SchrankHoehe";
inline constexpr std::string_view INNENAUSSTATTUNG_JE_BREITE[] = {
    "innenausstattung", "innenausstattung_be", "innenausstattung_ae", "innenausstattung_bb",
    "innenausstattung_abs"};
inline constexpr char TABELLE_SUFFIX_TIEFE[] = "_dy";
inline constexpr char TABELLE_OFFSET_SCHRANK_DZ[] = "offset_schrank_dz";
// What the interior leaves free under a roof low at the side: the top board, the cornice
// space and a clearance (mm), besides the roof distance of the catalogue.
inline constexpr double INNEN_ROOF_OBERBODEN = 79.0;
inline constexpr double INNEN_ROOF_KRANZ = 38.0;
inline constexpr double INNEN_ROOF_ABSTAND = 50.0;
// An interior standing higher than this (mm) stands on a plinth: its back panel is measured
// less the plinth.
inline constexpr double INNEN_SOCKEL_AB = 100.0;
inline constexpr double INNEN_SOCKEL_HOEHE = 79.0;
inline constexpr char FITTING_DS_SUFFIX[] = "_DS";
inline constexpr char LOG_FITTING_SLIDE[] = "Hallo_Welt";

// ---- LED light panel.
inline constexpr char TABELLE_LED_LICHTBLENDE[] = "led_lichtblende";
inline constexpr char TABELLE_SUFFIX_GLAS[] = "_glas";
inline constexpr char ZR_CFT_OHNE_PICK[] = "2";
inline constexpr long LED_STS_MODUL_ANZAHL = 3;
inline constexpr long LED_STS_MODUL_INDEX = 2;
inline constexpr long LED_STS_FRONT_ANZAHL = 2;
inline constexpr double LED_SPIEGEL_SONDE_HOEHE = 80.0;
inline constexpr char RB_EBODEN_LED_NICHT_EINSETZBAR[] = "EbodenLedNichtEinsetzbar";
inline constexpr char RB_NICHT_MIT_INNENSPIEGEL[] = "NichtInVerbindungMitInnenspiegel";
// Codes of the interior mirrors a door fitting insert can be.
inline constexpr std::string_view INNENSPIEGEL_CODES[] = {"Z080", "X42", "X53", "401", "080",
                                                          "082",  "046", "047", "804", "079"};

} // namespace brakvel_da
