// Key names of catalogue parameters, features, programme settings and tables that more than one
// family (or the shared base) reads, and the catalogue texts they share.
//
// Every key constant holds its own name as text, so a lookup key can never drift from the
// identifier that names it; code uses these and never retypes the text. The families follow
// the prefix: CTP_ per-object parameter table (CtpTableGetInfoValue), FN_ features, PROG_
// programme settings (ProgInfoGetInfoValue), ZR_CFT* construction-form features, and table
// names. The suffix gives the value type: _S string, _L long, _D double, _JN_S "JA"/"NEIN",
// _ON_OFF_S "ON"/"OFF". Three are read with another type than their suffix:
// CTP_BRAKVEL_GRIFF_OFFSET_PZ_WENN_H2_D as a string, CTP_BRAKVEL_PP_KRANZ_DZ_S and
// CTP_BRAKVEL_SOCKEL_PZ_MAX_S as doubles. A family's own key names and texts live in its folder.
//
// The constants are constant-initialised, so they are ready before any entry point runs.
#pragma once

// Defines a key-name constant whose value is its own name.
#define BRAKVEL_KEY_NAME(name) inline constexpr char name[] = #name

// ---- Key names.
// Platform keys of the per-object parameter table.
BRAKVEL_KEY_NAME(CTP_ARTNR_ALPHA_NUM_UEBERSETZEN_S);
BRAKVEL_KEY_NAME(CTP_ZR_AUSSENSEITE_DICKE_D);
BRAKVEL_KEY_NAME(CTP_ZR_MITTELSEITE_DICKE_D);
// Manufacturer keys of the per-object parameter table.
BRAKVEL_KEY_NAME(CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ANZAHL_FRONT_SK_ALTERNATIV_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNR_ALTERNATIV_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNR_BEL_SET_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_JN_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_ARTNT_ALTERNATIV_WENN_AUSF_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_AUSF_ABSCHLUSSSEITE_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_AUSF_FRONT_AUFLEISTUNG_WIE_XXX_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_AUSF_FRONT_TYP_ZUWEISUNG_L);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_BEL_SET_AUSWERTEN_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_BG_AUSF_ECKSCHRA_FRONT_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_GRAFIK_NAME_SUFFIX_IN_BG_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_DX_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_DY_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_DZ_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_TYP_L);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_UEBERSTAND_L_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_UEBERSTAND_R_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KRANZ_UEBERSTAND_V_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_MODUL_DY_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_MSCHRANK_AUFPREIS_ABSCHLUSSSEITE_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_MSCHRANK_TUER_BKUERZUNG_DX_MAX_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_PP_KRANZ_DZ_D);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_VERBAND_PRUEFEN_S);
BRAKVEL_KEY_NAME(CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_PARAM_S);
// Platform feature names.
BRAKVEL_KEY_NAME(FN_ZR_PLANTYPE_CONSTR_TYPE_S);
// Manufacturer feature names (a few also name AP-table columns).
BRAKVEL_KEY_NAME(FN_BRAKVEL_ANZAHL_STS_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BEIM_PO_BG_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_FRONT2_AUSF_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_FRONT3_AUSF_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_LO_ROOF_ZUSATZ_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_PPRAHMEN_TYP_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_SEITE_L_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_SEITE_R_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_BREITENKUERZUNG_MODUL_FIX_L);
BRAKVEL_KEY_NAME(FN_BRAKVEL_DS_HINTEN_RUCKWAND_DZ_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_FI_INNEN_ZUBEHOER_NICHT_AN_MS_L);
BRAKVEL_KEY_NAME(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_GRIFF_DZ_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_GRIFF_POSZ_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_MODELL_NR_SCHRA_KOR_AUSSEN_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_PP_KRANZ_DZ_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_PROG_NAME_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_ROOF_HOEHE_UNTEN_D);
BRAKVEL_KEY_NAME(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_SCHRA_PO_BG_S);
BRAKVEL_KEY_NAME(FN_BRAKVEL_SCHRA_TIEFEN_VERSATZ_PO_BG_S);
// Hinged-door wardrobe row: the feature under which a roof-cut wardrobe keeps its range-in id.
BRAKVEL_KEY_NAME(FN_BRAKVEL_RANGEIN_ID_S);
// Programme settings, construction-form features, table names and the manufacturer.
BRAKVEL_KEY_NAME(PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE);
BRAKVEL_KEY_NAME(GLOBAL_PROGRAMM);
BRAKVEL_KEY_NAME(ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S);
BRAKVEL_KEY_NAME(ZR_CFT);
// The manufacturer: manufacturer name of every object of the library and the name
// under which its own children are asked for.
BRAKVEL_KEY_NAME(brakvel);

