// Numbers and catalogue values only the modular hinged-door wardrobe reads or writes: its option
// variables, its child slots, the construction types and assembly names it compares with or
// builds, its message keys and directory texts. Values other classes share come from
// plugin/, BrakvelModularNumbers.h, BrakvelModularKeys.h and BrakvelModulCodes.h; each is defined
// once.
#pragma once

#include "BrakvelChildSlots.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelModulCodes.h"

#include <string_view>

namespace brakvel_da {

// ---- Variables of the wardrobe (local strings unless noted).
constexpr long VAR_BRAKVEL_RANGEIN_ID_S = 8300780;
// Options the user chooses through pick boxes; the wardrobe only reads them.
constexpr long VAR_BRAKVEL_BB_OPTION_1_S = 8300804;
constexpr long VAR_BRAKVEL_BB_OPTION_2_S = 8300806;
constexpr long VAR_BRAKVEL_BB_OPTION_3_S = 8300805;
constexpr long VAR_BRAKVEL_INNENAUSSTATTUNGSPAKET_S = 8300859;
constexpr long VAR_BRAKVEL_REGAL_BELEUCHTUNG_S = 8300778; // read globally
constexpr long VAR_BRAKVEL_LED_HOLZTUER_S = 8300854;
constexpr long VAR_BRAKVEL_BEL_DESIGN_FRONT_S = 8300877;   // also a property key
constexpr long VAR_BRAKVEL_BELEUCHTUNGSBLENDE_S = 8300883; // also a property key
// The marker value of a bed-bridge wardrobe.
constexpr long BB_MARKER_WERT = 128;

// ---- Child slots.
constexpr AufrufSlot AUFRUF_BG_SONDERTYP{13, 0}; // main assembly of the special types
constexpr AufrufSlot AUFRUF_BG_SEITE_LI{11, 0};
constexpr AufrufSlot AUFRUF_BG_SEITE_RE{12, 0};
constexpr AufrufSlot AUFRUF_BG_BB_OPTION_1{50, 0};
constexpr AufrufSlot AUFRUF_POS_BB_OPTION_1{51, 1};
constexpr AufrufSlot AUFRUF_POS_BB_OPTION_2{41, 1};
constexpr AufrufSlot AUFRUF_BG_BB_OPTION_3{60, 0};
// The same slot as the left end-side surcharge: the two belong to different construction types.
constexpr AufrufSlot AUFRUF_POS_BB_OPTION_3 = AUFRUF_POS_ABSCHLUSSSEITE_LI;
constexpr AufrufSlot AUFRUF_BG_KRANZ_BB_LI{6, 0};
constexpr AufrufSlot AUFRUF_BG_KRANZ_BB_RE{7, 0};
constexpr AufrufSlot AUFRUF_BG_INNENAUSSTATTUNG{150, 0};
constexpr AufrufSlot AUFRUF_POS_INNENAUSSTATTUNG{151, 1};
constexpr AufrufSlot AUFRUF_BG_REGAL_BELEUCHTUNG{12350, 0};
constexpr AufrufSlot AUFRUF_POS_REGAL_BELEUCHTUNG{12351, 1};
constexpr AufrufSlot AUFRUF_BG_KRANZ_DT{95, 0};
constexpr AufrufSlot AUFRUF_BG_KRANZ_BB{85, 0};
// One slot for the LED of a doubled wooden door and the LED structure inlay: the inlay wins.
constexpr AufrufSlot AUFRUF_POS_LED_HOLZTUER = AUFRUF_POS_STRUKTUREINLAGE_LED;
constexpr AufrufSlot AUFRUF_POS_BEL_DESIGN_FRONT{171, 1};
constexpr AufrufSlot AUFRUF_POS_BELEUCHTUNGSBLENDE{1719, 1};
constexpr AufrufSlot AUFRUF_POS_PP_RAHMEN{777776, 1};
constexpr AufrufSlot AUFRUF_POS_SPOTBELEUCHTUNG{2376, 1};
constexpr AufrufSlot AUFRUF_BG_KRANZ_ABSCHRA{397, 0};
constexpr AufrufSlot AUFRUF_POS_MSCHRANK_SEITENSTOLLEN{777777, 1};

// ---- Construction types and cabinet forms.
inline constexpr char CT_SCHRA_GP[] = "ct_schra_gp";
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
inline constexpr char PROG_CUVB[] = "CUVB";
inline constexpr char PROG_UZMI[] = "UZMI";
inline constexpr char PROG_7748[] = "7748";
inline constexpr std::string_view PROGRAMME_STS_FRONT[] = {"VQ30", "KZ30", "TJ30"};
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
inline constexpr char VAR3_DT_STS_537[] = "dt_sts_537";
inline constexpr char VAR4_ROOF[] = "roof";
inline constexpr char VAR2_DESIGN[] = "design";
inline constexpr char VAR1_BB[] = "BB";
inline constexpr char VAR1_BBE[] = "BBE";
inline constexpr char VAR1_BELEUCHTUNGSBLENDE[] = "beleuchtungsblende";
inline constexpr char VAR4_2DT_ECHTHOLZ[] = "2dt_echtholz";
inline constexpr char LED_HOLZTUER_ECHTHOLZ[] = "104";
inline constexpr char DESIGN_FRONT_HOCH[] = "096";
inline constexpr char HOEHE_KUERZUNG_HK4[] = "HK4";
inline constexpr char SEL_ECKSCHRANK[] = "eckschrank";
inline constexpr char SEL_ABSCHLUSS_FRONT[] = "AbschlussschrankFrontAusf";
inline constexpr char SEL_ECKSCHRANK_FRONT[] = "EckschrankFrontAusf";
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
// Features' values.
inline constexpr char FEATURE_BEL[] = "_bel";
inline constexpr char FEATURE_LED[] = "_led";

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
inline constexpr char ECKE_BEG_SUFFIX[] = "_ecke_beg";
inline constexpr char PP_DY_SUFFIX[] = "_dy";
inline constexpr char VAR3_ROOF[] = "1";
inline constexpr char ABSCHRA_TEIL[] = "_abschra_";
inline constexpr char DESIGN_SUFFIX[] = "_design";
inline constexpr char TABELLE_ANZAHL_LED[] = "anzahl_led";
inline constexpr char TABELLE_KRANZLEISTE_ANZAHL_LED[] = "kranzleiste_anzahl_led";
inline constexpr char TABELLE_STOLLEN[] = "ct_schra_ss";
inline constexpr char KRANZ_ABSCHRA[] = "kranzleiste_abschra_";
inline constexpr char KRANZ_ABSCHRA_BEL[] = "bel_";
inline constexpr std::string_view BG_ABSCHLUSSSCHRANK_BEL[] = {"abschlussschrank_bel_li",
                                                               "abschlussschrank_bel_re"};
inline constexpr char SECTION_GLOBAL_SUFFIX[] = "-global";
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

} // namespace brakvel_da
