// Catalogue values of the parts that hang below a carcass module: the hinged-door front with its
// door-front and drawer-front components and the door accessory, the interior fittings with their
// fitting inserts, and the LED light panel. Their variables and child slots are in
// BrakvelModularNumbers.h, values the family shares in BrakvelModularCodes.h; each value is
// defined once.
#pragma once

#include "BrakvelComponentCodes.h"
#include "BrakvelModularCodes.h"
#include "BrakvelText.h"

#include <string_view>

namespace brakvel_da {

// ---- Hinged-door front.
inline constexpr char CT_BEIMOEBEL[] = "ct_beimoebel";
// Programmes whose fronts are sliding fronts: their front finish is the sliding front's.
inline constexpr std::string_view PROGRAMME_SCHIEBEFRONT[] = {PROG_VQ30, PROG_EW30, PROG_KZ30,
                                                              PROG_RX30, PROG_TJ30, PROG_HB30};
// The front widths of the two-finish programmes TJ10 and TJ20 (the wardrobe's feature).
inline constexpr std::string_view FRONT_SK_BREITE_SP_DT[] = {"1DT_sp", "2DT_sp"};
inline constexpr std::string_view FRONT_SK_BREITE_ZWEI_AUSF[] = {"3DT", "4DT"};
inline constexpr std::string_view FRONT_SK_BREITE_EINE_AUSF[] = {"3DT_sp", "4DT_sp", "3DT_k",
                                                                 "4DT_k"};
// Programmes whose fronts keep no finish family of their own (HAPX too, outside its
// companion furniture).
inline constexpr std::string_view PROGRAMME_OHNE_TUER_AUSF[] = {PROG_GOFT, "BLIQ"};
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

// ---- Fitting insert in a module.
inline constexpr char TABELLE_STS_BREITE[] = "sts_breite";
// This type stands high in a module only as a two-sided insert.
inline constexpr char FI_TYP_HOCH_NUR_LIRE[] = "054";
inline constexpr double FI_HOCH_AB = 200.0;
inline constexpr char RB_IM_MODUL_NICHT_MOEGLICH[] = "ImModulNichtMoeglich";
inline constexpr char RB_IM_MODUL_NICHT_MOEGLICH_104[] = "ImModulNichtMoeglich104";
// Rotatable inserts take their left form in these wardrobes.
inline constexpr std::string_view CT_FI_DREHBAR_LINKS[] = {"ct_schra_bb_schraeg_li",
                                                           "ct_schra_abschluss_li"};
inline constexpr long TYPGRUPPE_FI_DREHBAR_LINKS_1 = 471;
inline constexpr long TYPGRUPPE_FI_DREHBAR_LINKS_2 = 417;
inline constexpr char FI_SUFFIX_LI[] = "_li";
inline constexpr char FI_SUFFIX_RE[] = "_re";
// A master insert further right than this (mm) takes the right variant.
inline constexpr double FI_SCHRANK_RECHTS_AB_X = 1.0;
// Drawer inserts, covered by a plate unless another insert stands on them.
inline constexpr std::string_view FI_SCHUBKASTEN_EINSATZ[] = {
    "062", "067", "895", "889", "Z889", "890", "891", "892", "Z890",
    "994", "995", "060", "061", "068",  "069", "008", "009", "010",
    "402", "403", "071", "070", "073",  "072", "X32", "X22", "X29"};
inline constexpr char FI_MIT_DECKPLATTE[] = "mit_dpl";
inline constexpr char FI_OHNE_DECKPLATTE[] = "ohne_dpl";
// The top face of an insert, for what stands on it.
inline constexpr long FI_RECHTECK_MODUS = 7;
// Shelves whose right form stands in a wardrobe deeper than its construction form.
inline constexpr std::string_view FI_BODEN_RECHTS_WENN_TIEF[] = {"290", "Z290", "x19",
                                                                 "eboden_abs"};
// A shelf (height above 18 and below 23 mm) exactly 540 mm deep is made 25 mm shallower and
// stands 25 mm further back.
inline constexpr double FI_BODEN_HOEHE_UEBER = 18.0;
inline constexpr double FI_BODEN_HOEHE_UNTER = 23.0;
inline constexpr double FI_BODEN_TIEFE_ANPASSEN = 540.0;
inline constexpr double FI_BODEN_TIEFE_ANGEPASST = 515.0;
inline constexpr double FI_BODEN_VERSATZ = 25.0;
inline constexpr char FI_INNEN_BE[] = "innenausstattung_be";
inline constexpr char FI_CODE_EBODEN_BE[] = "036";
inline constexpr char FI_PRAEFIX_EBODEN_BE[] = "eboden_be_";
// Extra shelves closer than this (mm) to their standard size need no shortening.
inline constexpr double FI_KUERZUNG_TOLERANZ = 2.0;
inline constexpr double FI_MS_SONDE = 10.0; // reach of the middle-side probes
inline constexpr char RB_INNEN_ZUB_AN_MS_NEIN[] = "InnenZubAnMsNein";
// Laundry shelves higher than this (mm) must stand on the plinth board.
inline constexpr double FI_WAESCHEBODEN_AB_HOEHE = 1300.0;
inline constexpr double FI_WAESCHEBODEN_SOCKEL = 80.0;
inline constexpr char RB_WAESCHEBODEN_NUR_AUF_SOCKELBODEN[] = "WaescheBodenNurAufSockelboden";
// Inserts higher than this (mm) meet an interior mirror on the door.
inline constexpr double FI_SPIEGEL_AB_HOEHE = 32.0;
inline constexpr char RB_FI_SPIEGEL[] = "redbox"; // the catalogue's key for this conflict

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
