// The library's own numbers: class ids, variable ids and keys (8300700 to 8300892), finish
// numbers, child slots and menu ids. The platform's numbers live in ZrSceneLib/ZrNumbers.h;
// nothing here repeats one of them. Kept by family; add new numbers to their family.
#pragma once

// ---- Class ids, one per concrete class (also the key a class adds to its objects).
constexpr long CLASSID_BRAKVEL_SCHRA_CL_KOR_OBERBODEN = 8300102;
constexpr long CLASSID_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN = 8300103;
constexpr long CLASSID_BRAKVEL_SCHRA_CL_KOR_RUECKWAND = 8300104;
constexpr long CLASSID_BRAKVEL_SCHRA_CL_KOR_FRONT_DT = 8300105;
constexpr long CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_LI = 8300106;
constexpr long CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_RE = 8300107;
constexpr long CLASSID_BRAKVEL_SCHRA_CL_KOR_SEITE_MI = 8300108;
constexpr long CLASSID_BRAKVEL_MSCHRANK_PO = 8300109;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK = 8300110;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_FRONT = 8300111;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG = 8300112;
constexpr long CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK = 8300113;
constexpr long CLASSID_BRAKVEL_BEIM_PO = 8300114;
constexpr long CLASSID_BRAKVEL_BETT_PO = 8300115;
constexpr long CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO = 8300116;
constexpr long CLASSID_BRAKVEL_BETT_BB_PO = 8300117;
constexpr long CLASSID_BRAKVEL_BETT_CL_BETTSEITE = 8300118;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL = 8300119;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG = 8300120;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL = 8300121;
constexpr long CLASSID_BRAKVEL_CL_PPRAHMEN = 8300122;
constexpr long CLASSID_BRAKVEL_MSCHRANK_STS_PO = 8300123;
constexpr long CLASSID_BRAKVEL_ECKSCHRANK_PO = 8300124;
constexpr long CLASSID_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO = 8300125;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_STS = 8300126;
constexpr long CLASSID_BRAKVEL_BETT_SOLO_PO = 8300127;
constexpr long CLASSID_BRAKVEL_BEIM_SOLO_PO = 8300128;
constexpr long CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO = 8300129;
constexpr long CLASSID_BRAKVEL_GA_SCHRA_PO = 8300130;
constexpr long CLASSID_BRAKVEL_CL_BELEUCHTUNG = 8300131;
constexpr long CLASSID_BRAKVEL_MSCHRANK_STS_CL_SEITE = 8300132;
constexpr long CLASSID_BRAKVEL_START_PO = 8300133;
constexpr long CLASSID_BRAKVEL_BETT_SOLO_BG_PO = 8300134;
constexpr long CLASSID_BRAKVEL_BEIM_SOLO_BG_PO = 8300135;
constexpr long CLASSID_BRAKVEL_CL_LATTENROST = 8300136;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE = 8300137;
constexpr long CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1 = 8300138;
constexpr long CLASSID_BRAKVEL_REGALELEMENT_PO = 8300139;
constexpr long CLASSID_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO = 8300140;
constexpr long CLASSID_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT = 8300141;
constexpr long CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN = 8300142;
constexpr long CLASSID_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE = 8300143;
constexpr long CLASSID_BRAKVEL_CL_GRIFF = 8300144;
constexpr long CLASSID_BRAKVEL_SCHRA_GENKRANZ = 8300145;
constexpr long CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ = 8300146;
constexpr long CLASSID_BRAKVEL_BEIM_CL_ABDECKPLATTE = 8300147;
constexpr long CLASSID_BRAKVEL_BEIM_PLANUNGSLUECKE = 8300148;
constexpr long CLASSID_BRAKVEL_SCHRA_CL_KRANZ_BEL = 8300149;

// ---- Variables of a planning object read by several pieces.
constexpr long VAR_BRAKVEL_GRUNDANBAU_S = 8300790;      // basic or add-on unit
constexpr long VAR_BRAKVEL_ARTNR_ANSCHLAG_S = 8300799;  // hinge code of the article
constexpr long VAR_BRAKVEL_PP_KRANZ_SUFFIX_S = 8300863; // frame and cornice name suffix
// Hinged-door wardrobe row: the neighbours found on either side (their cabinet-form type and a
// found flag), the kind of each side ("seite_li", "seite_re" or the shared "seite_mi") and the
// glass tops chosen on the left and right half.
constexpr long VAR_BRAKVEL_NACHBAR_LI_CFT_S = 8300820;
constexpr long VAR_BRAKVEL_NACHBAR_RE_CFT_S = 8300821;
constexpr long VAR_BRAKVEL_NACHBAR_LI_L = 8300822;
constexpr long VAR_BRAKVEL_NACHBAR_RE_L = 8300823;
constexpr long VAR_BRAKVEL_SEITE_LI_S = 8300824;
constexpr long VAR_BRAKVEL_SEITE_RE_S = 8300825;
constexpr long VAR_BRAKVEL_GLASAUFLAGE_LI_S = 8300829;
constexpr long VAR_BRAKVEL_GLASAUFLAGE_RE_S = 8300830;

