// Catalogue values only the modular hinged-door wardrobe reads or writes: the construction types,
// programmes and assembly names it compares with or builds, its module layout, article-number
// recipes and special width, its message keys and directory texts. Its variables and child slots
// are in BrakvelModularNumbers.h; values other classes share come from plugin/ and
// BrakvelModularCodes.h; each is defined once.
#pragma once

#include "BrakvelComponentCodes.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelModularCodes.h"

#include <string_view>

namespace brakvel_da {

// ---- Construction types and cabinet forms.
inline constexpr char CT_SCHRA_ECKE90[] = "ct_schra_ecke90";
inline constexpr char CT_SCHRA_ABSCHLUSS[] = "ct_schra_abschluss";
inline constexpr char CT_SCHRA_ABSCHLUSS_LI[] = "ct_schra_abschluss_li";
inline constexpr char CT_SCHRA_ABSCHLUSS_RE[] = "ct_schra_abschluss_re";
inline constexpr char CT_SCHRA_TV[] = "ct_schra_tv";
inline constexpr char CT_SCHRA_BB_SCHRAEG_LI[] = "ct_schra_bb_schraeg_li";
inline constexpr char CT_SCHRA_BB_SCHRAEG_RE[] = "ct_schra_bb_schraeg_re";
inline constexpr char CT_SCHRA_DT_BB[] = "ct_schra_dt_bb";
inline constexpr char CT_SCHRA_BB[] = "ct_schra_bb";

// The construction types with a main assembly of their own.
inline constexpr std::string_view CT_MIT_SONDER_BG[] = {
    CT_SCHRA_ECKE,         CT_SCHRA_ECKE90, CT_SCHRA_ABSCHLUSS,     CT_SCHRA_ABSCHLUSS_LI,
    CT_SCHRA_ABSCHLUSS_RE, CT_SCHRA_TV,     CT_SCHRA_BB_SCHRAEG_LI, CT_SCHRA_BB_SCHRAEG_RE,
    CT_SCHRA_DT_BB,        CT_SCHRA_BB,     CT_SCHRA_REGAL};
inline constexpr std::string_view CT_ABSCHLUSS[] = {CT_SCHRA_ABSCHLUSS, CT_SCHRA_ABSCHLUSS_LI,
                                                    CT_SCHRA_ABSCHLUSS_RE};
// The hinged-door types that get side assemblies of their own.
inline constexpr std::string_view CT_MIT_SEITEN[] = {CT_SCHRA_DT, CT_SCHRA_DT_ROOF, CT_SCHRA_GP};

// ---- Programmes.
inline constexpr char PROG_KUVR[] = "KUVR";
inline constexpr char PROG_UZMI[] = "UZMI";
inline constexpr std::string_view PROGRAMME_STS_FRONT[] = {PROG_VQ30, PROG_KZ30, PROG_TJ30};
// Programmes that add the key of finish 546 in the own property-key mode.
inline constexpr std::string_view PROGRAMME_KEY_546[] = {
    PROG_BOY2, PROG_GARV, PROG_VQ10, PROG_VQ20, PROG_TJ10, PROG_TJ20, PROG_VQ50,
    PROG_RX10, PROG_RX20, PROG_EW10, PROG_EW20, PROG_KZ10, PROG_KZ20};
// Programmes whose end-side surcharge goes by the end-side finish (the first list) and by the
// construction type (the second).
inline constexpr std::string_view PROGRAMME_ABSCHLUSSSEITE_AUSF[] = {
    PROG_UZMI, PROG_VQ10, PROG_VQ20, PROG_EW10, PROG_EW20, PROG_KZ10,
    PROG_KZ20, PROG_RX10, PROG_RX20, PROG_TJ10, PROG_TJ20};
inline constexpr std::string_view PROGRAMME_ABSCHLUSSSEITE_CT[] = {
    PROG_VQ10, PROG_VQ20, PROG_EW10, PROG_EW20, PROG_KZ10, PROG_KZ20,
    PROG_RX10, PROG_RX20, PROG_7748, PROG_TJ10, PROG_TJ20};
// Programmes with the cornice generated lines of the row.
inline constexpr std::string_view PROGRAMME_MSCHRANK_GENKRANZ[] = {
    PROG_BOY2, PROG_GARV, PROG_VQ10, PROG_VQ20, PROG_VQ50, PROG_TJ10, PROG_TJ20,
    PROG_RX10, PROG_RX20, PROG_EW10, PROG_EW20, PROG_KZ10, PROG_KZ20};
// Programmes whose frame table and LED count follow VAR3.
inline constexpr std::string_view PROGRAMME_PP_VAR3[] = {
    PROG_VQ10, PROG_VQ20, PROG_EW10, PROG_EW20, PROG_HB10, PROG_HB20,
    PROG_KZ10, PROG_KZ20, PROG_RX10, PROG_RX20, PROG_TJ10, PROG_TJ20};
inline constexpr std::string_view PROGRAMME_KRANZ_LED_VAR3[] = {
    PROG_VQ10, PROG_VQ20, PROG_EW10, PROG_EW20, PROG_KZ10, PROG_KZ20, PROG_RX10,
    PROG_RX20, PROG_HB10, PROG_HB20, PROG_PIWE, "TAXO",    PROG_TJ10, PROG_TJ20};
// Programmes that may stand a passe-partout frame beside a neighbour.
inline constexpr std::string_view PROGRAMME_PP_NEBEN_NACHBAR[] = {PROG_KUVR, PROG_CUVB};

// ---- Values the wardrobe compares with.
inline constexpr char VAR1_NES[] = "NES";
inline constexpr std::string_view KORPUS_HINWEIS_10010[] = {"724", "725"};
inline constexpr char HINWEIS_KORPUS_NES[] = "10010";
inline constexpr char VAR2_DESIGN[] = "design";
inline constexpr char VAR1_BB[] = "BB";
inline constexpr char VAR1_BBE[] = "BBE";
inline constexpr char VAR1_BELEUCHTUNGSBLENDE[] = "beleuchtungsblende";
inline constexpr char VAR4_2DT_ECHTHOLZ[] = "2dt_echtholz";
inline constexpr char LED_HOLZTUER_ECHTHOLZ[] = "104";
inline constexpr char DESIGN_FRONT_HOCH[] = "096";
inline constexpr char HOEHE_KUERZUNG_HK4[] = "HK4";
inline constexpr char SEL_ABSCHLUSS_FRONT[] = "AbschlussschrankFrontAusf";
inline constexpr long TG_KEIN_WEITERBAU_LI[] = {77, 99};
inline constexpr long TG_KEIN_WEITERBAU_RE[] = {88, 99};
// Shelf assemblies that offer shelf lighting.
inline constexpr std::string_view BG_REGALELEMENT_BEL[] = {"regalelement_glas", "regalelement_8mm"};
// Cornices of the bed bridge and of programme "GY34".
inline constexpr char KRANZ_BB_LI[] = "kranz_bb_li";
inline constexpr char KRANZ_BB_RE[] = "kranz_bb_re";
inline constexpr char KRANZ_BB[] = "kranz_bb";
inline constexpr char KRANZ_DT[] = "kranz_dt";
inline constexpr char INNENAUSSTATTUNG_TABELLE[] = "Innenausstattungpaket_";

// ---- Frame and cornice.
inline constexpr char PPRAHMEN[] = "pprahmen";
inline constexpr char PPRAHMEN_LED[] = "pprahmen_led";
inline constexpr char SPOTBELEUCHTUNG[] = "spotbeleuchtung";
// Frame types that may not stand beside a neighbour.
inline constexpr std::string_view PPRAHMEN_DT_TYPEN[] = {
    "pprahmen_dt",    "pprahmen_dt_led",    "pprahmen_dt_65", "pprahmen_dt_65_led",
    "pprahmen_dt_25", "pprahmen_dt_25_led", "pprahmen_dt_32", "pprahmen_dt_32_led"};
// Frame types whose article takes an LED count.
inline constexpr std::string_view PPRAHMEN_LED_TYPEN[] = {
    "pprahmen_dt_led", "pprahmen_led",       "pprahmen_dt_65_led",
    "pprahmen32_led",  "pprahmen_dt_25_led", "pprahmen_dt_32_led"};
inline constexpr std::string_view PP_NICHT_NEBEN_ROOF_LI[] = {PPRAHMEN, PPRAHMEN_LED};
inline constexpr std::string_view PP_NICHT_NEBEN_ROOF_RE[] = {PPRAHMEN, PPRAHMEN_LED,
                                                              KRANZ_TYP_LED};
inline constexpr std::string_view CT_MIT_GENKRANZ[] = {CT_SCHRA_DT, CT_SCHRA_GP, CT_SCHRA_REGAL};
// Width of the frame under a sloped ceiling.
constexpr double PP_BREITE_ROOF = 505.0;
inline constexpr char ECKE_AUSGEBAUT[] = "ecke_ausgebaut";
inline constexpr char ECKE_BEGEHBAR[] = "ecke_begehbar";
inline constexpr char ECKE90_DT[] = "ecke90_dt";
inline constexpr char ECKE90_GT[] = "ecke90_gt";
inline constexpr char PP_DY_SUFFIX[] = "_dy";
inline constexpr char VAR3_ROOF[] = "1";
inline constexpr char ABSCHRA_TEIL[] = "_abschra_";
inline constexpr char DESIGN_SUFFIX[] = "_design";
inline constexpr char KRANZ_ABSCHRA[] = "kranzleiste_abschra_";
inline constexpr char KRANZ_ABSCHRA_BEL[] = "bel_";
inline constexpr std::string_view BG_ABSCHLUSSSCHRANK_BEL[] = {"abschlussschrank_bel_li",
                                                               "abschlussschrank_bel_re"};
// Wardrobes wider than this carry the frame hint text in the ERP export.
constexpr double PP_HINWEIS_AB_BREITE = 3500.0;

// ---- Message keys.
inline constexpr char RB_DACHSCHRAEGE_VOLL_LI[] = "DachschraegeVollLiNichtMoeglich";
inline constexpr char RB_DACHSCHRAEGE_VOLL_RE[] = "DachschraegeVollReNichtMoeglich";
inline constexpr char RB_ABSTAND_ZUR_WAND[] = "AbstandZurWandZuGering";
inline constexpr char RB_KEIN_WEITERBAU_MIT_DT[] = "KeinWeiterbauMitDT";
inline constexpr char RB_SCHRA_LI_ECKE_RE[] = "SchraLiEckeReNichtMoeglich";
inline constexpr char RB_SCHRA_RE_ECKE_LI[] = "SchraReEckeLiNichtMoeglich";
inline constexpr char RB_KEIN_SEITENSTOLLEN[] = "keinSeitenstollenMoeglich";
inline constexpr char RB_ABSCHLUSSSCHRANK_ANBAU[] = "AbschlussSchrankAnbau";
inline constexpr char RB_BB_EINZELELEMENT[] = "BettBrueckeEinzelElementLiReErforderlich";
inline constexpr char RB_BB_RE_ERFORDERLICH_10014[] = "10014";
inline constexpr char RB_BB_LI_ERFORDERLICH[] = "BettBruecketLiErforderlich";
inline constexpr char RB_BB_RE_ERFORDERLICH[] = "BettBruecketReErforderlich";
inline constexpr char RB_ABSCHLUSSSCHRANK_EINZELN[] = "AbschlussSchrankNichtEinzeln";

// ---- Directory texts (section "redbox" unless noted).
inline constexpr char TXT_OBERBODEN_ZU_KURZ[] = "Oberbodenzukurz_Dachschraege_DS";
inline constexpr char TXT_LI_UM[] = "txt_li_um";
inline constexpr char TXT_RE_UM[] = "txt_re_um";
inline constexpr char TXT_CM[] = "cm";
inline constexpr char TXT_HINWEIS_KRANZ_PP_DX[] = "Hinweistext_Am_Artikel_KranzPP_Dx";

// ---- Sloped ceiling and module layout.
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
// The assembly name prefix of a roof-cut wardrobe's top board.
inline constexpr char BG_OBERBODEN[] = "oberboden";
// The low point at the back: the only one a wardrobe not made for the slope may have.
constexpr long ROOF_TIEFPUNKT_HINTEN = 4;

// ---- Article number: the programmes of the construction-type recipe that pass the slope side.
inline constexpr std::string_view PROGRAMME_ARTNR_MIT_SEITE[] = {
    PROG_VQ10, PROG_VQ20, PROG_EW10, PROG_EW20, PROG_KZ10,
    PROG_KZ20, PROG_RX10, PROG_RX20, PROG_TJ10, PROG_TJ20};
// Finish values.
// Recipes of the article-number lookup by key (catalogue switch values).
inline constexpr char REZEPT_FIXVAR1_513VAR1[] = "FixVar1_513Var1";
inline constexpr char REZEPT_530VAR1_513VAR2_545VAR3[] = "530Var1_513Var2_545Var3";
inline constexpr char REZEPT_527VAR1_545VAR2[] = "527Var1_545Var2";
inline constexpr char REZEPT_513FAMVAR1[] = "513FamVar1";
inline constexpr char REZEPT_513VAR1_533VAR2[] = "513Var1_533Var2";
inline constexpr char REZEPT_528_VAR1[] = "528_Var1";
inline constexpr char REZEPT_513VAR1_533VAR2_535VAR3[] = "513Var1_533Var2_535Var3";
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
// Message keys.
inline constexpr char RB_BITTE_SCHRANK_NEU_PLANEN[] = "bitteSchrankNeuPlanen";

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
