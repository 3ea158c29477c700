// Catalogue values and numbers of the modular hinged-door wardrobe's module layout, article
// number and special width: construction types and programmes the rules are switched by, the
// article-number recipes the catalogue names, finish values, message keys, the top board's slot
// and the dialog page. Each is defined once here.
#pragma once

#include "BrakvelChildSlots.h"
#include "BrakvelModulCodes.h"

#include <string_view>

namespace brakvel_da {

// ---- Sloped ceiling and module layout.
inline constexpr char CT_SCHRA_DT_BB[] = "ct_schra_dt_bb";
inline constexpr char CT_SCHRA_GP[] = "ct_schra_gp";
// The construction types whose modules the wardrobe lays out (and that may be cut or narrowed).
inline constexpr std::string_view CT_MIT_MODULEN[] = {CT_SCHRA_DT, CT_SCHRA_DT_BB, CT_SCHRA_GP,
                                                      CT_SCHRA_DT_ROOF};
// Cabinet forms that cannot stand under a sloped ceiling.
inline constexpr std::string_view CFT_OHNE_DACHSCHRAEGE[] = {"1", "2", "2_BS", "6"};
// The programmes whose roof-cut wardrobes get a top board of their own, and those whose plain
// hinged-door wardrobes are cut along the slope.
inline constexpr std::string_view PROGRAMME_OBERBODEN_ROOF[] = {PROG_VQ10, PROG_RX10, PROG_KZ10,
                                                                PROG_EW10, PROG_TJ10, PROG_VQ50};
inline constexpr std::string_view PROGRAMME_DT_DACHSCHRAEGE[] = {PROG_VQ10, PROG_RX10, PROG_KZ10,
                                                                 PROG_EW10, PROG_TJ10};
// The top board of a roof-cut wardrobe: its slot, assembly name prefix, and the platform's
// double 10646 (50 while the wardrobe is made for the slope, 0 after a plain one was cut).
constexpr AufrufSlot AUFRUF_BG_OBERBODEN_ROOF{61513, 6513};
inline constexpr char BG_OBERBODEN[] = "oberboden";
constexpr long VAR_ZR_ROOF_OBERBODEN_D = 10646;
constexpr double ROOF_OBERBODEN_AKTIV = 50.0;
constexpr double ROOF_OBERBODEN_AUS = 0.0;
// The low point at the back: the only one a wardrobe not made for the slope may have.
constexpr long ROOF_TIEFPUNKT_HINTEN = 4;

// ---- Article number: the programmes of the construction-type recipe that pass the slope side,
// and the two KZ programmes that deliver two finishes in another colour.
inline constexpr std::string_view PROGRAMME_ARTNR_MIT_SEITE[] = {
    PROG_VQ10, PROG_VQ20, PROG_EW10, PROG_EW20, PROG_KZ10,
    PROG_KZ20, PROG_RX10, PROG_RX20, PROG_TJ10, PROG_TJ20};
inline constexpr char PROG_JIPO[] = "JIPO";
// Finish values.
inline constexpr char AUSF_OHNE_AUSFUEHRUNG[] = "ohne_Ausfuehrung";
inline constexpr char AUSF_SPIEGEL[] = "spiegel";
inline constexpr char ANSCHLAG_DOPPELTUER[] = "D";
// The programme table's marker of an article sold only in a colour combination.
inline constexpr char PROGTABLE_VERBAND[] = "verband";
// Recipes of the article-number lookup by key (catalogue switch values).
inline constexpr char REZEPT_FIXVAR1_513VAR1[] = "FixVar1_513Var1";
inline constexpr char REZEPT_521VAR1_ALTERNATIV[] = "521Var1Alternativ";
inline constexpr char REZEPT_530VAR1_513VAR2_545VAR3[] = "530Var1_513Var2_545Var3";
inline constexpr char REZEPT_527VAR1_545VAR2[] = "527Var1_545Var2";
inline constexpr char REZEPT_527VAR1_513VAR2[] = "527Var1_513Var2";
inline constexpr char REZEPT_533VAR2[] = "533Var2";
inline constexpr char REZEPT_513VAR1[] = "513Var1";
inline constexpr char REZEPT_513FAMVAR1[] = "513FamVar1";
inline constexpr char REZEPT_513VAR1_533VAR2[] = "513Var1_533Var2";
inline constexpr char REZEPT_527VAR1[] = "527Var1";
inline constexpr char REZEPT_528_VAR1[] = "528_Var1";
inline constexpr char REZEPT_513VAR1_533VAR2_535VAR3[] = "513Var1_533Var2_535Var3";
inline constexpr char REZEPT_513VAR7_535VAR8[] = "513Var7_535Var8";
// Selector of the alternative Var1 of recipe "521Var1Alternativ".
inline constexpr char SEL_VAR1[] = "Var1";
// Class name, the second selector of the recipe switch.
inline constexpr char SEL_KLASSE_MSCHRANK_PO[] = "C_BRAKVEL_MSCHRANK_PO";
// Front divisions (feature FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S) of the Var7/Var8 recipe.
inline constexpr std::string_view FRONT_SK_KORPUS[] = {"1DT_ko", "2DT_ko"};
inline constexpr std::string_view FRONT_SK_SPIEGEL[] = {"1DT_sp", "2DT_sp"};
inline constexpr std::string_view FRONT_SK_550_551[] = {"3DT", "4DT"};
inline constexpr std::string_view FRONT_SK_NUR_550[] = {"3DT_sp", "4DT_sp", "3DT_k", "4DT_k"};
// Length checks of the ERP number: cut to three characters, or "D" and the rest from the third.
inline constexpr char LAENGE_PRUEFEN_JA[] = "JA";
inline constexpr char LAENGE_PRUEFEN_DS[] = "DS";
inline constexpr char ARTNR_PRAEFIX_DS[] = "D";
// Five-character articles of the TJ programmes beginning with this are ERP numbers already.
inline constexpr char ARTNR_PRAEFIX_99[] = "99";
// Selector of the frame's depth offset.
inline constexpr char SEL_PPRAHMEN[] = "pprahmen";
// Message keys.
inline constexpr char RB_BITTE_SCHRANK_NEU_PLANEN[] = "bitteSchrankNeuPlanen";
inline constexpr char RB_NICHT_IN_DER_FARBKOMBINATION[] = "NichtInDerFarbKombination";

// The planning is open, and the cut and the special width follow it, once the wardrobe has been
// recomputed more often than this in the session.
constexpr long LAUF_GEOEFFNET = 2;

// ---- Special width: the dialog.
inline constexpr char SONDERBREITE_DIALOG_SEITE[] =
    "\\brakvel\\_global\\html\\Sonderbreitenkuerzung_DT.html";
constexpr long SONDERBREITE_DIALOG_MODUS = 10;
// Widths closer than this to the programme's maximum leave no room for a special width (mm).
constexpr double SONDERBREITE_MIN_SPIELRAUM = 0.001;

} // namespace brakvel_da