// ---- Module data (written on the wardrobe and on each carcass module).
constexpr long VAR_BRAKVEL_MODUL_ANZAHL_L = 8300701; // on the wardrobe
// 3: no door, 1: left leaf, 2: right leaf may not be shortened. Also an AP-table list entry.
constexpr long VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L = 8300702;
constexpr long VAR_BRAKVEL_MODUL_INDEX_L = 8300703; // 1 to n from the left
constexpr long VAR_BRAKVEL_MODUL_BREITE_D = 8300704;
constexpr long VAR_BRAKVEL_MODUL_KUERZUNG_LI_D = 8300705;
constexpr long VAR_BRAKVEL_MODUL_KUERZUNG_RE_D = 8300706;
constexpr long VAR_BRAKVEL_MODUL_FRONT_TYP_S = 8300710;
constexpr long VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S = 8300711; // "0Z": no drawer front
constexpr long VAR_BRAKVEL_MODUL_INNEN_BG_S = 8300719;
constexpr long VAR_BRAKVEL_FRONT_SK_SUFFIX_S = 8300812; // on the wardrobe

// ---- Shortening places.
constexpr long KEY_BRAKVEL_KUERZUNGSSTELLE = 8300708;
constexpr long VAR_BRAKVEL_KUERZUNG_JE_STELLE_D = 8300709;

// ---- Sloped ceiling.
constexpr long KEY_BRAKVEL_ROOF_SCHRAEG = 8300785; // top cut by the sloped ceiling
constexpr long VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D = 8300786;

// ---- Frame and cornice.
constexpr long VAR_BRAKVEL_PP_KRANZ_TYP_S = 8300813;
constexpr long VAR_BRAKVEL_PP_LED_STOLLEN_S = 8300814;
constexpr long VAR_BRAKVEL_SEITENSTOLLEN_S = 8300847;
constexpr long VAR_BRAKVEL_STOLLEN_ZUSATZ_S = 8300848;
constexpr long VAR_BRAKVEL_PP_KRANZ_AUSF_S = 8300853;
// The cornice generated line a wardrobe registers for the host to merge: its line kind, and the
// class the host makes of the merged lines.
constexpr long GENLINE_BRAKVEL_KRANZ_ART = 123;
constexpr long GENLINE_BRAKVEL_KRANZ_KLASSE = CLASSID_BRAKVEL_SCHRA_GENKRANZ;

// ---- Lighting.
constexpr long VAR_BRAKVEL_LED_ANZAHL_L = 8300779;
constexpr long VAR_BRAKVEL_STRUKTUREINLAGE_LED_S = 8300861;
constexpr long KEY_BRAKVEL_BEL_SET = 8300878; // object takes part in the lighting-set evaluation

// ---- Fronts and doors.
constexpr long VAR_BRAKVEL_FRONT_TYP_LI_S = 8300712; // parts of a module's front type
constexpr long VAR_BRAKVEL_FRONT_TYP_RE_S = 8300713;
constexpr long VAR_BRAKVEL_FRONT_TYP_3_S = 8300721;
constexpr long VAR_BRAKVEL_FRONT_TYP_4_S = 8300722;
constexpr long VAR_BRAKVEL_ABSCHLUSSSEITE_S = 8300718;  // "_seite_li", "_seite_re", "_seite_lire"
constexpr long VAR_BRAKVEL_TUER_SOLLBREITE_D = 8300784; // nominal leaf width
constexpr long KEY_BRAKVEL_TUER_HOEHENKUERZUNG = 8300789;
constexpr long VAR_BRAKVEL_ECK_FRONT_AUSF_S = 8300815;
constexpr long VAR_BRAKVEL_AUSF504_FAMILIE_S = 8300837;
constexpr long VAR_BRAKVEL_AUSF505_FAMILIE_S = 8300838;
constexpr long VAR_BRAKVEL_GRIFF_OFFSET_PZ_D = 8300844;
constexpr long VAR_BRAKVEL_FRONT_AUSF_S = 8300857;      // front finish value
constexpr long VAR_BRAKVEL_STS_TUER_ANZAHL_L = 8300892; // sliding-door fronts

// ---- Bed part sizes.
constexpr long VAR_BRAKVEL_BETTSEITE_HOEHE_D = 8300714;
constexpr long VAR_BRAKVEL_BETTSEITE_OK_D = 8300715;
constexpr long VAR_BRAKVEL_KOPFTEIL_TIEFE_D = 8300717;
constexpr long VAR_BRAKVEL_FUSSTEIL_TIEFE_D = 8300723;