// ---- Catalogue texts: selectors of the per-object parameter table, suffixes that make table
// names from a programme code, switch values, choices, message keys and directory texts.
// Selectors of the per-object parameter table.
inline constexpr char SEL_PROGINFO[] = "proginfo";
inline constexpr char SEL_PROGSCHALTER[] = "progschalter";
// Suffixes that make catalogue table names from a programme code (or name a table kind).
inline constexpr char SUFFIX_ALIGN[] = "-align";
inline constexpr char SUFFIX_PROGPROPERTIES[] = "-progproperties";
inline constexpr char SUFFIX_ZWEI_BEREICHS_TABELLE[] = "-zwei_bereichs_tabelle";
inline constexpr char SUFFIX_DREI_BEREICHS_TABELLE[] = "-drei_bereichs_tabelle";
// Section of the manufacturer directory with the texts drawn into the plan.
inline constexpr char SECTION_REDBOX[] = "redbox";
// The manufacturer name and this suffix name the directory section of its global texts.
inline constexpr char SECTION_GLOBAL_SUFFIX[] = "-global";
// Range-in group of a wardrobe row: this prefix and the upper-cased manufacturer.
inline constexpr char RANGEIN_ID_PRAEFIX[] = "GA_RANGEIN_ID_";
// Switch values; SCHALTER_ON turns a catalogue rule on.
inline constexpr char SCHALTER_JA[] = "JA";
inline constexpr char SCHALTER_NEIN[] = "NEIN";
inline constexpr char SCHALTER_ON[] = "ON";
inline constexpr char SCHALTER_OFF[] = "OFF";
// A choice the catalogue stores as "none" (frame, cornice, cover plate, ...).
inline constexpr char AUSWAHL_OHNE[] = "ohne";
// Feature values that make an assembly build its lit form: with a light, or with an LED (a lit
// frame or cornice strip, an LED structure insert).
inline constexpr char FN_WERT_BELEUCHTUNG[] = "_bel";
inline constexpr char FN_WERT_LED[] = "_led";
// A finish or family value that follows the carcass.
inline constexpr char AUSF_WIE_KORPUS[] = "fkorpus";
// Message keys: the article, or the front, cannot be had in the chosen finish.
inline constexpr char RB_NICHT_IN_AUSF_LIEFERBAR[] = "NichtInAusfuehrungLieferbar";
inline constexpr char RB_NICHT_IN_FRONT_AUSF_LIEFERBAR[] = "NichtInFrontAusfuehrungLieferbar";
// The article search by the front finish (a mode of CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S).
inline constexpr char MODUS_AUSF_FRONT[] = "Ausf_Front";
// Key of the directory text about the facing material of a low or roof-cut top.
inline constexpr char TXT_FLYOUT_VERBLEND_MATERIAL[] = "FlyoutVerblendMaterial";
// Recipes of the article search in the programme table that more than one family switches on
// (values of CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S and _KEY2_S): which finish goes into which
// variant field.
inline constexpr char REZEPT_513VAR1[] = "513Var1";
inline constexpr char REZEPT_513VAR7_535VAR8[] = "513Var7_535Var8";
inline constexpr char REZEPT_521VAR1_ALTERNATIV[] = "521Var1Alternativ";
inline constexpr char REZEPT_527VAR1[] = "527Var1";
inline constexpr char REZEPT_527VAR1_513VAR2[] = "527Var1_513Var2";
inline constexpr char REZEPT_533VAR2[] = "533Var2";
// Selector of the alternative Var1 of recipe "521Var1Alternativ".
inline constexpr char SEL_VAR1[] = "Var1";
// Selector of a corner wardrobe's front finish in the parameter table.
inline constexpr char SEL_ECKSCHRANK_FRONT_AUSF[] = "EckschrankFrontAusf";
// The finish and Var1 value of a mirror front.
inline constexpr char AUSF_SPIEGEL[] = "spiegel";
// The article-search message of a finish sold only in a colour combination, and the programme
// table's marker of such an article.
inline constexpr char RB_NICHT_IN_DER_FARBKOMBINATION[] = "NichtInDerFarbKombination";
inline constexpr char PROGTABLE_VERBAND[] = "verband";

// ---- Corner wardrobe values its neighbours compare with too: the end panels' height classes and
// side suffixes.
inline constexpr char ECK_HOEHE_H1[] = "H1";
inline constexpr char ECK_HOEHE_H2[] = "H2";
inline constexpr char ECK_SEITE_LI[] = "_seite_li";
inline constexpr char ECK_SEITE_RE[] = "_seite_re";
inline constexpr char ECK_SEITE_LIRE[] = "_seite_lire";
