// The platform's shared numbers: variable indices, temporaries, keys, class ids, filters and
// placement modes the platform defines and the plug-in reads or writes.
#pragma once

// Variables of catalogue objects.
constexpr long VAR_ZR_BG_S = 1000;
constexpr long VAR_ZR_KOLLISION_TYP_L = 1000;
// Collision kind of a body that keeps other objects from standing beside its owner.
constexpr long KOLLISION_ZR_TYP_ABSTAND = 256;
constexpr long VAR_ZR_FI_CODE_S = 1001;
constexpr long VAR_ZR_FI_TYP_S = 1003;
constexpr long VAR_ZR_FI_DX_STANDARD_D = 1006;
constexpr long VAR_ZR_FI_DY_STANDARD_D = 1012;
constexpr long VAR_ZR_HINWEIS_S = 4000;
constexpr long VAR_ZR_WAHL_MERKER_S = 5000; // choice marker the platform sets on a property pick
constexpr long VAR_ZR_HERSTELLER_S = 10499;
constexpr long VAR_ZR_PROGRAMM_S = 10500;
constexpr long VAR_ZR_ARTIKELNR_S = 10501;
constexpr long VAR_ZR_ANSCHLAG_S = 10503;
constexpr long VAR_ZR_TYPGRUPPE_L = 10504;
constexpr long VAR_ZR_DX_MIN_D = 10505;
constexpr long VAR_ZR_DX_STANDARD_D = 10506;
constexpr long VAR_ZR_DY_MIN_D = 10507;
constexpr long VAR_ZR_DY_STANDARD_D = 10508;
constexpr long VAR_ZR_DZ_MIN_D = 10509;
constexpr long VAR_ZR_DZ_STANDARD_D = 10510;
constexpr long VAR_ZR_GRUNDANBAU_S = 10512;
constexpr long VAR_ZR_GLOBAL_PROGRAMM_S = 10513;
constexpr long VAR_ZR_SCHLUESSEL_BITS_L = 10519;
constexpr long VAR_ZR_ANSCHLAG_FIX_S = 10529;
constexpr long VAR_ZR_GRUPPEN_GUID_S = 10530;
constexpr long VAR_ZR_GRUPPEN_ARTIKELNR_S = 10532;
constexpr long VAR_ZR_AP_KOPIE_STATUS_L = 10541;
constexpr long VAR_ZR_ERP_ARTIKELNR_S = 10542;
constexpr long VAR_ZR_VERSATZ_PZ_D = 10562;
constexpr long VAR_ZR_DX_KUERZUNG_D = 10565;
constexpr long VAR_ZR_BG_SUFFIX_S = 10580;
constexpr long VAR_ZR_HINWEIS_TEXT_S = 10604;
constexpr long VAR_ZR_SOCKEL_HOEHE_D = 10700;
constexpr long VAR_ZR_SOCKEL_HOEHE_2_D = 10701;
constexpr long VAR_ZR_VAR1_S = 10781;
constexpr long VAR_ZR_VAR2_S = 10782;
constexpr long VAR_ZR_VAR3_S = 10783;
constexpr long VAR_ZR_VAR4_S = 10784;
constexpr long VAR_ZR_VAR5_S = 10785;
constexpr long VAR_ZR_POS_PREIS_D = 10793;
constexpr long VAR_ZR_CONSTR_TYPE_S = 10809;
constexpr long VAR_ZR_GA_TYP_S = 10901;
constexpr long VAR_ZR_GA_TYP_VORGABE_S = 10902;
constexpr long VAR_ZR_TEIL_BG_S = 14099;
constexpr long VAR_ZR_NAMENSSUFFIX_S = 14114;
// Further name-part strings beside the name suffix (names ours); a class that sets its own
// suffix clears them.
constexpr long VAR_ZR_NAMENSSUFFIX_2_S = 14115;
constexpr long VAR_ZR_NAMENSSUFFIX_3_S = 14116;
constexpr long VAR_ZR_NAMENSSUFFIX_4_S = 14117;
constexpr long VAR_ZR_TUER_SEITE_L = 14159;
constexpr long VAR_ZR_BB_MARKER_L = 10740; // bed-bridge marker, read only by the platform
constexpr long VAR_ZR_MSCHRANK_MARKER_L =
    11400;                                 // modular wardrobe marker, read only by the platform
constexpr long VAR_ZR_GA_MARKER_L = 21209; // row wardrobe marker, read only by the platform
constexpr long VAR_ZR_ROOF_TYP_L = 31000;
constexpr long VAR_ZR_ROOF_TIEFSTER_PUNKT_L = 31001;
constexpr long VAR_ZR_ROOF_ABSTAND_SEITE_D = 31020;
constexpr long VAR_ZR_ROOF_ABSTAND_HINTEN_D = 31021;
constexpr long VAR_ZR_SPRACHE_S = 35001;
constexpr long VAR_ZR_EIGNER_GUID_S = 123473;

// Host variables of a cornice object made from a merged generated line.
constexpr long VAR_ZR_GENLINE_P1_D = -6000;
constexpr long VAR_ZR_GENLINE_P2_D = -6003;
constexpr long VAR_ZR_GENLINE_EIGNER_GUID_S = -6012;
constexpr long VAR_ZR_GENLINE_DY_D = -6021;
constexpr long VAR_ZR_GENLINE_DZ_D = -6022;