// ---- Beds: the property choices of the bed classes and the values their components share.
constexpr long VAR_BRAKVEL_BETT_FUSS_SUFFIX_S = 8300783; // foot-kind suffix of the solo range
constexpr long VAR_BRAKVEL_BETT_RAHMEN_S = 8300800;      // frame assembly
constexpr long VAR_BRAKVEL_BETT_OPTION_1_S = 8300801;
constexpr long VAR_BRAKVEL_BETT_POLSTER_S = 8300802;     // also the key of an upholstery offer
constexpr long VAR_BRAKVEL_BETTKASTEN_S = 8300803;       // under-bed box
constexpr long VAR_BRAKVEL_BETTSEITE_OPTION_S = 8300807; // on a bed side
constexpr long VAR_BRAKVEL_BETT_OPTION_2_S = 8300810;
constexpr long VAR_BRAKVEL_KOPFTEIL_BEL_S = 8300819;     // LED head lighting
constexpr long VAR_BRAKVEL_BETT_SCHUBKASTEN_S = 8300842; // drawer of a single bed
constexpr long VAR_BRAKVEL_LATTENROST_S = 8300845;       // on a slatted base
constexpr long VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S = 8300860;
constexpr long VAR_BRAKVEL_SCHUBKASTEN_LI_S = 8300864;   // drawer markers: "L"
constexpr long VAR_BRAKVEL_SCHUBKASTEN_RE_S = 8300865;   // "R"
constexpr long VAR_BRAKVEL_SCHUBKASTEN_LIRE_S = 8300866; // "LR"
constexpr long VAR_BRAKVEL_SCHUBKASTEN_TYP_S = 8300867;  // drawer type
constexpr long VAR_BRAKVEL_BETT_OPTION_3_S = 8300872;
constexpr long VAR_BRAKVEL_BETTSEITE_LI_S = 8300873; // left side of the solo range
constexpr long VAR_BRAKVEL_BETTSEITE_RE_S = 8300874; // right side of the solo range

// ---- Finish numbers: a catalogue property addressed by number; the variable that holds the
// chosen finish comes from ClTools::GetAusfKey_Von_VI_Mit_DaModellNr.
constexpr long VI_KORPUS = 500;
constexpr long VI_KORPUS_INNEN = 501;
constexpr long VI_AUSF_503 = 503;
constexpr long VI_AUSF_504 = 504;
constexpr long VI_AUSF_505 = 505;
constexpr long VI_AUSF_508 = 508;
constexpr long VI_AUSF_509 = 509;
constexpr long VI_AUSF_511 = 511;
constexpr long VI_FRONT = 513;
constexpr long VI_PP_KRANZ_TYP = 514;
constexpr long VI_AUSF_515 = 515;
constexpr long VI_AUSF_521 = 521;
constexpr long VI_PP_KRANZ_AUSF = 525;
constexpr long VI_AUSF_527 = 527;
constexpr long VI_FRONT_STS = 528;
constexpr long VI_FRONT_2 = 530;
constexpr long VI_AUSF_533 = 533;
constexpr long VI_AUSF_535 = 535;
constexpr long VI_AUSF_537 = 537;
constexpr long VI_GRIFF = 538;
constexpr long VI_FRONT_3 = 545;
constexpr long VI_KRANZ_TYP = 546;
constexpr long VI_AUSF_550 = 550;
constexpr long VI_AUSF_551 = 551;
constexpr long VI_PP_TYP_STS = 552;
// Beds.
constexpr long VI_AUSF_531 = 531; // wood
constexpr long VI_AUSF_534 = 534;
constexpr long VI_AUSF_539 = 539; // foot kind
constexpr long VI_AUSF_547 = 547; // handrail

// ---- Child slots: the (main call key, index call key) pair under which a child is asked for.
struct AufrufSlot {
    long main = 0;
    long index = 0;
    // The same main key with another index (module i, a numbered position).
    constexpr AufrufSlot WithIndex(long i) const { return {main, i}; }
};

constexpr AufrufSlot AUFRUF_BG_STANDARD{10, 0}; // main assembly call
constexpr AufrufSlot AUFRUF_MODUL{33, 1};       // module i from 1: AUFRUF_MODUL.WithIndex(i)
constexpr AufrufSlot AUFRUF_BELEUCHTUNG{3333, 0};
constexpr AufrufSlot AUFRUF_BG_PP_KRANZ{97, 0};
constexpr AufrufSlot AUFRUF_BG_SEITENSTOLLEN{910, 0};
constexpr AufrufSlot AUFRUF_BG_AUFLAGE_LI{129, 0};
constexpr AufrufSlot AUFRUF_BG_AUFLAGE_RE{130, 0};
constexpr AufrufSlot AUFRUF_POS_AUFLAGE_LI{777129, 1};
constexpr AufrufSlot AUFRUF_POS_AUFLAGE_RE{777130, 1};
constexpr AufrufSlot AUFRUF_POS_STOLLEN_ZUSATZ{777788, 1};
constexpr AufrufSlot AUFRUF_POS_HOEHE{112, 0};
constexpr AufrufSlot AUFRUF_POS_TIEFE{172, 0};
constexpr AufrufSlot AUFRUF_POS_STRUKTUREINLAGE_LED{161, 1};
constexpr AufrufSlot AUFRUF_POS_ABSCHLUSSSEITE_LI{61, 1};
constexpr AufrufSlot AUFRUF_POS_ABSCHLUSSSEITE_RE{62, 1};
constexpr AufrufSlot AUFRUF_HINWEIS{999999, 99};
// Cornice end pieces at a free end of a wardrobe: on top of the carcass (cornice type 2) or
// full-height beside it (cornice type 3).
constexpr AufrufSlot AUFRUF_BG_KRANZ_ENDE_LI{58, 0};
constexpr AufrufSlot AUFRUF_BG_KRANZ_ENDE_RE{68, 0};
constexpr AufrufSlot AUFRUF_BG_KRANZ_SEITE_LI{581, 0};
constexpr AufrufSlot AUFRUF_BG_KRANZ_SEITE_RE{682, 0};
// Hinged-door wardrobe row: the frame or cornice article and the side-stile article.
constexpr AufrufSlot AUFRUF_POS_PP_KRANZ{777771, 1};
constexpr AufrufSlot AUFRUF_POS_SEITENSTOLLEN{777772, 1};
// Beds: the planning objects.
constexpr AufrufSlot AUFRUF_BG_BETT_KOPFTEIL{10, 0};
constexpr AufrufSlot AUFRUF_BG_BETT_SEITEN{12, 0};
constexpr AufrufSlot AUFRUF_BG_BETT_FUSSTEIL{14, 0};
constexpr AufrufSlot AUFRUF_BG_BETTHOLM{16, 0};    // bed rail of a wide modular bed
constexpr AufrufSlot AUFRUF_BG_BETT_AUFBAU{16, 0}; // the single bed's own assembly
constexpr AufrufSlot AUFRUF_BG_BETT_RAHMEN{40, 0};
constexpr AufrufSlot AUFRUF_BG_BETTKASTEN{50, 0}; // box, or the solo range's upholstery
constexpr AufrufSlot AUFRUF_POS_BETTKASTEN{51, 1};
constexpr AufrufSlot AUFRUF_BG_BETT_OPTION_1{60, 0};
constexpr AufrufSlot AUFRUF_POS_BETT_OPTION_1{61, 1};
constexpr AufrufSlot AUFRUF_POS_BETT_POLSTER{71, 1};
constexpr AufrufSlot AUFRUF_BG_BETT_OPTION_2{80, 0};
constexpr AufrufSlot AUFRUF_POS_BETT_OPTION_2{81, 1};
constexpr AufrufSlot AUFRUF_BG_BETT_SCHUBKASTEN{100, 0};
constexpr AufrufSlot AUFRUF_POS_BETT_SCHUBKASTEN{101, 1};
constexpr AufrufSlot AUFRUF_BG_BETT_OPTION_3{300, 0};
constexpr AufrufSlot AUFRUF_POS_BETT_OPTION_3{301, 1};
constexpr AufrufSlot AUFRUF_BG_KOPFTEIL_BEL_SOLO{819, 0};
constexpr AufrufSlot AUFRUF_POS_KOPFTEIL_BEL{8191, 1};
constexpr AufrufSlot AUFRUF_BG_KOPFTEIL_BEL{8444, 1232};
constexpr AufrufSlot AUFRUF_BG_BETTSEITE_LI{3180, 0};
constexpr AufrufSlot AUFRUF_POS_BETTSEITE_LI{3181, 1};
constexpr AufrufSlot AUFRUF_BG_BETTSEITE_RE{3280, 0};
constexpr AufrufSlot AUFRUF_POS_BETTSEITE_RE{3281, 1};
constexpr AufrufSlot AUFRUF_BG_BETT_POLSTER{325235, 3452}; // single bed's optional upholstery
constexpr AufrufSlot AUFRUF_AUFPREIS_BETT_POLSTER{5455, 87874};
constexpr AufrufSlot AUFRUF_AUFPREIS_BETT_SOLO_BG_POLSTER{54557, 8787};
// Beds: the components.
constexpr AufrufSlot AUFRUF_POS_BETTSEITE_OPTION{41, 1};
constexpr AufrufSlot AUFRUF_SCHUBKASTEN_LI{60, 2}; // the container's three drawers
constexpr AufrufSlot AUFRUF_SCHUBKASTEN_RE{65, 2};
constexpr AufrufSlot AUFRUF_SCHUBKASTEN_LIRE{70, 2};
constexpr AufrufSlot AUFRUF_BG_SCHUBKASTEN_LI{50, 0}; // a drawer's halves and across call
constexpr AufrufSlot AUFRUF_POS_SCHUBKASTEN_LI{51, 0};
constexpr AufrufSlot AUFRUF_BG_SCHUBKASTEN_RE{60, 0};
constexpr AufrufSlot AUFRUF_POS_SCHUBKASTEN_RE{61, 0};
constexpr AufrufSlot AUFRUF_BG_SCHUBKASTEN_LIRE{70, 0};
constexpr AufrufSlot AUFRUF_POS_SCHUBKASTEN_LIRE{71, 0};
constexpr AufrufSlot AUFRUF_BG_LATTENROST{50, 0};
constexpr AufrufSlot AUFRUF_POS_LATTENROST{51, 1};
constexpr AufrufSlot AUFRUF_POS_LATTENROST_ZUB1{55, 1};

// ---- Menu ids.
constexpr long MENUID_BRAKVEL_SONDERBREITE = 4070; // special-width dialog