// Temporaries of an article position.
constexpr long TMP_ZR_POS_TEXT_S = 2000;
constexpr long TMP_ZR_POS_MENGE_L = 2010;
constexpr long TMP_ZR_POS_ART_L = 2020;
constexpr long TMP_ZR_POS_DX_D = 2030;
constexpr long TMP_ZR_POS_DY_D = 2040;
constexpr long TMP_ZR_POS_DZ_D = 2050;
constexpr long TMP_ZR_POS_HINWEIS_L = 2210;

// Global temporaries.
constexpr long GTMP_ZR_DROP_SEITE_L = 50;
constexpr long GTMP_ZR_HTML_PFAD_S = 1000;
constexpr long GTABELLE_ZR_SONDERBREITE = 2105684;

// Platform class ids (also their keys).
constexpr long CLASSID_ZR_BG_AUFRUF = 30000;
constexpr long CLASSID_ZR_ARTIKELPOSITION = 30010;
constexpr long CLASSID_ZR_PLANUNGSGRUPPE = 30012;
constexpr long CLASSID_ZR_HINWEISOBJEKT = 30013;
constexpr long CLASSID_ZR_KOLLISIONSKOERPER = 30016;
constexpr long CLASSID_ZR_LINIENCONTAINER = 30050; // host line container
constexpr long CLASSID_ZR_WAND = 90013;
constexpr long CLASSID_ZR_FITTING = 100030;

// Platform keys.
constexpr long KEY_ZR_ROOF_OBJEKT = 31010;
constexpr long KEY_ZR_BG_TEIL = 100001;

// Probe filters, boxes and pick types.
constexpr long FILTER_ZR_PLANUNGSOBJEKTE = 10;
constexpr long FILTER_ZR_WAENDE = 20;
constexpr long QUADER_ZR_SEITEN_MASKE = 63;
constexpr long PP_ZR_PICK_TYP = 50010;

// Placement modes and menu ids.
constexpr long ALIGN_ZR_MODUS_STANDARD = 11;
constexpr long ALIGN_ZR_MODUS_BB_BETT = 12;

// Drop sides (global temporary GTMP_ZR_DROP_SEITE_L): 4 the dropped object's left side meets
// the hit object (it stands right of it), 8 its right side does (it stands left of it).
constexpr long DROP_ZR_SEITE_RECHTS = 4;
constexpr long DROP_ZR_SEITE_LINKS = 8;

// Tolerance (mm, x and y) of range-in members registered by the row placement and of the
// range-in ids a saved planning keeps.
constexpr double RANGEIN_ZR_TOLERANZ = 1.0;

// AP-table list entries.
constexpr long AP_ZR_MODUL_BREITEN = 3000;
constexpr long AP_ZR_MODUL_ANSCHLAG = 3001;
constexpr long AP_ZR_MODUL_FRONT_TYP = 3002;
constexpr long AP_ZR_MODUL_ANZAHL_FRONT_SK = 3003;
constexpr long AP_ZR_MODUL_INNEN_BG = 3004;

// Row wardrobes: the row-placement parameter, the placer type, the two side thicknesses the
// row tools read, and the side codes of the rectangle query on a left or right face.
constexpr long VAR_ZR_GA_PARAM_S = 10517;
constexpr long VAR_ZR_PLACER_TYP_L = 10520;
constexpr long VAR_ZR_GA_SEITENDICKE_1_D = 10640;
constexpr long VAR_ZR_GA_SEITENDICKE_2_D = 10641;
constexpr long TOUCH_ZR_SEITE_LINKS = 7;
constexpr long TOUCH_ZR_SEITE_RECHTS = 3;

// Sloped ceilings: the roof type with a cut rule of its own, and the low-point bits of a roof.
constexpr long ROOF_ZR_TYP_1 = 1;
constexpr long ROOF_ZR_TIEFPUNKT_1 = 1;
constexpr long ROOF_ZR_TIEFPUNKT_2 = 2;
constexpr long ROOF_ZR_TIEFPUNKT_4 = 4;
constexpr long ROOF_ZR_TIEFPUNKT_8 = 8;

// Programme-properties tables (programme + "-progproperties"): column 0 the finish number, 1 its
// family, 2 the index of the variable that holds it, 3 the label, 4 the value, 5 the default
// flag ("1" marks the default value).
constexpr long PROGPROP_ZR_SPALTE_VI = 2;
constexpr long PROGPROP_ZR_SPALTE_WERT = 4;
constexpr long PROGPROP_ZR_SPALTE_DEFAULT = 5;
constexpr long PROGPROP_ZR_DEFAULT_JA = 1;
// Filter operation of CQsStringDataTableQuery::AddFilter: equals.
constexpr long QUERY_ZR_OP_GLEICH = 0;
// Article info row (SetArtikel): the finish-bit string.
constexpr long ARTINFO_ZR_SPALTE_AUSF_BITS = 32;
// VAR_ZR_AP_KOPIE_STATUS_L at or above this: the AP values are not copied again.
constexpr long AP_ZR_KOPIE_STATUS_FERTIG = 3;
// Set to 1 on a fitting: the platform resets it to its default.
constexpr long VAR_ZR_FITTING_RESET_L = 14452;
// Keys the catalogue gives the pieces of a top board under a sloped ceiling: every piece, and
// the flat one among them.
constexpr long KEY_ZR_ROOF_TEIL = 30525;
constexpr long KEY_ZR_OBERBODEN_TEIL = 31030;
// The roof type whose height under the roof is the second of its four values.
constexpr long ROOF_ZR_TYP_2 = 2;

// Name under which platform children (assembly calls, article positions, collision bodies, ...)
// are asked for: the controller makes such a child itself instead of asking the plug-in.
inline constexpr char NAME_ZR_GLOBAL[] = "_global";