// ---- Base recompute, start object, accessory catalogue and lighting set.
constexpr long VI_AUSF_502 = 502;
constexpr long VI_AUSF_529 = 529;
constexpr long VI_AUSF_536 = 536;
constexpr long VI_AUSF_541 = 541; // material; "MDF" unless the programme names a default
constexpr long VAR_BRAKVEL_AUSF502_S = 8300700;
constexpr long VAR_BRAKVEL_AUSF536_S = 8300777;
constexpr long VAR_BRAKVEL_TUER_ZUBEHOER_S = 8300808; // accessory code of a door component
constexpr long VAR_BRAKVEL_MODELL_NR_S = 8300855;
constexpr long VAR_BRAKVEL_MODELL_NR_ZUBEHOER_S = 8300889; // accessory catalogue's model number
// TMP_ZR_POS_ART_L of a target position of the Soll/Ist comparison.
constexpr long POS_ART_SOLL = 10;
// A lighting-set article covers up to this many lights; a second one covers the rest.
constexpr long BEL_SET_MAX_LEUCHTEN = 10;
constexpr AufrufSlot AUFRUF_POS_OFRONT_HOEHE{67169, 0};
constexpr AufrufSlot AUFRUF_POS_BEL_SET{18557, 51};
constexpr AufrufSlot AUFRUF_POS_BEL_SET_REST{251, 21};
// Accessory-catalogue rule: the component's assembly call, its own-catalogue position and the
// accessory position of each user.
constexpr AufrufSlot AUFRUF_BG_ZUBEHOER_REGEL{15, 0};
constexpr AufrufSlot AUFRUF_POS_EIGENER_KATALOG{888888, 1};
constexpr AufrufSlot AUFRUF_POS_ZUB1_TUER{777773, 1};
constexpr AufrufSlot AUFRUF_POS_ZUB1_INNENBELEUCHTUNG{777774, 1};
constexpr AufrufSlot AUFRUF_POS_ZUB1_LICHTBLENDE{777775, 1};
constexpr AufrufSlot AUFRUF_POS_ZUB1_BELEUCHTUNG{777780, 1};

// ---- Special-width table SONDERBREITE_INFO: row 0 the wardrobe, then per module a module row
// followed by its leaf rows; rows are found again by the element's GUID.
constexpr long SONDERBREITE_SPALTE_ART = 0; // row kind
constexpr long SONDERBREITE_SPALTE_GUID = 1;
constexpr long SONDERBREITE_SPALTE_BREITE = 2; // width in force
constexpr long SONDERBREITE_SPALTE_UNTEN = 3;  // lowest width the element allows now
constexpr long SONDERBREITE_SPALTE_OBEN = 4;   // highest width the element allows now
constexpr long SONDERBREITE_SPALTE_MIN = 5;
constexpr long SONDERBREITE_SPALTE_MAX = 6;
constexpr long SONDERBREITE_SPALTE_FIX = 7; // 1: the element may not change
constexpr long SONDERBREITE_SPALTE_STATUS = 8;
constexpr long SONDERBREITE_SPALTE_ANTEIL = 9; // module: its side share; leaf: its gap
constexpr long SONDERBREITE_SPALTE_SEITE = 10; // leaf: hinge side
constexpr long SONDERBREITE_SPALTE_KUERZUNG_UNTERBINDEN = 11;
inline constexpr char SONDERBREITE_ZEILE_PO[] = "PO";
inline constexpr char SONDERBREITE_ZEILE_MODUL[] = "MODUL";
inline constexpr char SONDERBREITE_ZEILE_TUER[] = "TUER";
// States the dialog leaves in the state column: a module whose leaves go back to state 0, a
// module whose leaves share its width evenly, a leaf that keeps its width in force.
constexpr long SONDERBREITE_STATUS_MODUL_ZURUECKSETZEN = -1;
constexpr long SONDERBREITE_STATUS_MODUL_GLEICH_VERTEILEN = 2;
constexpr long SONDERBREITE_STATUS_TUER_BEHALTEN = 1;

// ---- Generated cornice: the cornice object the host makes of a merged line, its light segments
// and its cornice assemblies.
constexpr long KEY_BRAKVEL_GENKRANZ = 8300876; // on every cornice object
// The owning wardrobe's sizes, written on each cornice assembly by its cornice object.
constexpr long VAR_BRAKVEL_EIGNER_DY_D = 8300881;
constexpr long VAR_BRAKVEL_EIGNER_DY_STANDARD_D = 8300882;
constexpr long VAR_BRAKVEL_EIGNER_DZ_D = 8300884;
// Light segments and cornice assemblies under the cornice object; the index is the owner-table
// row at which the segment or assembly is placed: AUFRUF_KRANZ_BEL.WithIndex(row).
constexpr AufrufSlot AUFRUF_KRANZ_BEL{149, 0};
constexpr AufrufSlot AUFRUF_BG_GENKRANZ{10185, 0};
// Children of a cornice assembly.
constexpr AufrufSlot AUFRUF_BG_KRANZ_LED{546145, 0};
constexpr AufrufSlot AUFRUF_POS_KRANZ{7799, 1};
constexpr AufrufSlot AUFRUF_BG_PPT_LED{546513, 0};
constexpr AufrufSlot AUFRUF_BG_PPT_LED_UM{546514, 0};
constexpr AufrufSlot AUFRUF_POS_PPT_LED_UM{99773, 1};
constexpr AufrufSlot AUFRUF_POS_PPT{9977, 1};
constexpr AufrufSlot AUFRUF_BG_GEN{50, 0};
constexpr AufrufSlot AUFRUF_POS_KRANZ_TIEFE{179, 20};
// A cornice assembly is at most this long (mm) unless one wardrobe's stretch alone is longer:
// it is cut only where the stretches of two wardrobes meet.
constexpr double GENKRANZ_MAX_LAENGE = 9999.0;
// A lit cornice strip shows its lights on the wardrobes when the owning wardrobe is narrower
// than this (mm).
constexpr double GENKRANZ_BEL_AM_PO_BREITE_UNTER = 1000.0;
// A light segment longer than this (mm) takes two lights, else one.
constexpr double GENKRANZ_BEL_ZWEI_UEBER = 600.0;
constexpr long GENKRANZ_BEL_EINE = 1;
constexpr long GENKRANZ_BEL_ZWEI = 2;
// A cornice strip without a range-table article is priced per started metre (mm).
constexpr double GENKRANZ_PREIS_METER = 1000.0;
// The owner table's columns: the wardrobe's GUID, the start and the end of its stretch.
constexpr long GENLINEOWNER_SPALTE_GUID = 0;
constexpr long GENLINEOWNER_SPALTE_VON = 2;
constexpr long GENLINEOWNER_SPALTE_BIS = 3;
// Owner depth and standard depth closer than this (mm) need no depth-shortening position.
constexpr double GENKRANZ_TIEFE_TOLERANZ = 2.0;
// The join check looks this far (mm) to the left for the neighbouring assembly.
constexpr double GENKRANZ_NACHBAR_SUCHWEITE = 15.0;
// Print views and the status query the host puts to objects made from generated lines; the
// info-point type of the cornice's height mark and the dimension line's distances from the
// cornice (mm) and its style members in the platform's member order.
constexpr long PRINT_ZR_ANSICHT_10 = 10;
constexpr long PRINT_ZR_ANSICHT_50 = 50;
constexpr long STATUS_ZR_GENLINE_ABFRAGE = -100000;
constexpr long INFOPUNKT_ZR_TYP_4 = 4;
constexpr double GENKRANZ_MASS_ABSTAND = 100.0;
constexpr double GENKRANZ_MASS_TEXT_ABSTAND = 50.0;
constexpr double GENKRANZ_MASS_NULL_TOLERANZ = 0.1;
inline constexpr double GENKRANZ_MASS_STIL[5] = {6.0, 4.0, 1.0, 2.0, 5.0};
// ==== Companion furniture: console assembly, planning gap, cover plate and panel top.

// ---- Finish numbers.
constexpr long VI_AUSF_510 = 510;
constexpr long VI_AUSF_518 = 518; // feet; also selects the plinth parameters
constexpr long VI_AUSF_532 = 532; // cover-plate finish
constexpr long VI_AUSF_548 = 548;
constexpr long VI_AUSF_549 = 549;
constexpr long VI_AUSF_553 = 553; // cover-plate type ("ohne": none)

// ---- Variables of the companion pieces.
// String variable 515 itself (numbered like finish 515): the front value a console hands its
// assembly when its article comes from the finish family.
constexpr long VAR_BRAKVEL_BEIM_AUSF515_S = 515;
constexpr long VAR_BRAKVEL_DECKPLATTE_AUSF_S = 8300868; // cover-plate finish of the assembly
constexpr long VAR_BRAKVEL_PANEEL_OPTION_1_S = 8300869; // panel options (also keys)
constexpr long VAR_BRAKVEL_PANEEL_OPTION_2_S = 8300870;
constexpr long VAR_BRAKVEL_NAKO_BEL_NIESCHE_S = 8300875; // console niche light
constexpr long VAR_BRAKVEL_PANEEL_BEL_S = 8300885;       // panel light
constexpr long VAR_BRAKVEL_NAKO_BEL_BODEN_S = 8300886;   // console floor light
constexpr long VAR_BRAKVEL_BREITE_TEXT_S = 8300887;      // width as text
constexpr long VAR_BRAKVEL_PANEEL_ARTIKEL_S = 8300890;   // further panel article (also a key)
// The variable number the short form of PPQuader11 offers for the whole object.
constexpr long PP_BRAKVEL_OBJEKT_VAR = 1;

// ---- Child slots.
constexpr AufrufSlot AUFRUF_BG_BEIM_FUESSE{15, 0};
constexpr AufrufSlot AUFRUF_POS_BEIM_FUESSE{61, 1};
constexpr AufrufSlot AUFRUF_POS_NAKO_BEL_NIESCHE{1619, 1};
constexpr AufrufSlot AUFRUF_POS_NAKO_BEL_BODEN{1620, 1};
constexpr AufrufSlot AUFRUF_BG_ABDECKPLATTE{147, 1471};
constexpr AufrufSlot AUFRUF_POS_ABDECKPLATTE{14710, 1};
constexpr AufrufSlot AUFRUF_HINWEIS_ABDECKPLATTE_LI{99, 99};
constexpr AufrufSlot AUFRUF_HINWEIS_ABDECKPLATTE_RE{999, 999};
constexpr AufrufSlot AUFRUF_POS_PANEEL_STRUKTUREINLAGE_LED{777799, 1};
constexpr AufrufSlot AUFRUF_BG_PANEEL_OPTION_1{21, 561}; // also the further panel article
constexpr AufrufSlot AUFRUF_POS_PANEEL_OPTION_1{1156, 161};
constexpr AufrufSlot AUFRUF_BG_PANEEL_OPTION_2{614, 54};
constexpr AufrufSlot AUFRUF_POS_PANEEL_OPTION_2{44, 24};
constexpr AufrufSlot AUFRUF_POS_PANEEL_BEL{49, 1};
// ---- Hinged-door element with depth offset and shelf element.
constexpr long VI_AUSF_523 = 523; // first colour of the depth-offset element
constexpr long VI_AUSF_524 = 524; // second colour of the depth-offset element
// The three colours the depth-offset element hands to the catalogue.
constexpr long VAR_BRAKVEL_TV_AUSF_1_S = 8300851;
constexpr long VAR_BRAKVEL_TV_AUSF_2_S = 8300852;
constexpr long VAR_BRAKVEL_TV_AUSF_3_S = 8300858;
// The depth-offset element's frame article and the shelf element's top article.
constexpr AufrufSlot AUFRUF_POS_PP_KRANZ_TV{777782, 1};
constexpr AufrufSlot AUFRUF_POS_KRANZ_REGAL{777785, 1};
// ==== Chests, single pieces and hanging elements.
// A hanging element's own assembly.
constexpr AufrufSlot AUFRUF_BG_HAENGEELEMENT{16, 0};
// ---- Wardrobe parts: the wardrobe light, the passe-partout frame, the handle and the carcass
// parts.
constexpr long VAR_BRAKVEL_BELEUCHTUNG_S = 8300811; // the light chosen on a wardrobe light
// Handle-colour finishes besides VI_AUSF_533: a value of 554, then of 526, overrides it.
constexpr long VI_AUSF_526 = 526;
constexpr long VI_AUSF_554 = 554;
// The wardrobe light: its light's assembly and the body that keeps a light wider than its
// wardrobe from standing beside another.
constexpr AufrufSlot AUFRUF_BG_LEUCHTE{50, 0};
constexpr AufrufSlot AUFRUF_KOLLISION_LEUCHTE{11, 0};
// The passe-partout frame: the LED side-stile article, the keep-apart bodies at the outer sides
// of its stiles and the height, width and depth shortening surcharges.
constexpr AufrufSlot AUFRUF_POS_PP_LED_STOLLEN{777781, 1};
constexpr AufrufSlot AUFRUF_KOLLISION_LI{11, 0};
constexpr AufrufSlot AUFRUF_KOLLISION_RE{22, 0};
constexpr AufrufSlot AUFRUF_POS_PP_KUERZUNG_DZ{109, 10};
constexpr AufrufSlot AUFRUF_POS_PP_KUERZUNG_DX{129, 20};
constexpr AufrufSlot AUFRUF_POS_PP_KUERZUNG_DY{179, 20};
// The handle's assembly.
constexpr AufrufSlot AUFRUF_BG_GRIFF{50, 0};
// ---- Corner wardrobe.
constexpr long VI_AUSF_512 = 512;
constexpr long VAR_BRAKVEL_ECK_ANSCHLAG_S = 8300776; // hinge code once the hinge change is allowed
// "keine", or the end panel charged at the left and at the right free end.
constexpr long VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_LI_S = 8300839;
constexpr long VAR_BRAKVEL_ABSCHLUSSSEITE_ECK_RE_S = 8300840;
// AP-table value columns of the left and right corner offsets (row: the type group).
constexpr long AP_BRAKVEL_ECKE_OFFSET_LI_SPALTE = 6;
constexpr long AP_BRAKVEL_ECKE_OFFSET_RE_SPALTE = 7;
// The corner wardrobe's own assembly, its end-panel surcharges, and the articles of its frame or
// cornice and of its cornice strip.
constexpr AufrufSlot AUFRUF_BG_ECKSCHRANK{13, 0};
constexpr AufrufSlot AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI{361, 61};
constexpr AufrufSlot AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE{362, 62};
constexpr AufrufSlot AUFRUF_POS_ECK_PP_KRANZ{777783, 1};
constexpr AufrufSlot AUFRUF_POS_ECK_KRANZLEISTE{777784, 1};
// ==== Carcass module, interior lighting and the sloped-ceiling special production of the
// modular wardrobes.
// The carcass assembly of a module by its place in the row: the first of several, a middle one,
// the last (or only) one; and the module's front assembly.
constexpr AufrufSlot AUFRUF_BG_KORPUS_ERSTES_MODUL{110, 0};
constexpr AufrufSlot AUFRUF_BG_KORPUS_MITTLERES_MODUL{120, 0};
constexpr AufrufSlot AUFRUF_BG_KORPUS_LETZTES_MODUL{130, 0};
constexpr AufrufSlot AUFRUF_BG_MODUL_FRONT{20, 0};
// The light code chosen on an interior light (its clickable property).
constexpr long VAR_BRAKVEL_INNENBEL_S = 8300809;
// A module depth closer than this (mm) to the wardrobe's standard depth needs no shortening.
constexpr double KUERZUNG_TIEFE_TOLERANZ = 2.0;
// ==== Drop placement of the modular hinged-door wardrobe.
// Sideways move (mm) beside a modular shelf wardrobe when the wardrobe is not of cabinet form
// "6", in place of the outer side thickness.
constexpr double MSCHRANK_DROP_MOVE_NEBEN_REGAL = 30.0;
// Sideways move (mm) of a modular shelf wardrobe beside a hinged-door wardrobe, toward the
// hinged-door wardrobe.
constexpr double MSCHRANK_DROP_MOVE_REGAL_NEBEN_SCHRANK = 15.0;
// ==== Placement of the sliding-door wardrobe.
// Offsets (mm) beside a corner wardrobe of cabinet form "1": sideways at either drop side, and
// along the front-back axis at its right side, where the corner's front stands forward.
constexpr double STS_ECKE_VERSATZ_SEITLICH = 22.0;
constexpr double STS_ECKE_VERSATZ_VORNE = 17.0;
// ==== Sliding-door wardrobe, its side panels, sliding fronts and door fitting inserts.
constexpr long VI_AUSF_506 = 506; // mirror code of the outer doors
constexpr long VI_AUSF_507 = 507; // middle door (wide wardrobes)
constexpr long VI_AUSF_516 = 516;
constexpr long VI_AUSF_519 = 519; // middle door of the system wardrobe
constexpr long VI_AUSF_520 = 520; // mirror code of the chosen door
constexpr long VI_KOLLISIONS_DAEMPFER = 542;
constexpr long VI_SELBSTEINZUG = 543;
constexpr long VI_SELBSTEINZUG_MITTELTUER = 544;
constexpr long VI_AUSF_556 = 556;                           // interior equipment of the modules
constexpr long VAR_BRAKVEL_STS_FRONT_ABSETZUNG_S = 8300816; // set-off finish of the fronts
constexpr long VAR_BRAKVEL_STS_SEITENSTOLLEN_S = 8300817;   // side-post assembly
constexpr long VAR_BRAKVEL_STS_STOLLEN_ZUSATZ_S = 8300818;  // extra article with the posts
constexpr long VAR_BRAKVEL_STS_SPIEGEL_LI_S = 8300826;      // mirror codes of the doors
constexpr long VAR_BRAKVEL_STS_SPIEGEL_MITTE_S = 8300827;
constexpr long VAR_BRAKVEL_STS_SPIEGEL_RE_S = 8300828;
constexpr long VAR_BRAKVEL_STS_AUFLAGE_LI_S = 8300831; // glass-top assemblies chosen
constexpr long VAR_BRAKVEL_STS_AUFLAGE_RE_S = 8300832;
constexpr long VAR_BRAKVEL_STS_SEITE_LI_BG_S = 8300833; // side panels report their assembly
constexpr long VAR_BRAKVEL_STS_SEITE_RE_BG_S = 8300834;
constexpr long VAR_BRAKVEL_STS_SEITE_LI_TIEFE_D = 8300835; // and depth
constexpr long VAR_BRAKVEL_STS_SEITE_RE_TIEFE_D = 8300836;
constexpr long VAR_BRAKVEL_PP_RAHMEN_AUSF_S = 8300862;
constexpr long VAR_BRAKVEL_PP_VARIANTE_S = 8300871;
constexpr AufrufSlot AUFRUF_BG_STS_SEITE_LI{11, 0};
constexpr AufrufSlot AUFRUF_BG_STS_SEITE_RE{12, 0};
constexpr AufrufSlot AUFRUF_BG_STS_FRONTAUFTEILUNG{13, 0};
constexpr AufrufSlot AUFRUF_BG_STS_SYSTEM_KORPUS{710, 0};
constexpr AufrufSlot AUFRUF_BG_STS_SYSTEM_FRONTAUFTEILUNG{713, 0};
constexpr AufrufSlot AUFRUF_POS_STS_SEITENSTOLLEN{777778, 1};
constexpr AufrufSlot AUFRUF_BG_STS_PP_RAHMEN{979, 0};
constexpr AufrufSlot AUFRUF_POS_STS_PP_RAHMEN{777779, 1};
constexpr AufrufSlot AUFRUF_POS_AUFLAGE_PAAR{777930, 1};
constexpr AufrufSlot AUFRUF_POS_KOLLISIONS_DAEMPFER{542, 5429};
constexpr AufrufSlot AUFRUF_POS_SELBSTEINZUG{543, 5439};
constexpr AufrufSlot AUFRUF_POS_SELBSTEINZUG_MITTELTUER{544, 5449};
// The article position of a fitting insert from its own catalogue.
constexpr AufrufSlot AUFRUF_POS_FITTING{110, 0};
// A master insert further right than this (mm) takes the right variant of a two-sided insert.
constexpr double FITTING_FRONT_RECHTS_AB_X = 10.0;
constexpr long VAR_ZR_MSCHRANK_L =
    11400; // both modular wardrobes set it to 1; its meaning is the platform's
