// Numbers only the modular and sliding-door wardrobes and their parts read or write: variables,
// keys, finish numbers, child slots, the special-width menu and the distances of their placement
// rules. Numbers other families share come from plugin/; each is defined once.
#pragma once

#include "BrakvelChildSlots.h"

// ---- Wardrobe, modules and fronts: variables, the finish that names the 505 family and the
// special-width dialog's menu id.
constexpr long VAR_BRAKVEL_PP_KRANZ_SUFFIX_S = 8300863; // frame and cornice name suffix
constexpr long VAR_BRAKVEL_MODUL_INNEN_BG_S = 8300719;
constexpr long VAR_BRAKVEL_FRONT_TYP_LI_S = 8300712; // parts of a module's front type
constexpr long VAR_BRAKVEL_FRONT_TYP_RE_S = 8300713;
constexpr long VAR_BRAKVEL_FRONT_TYP_3_S = 8300721;
constexpr long VAR_BRAKVEL_FRONT_TYP_4_S = 8300722;
constexpr long VAR_BRAKVEL_TUER_SOLLBREITE_D = 8300784; // nominal leaf width
constexpr long KEY_BRAKVEL_TUER_HOEHENKUERZUNG = 8300789;
constexpr long VAR_BRAKVEL_GRIFF_OFFSET_PZ_D = 8300844;
constexpr long VI_AUSF_505 = 505;
constexpr long MENUID_BRAKVEL_SONDERBREITE = 4070; // special-width dialog

// ---- Accessory rule: the door accessory code and the accessory positions of the interior light
// and the LED light panel.
constexpr long VAR_BRAKVEL_TUER_ZUBEHOER_S = 8300808; // accessory code of a door component
constexpr ChildSlot AUFRUF_POS_ZUB1_INNENBELEUCHTUNG{777774, 1};
constexpr ChildSlot AUFRUF_POS_ZUB1_LICHTBLENDE{777775, 1};

// ---- Carcass module, interior lighting and the sloped-ceiling special production.
// The carcass assembly of a module by its place in the row: the first of several, a middle one,
// the last (or only) one; and the module's front assembly.
constexpr ChildSlot AUFRUF_BG_KORPUS_ERSTES_MODUL{110, 0};
constexpr ChildSlot AUFRUF_BG_KORPUS_MITTLERES_MODUL{120, 0};
constexpr ChildSlot AUFRUF_BG_KORPUS_LETZTES_MODUL{130, 0};
constexpr ChildSlot AUFRUF_BG_MODUL_FRONT{20, 0};
// The light code chosen on an interior light (its clickable property).
constexpr long VAR_BRAKVEL_INNENBEL_S = 8300809;
// A module depth closer than this (mm) to the wardrobe's standard depth needs no shortening.
constexpr double KUERZUNG_TIEFE_TOLERANZ = 2.0;

// ---- The modular hinged-door wardrobe: its variables (local strings unless noted).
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

// Its child slots.
constexpr ChildSlot AUFRUF_BG_SONDERTYP{13, 0}; // main assembly of the special types
constexpr ChildSlot AUFRUF_BG_SEITE_LI{11, 0};
constexpr ChildSlot AUFRUF_BG_SEITE_RE{12, 0};
constexpr ChildSlot AUFRUF_BG_BB_OPTION_1{50, 0};
constexpr ChildSlot AUFRUF_POS_BB_OPTION_1{51, 1};
constexpr ChildSlot AUFRUF_POS_BB_OPTION_2{41, 1};
constexpr ChildSlot AUFRUF_BG_BB_OPTION_3{60, 0};
// The same slot as the left end-side surcharge: the two belong to different construction types.
constexpr ChildSlot AUFRUF_POS_BB_OPTION_3 = AUFRUF_POS_ABSCHLUSSSEITE_LI;
constexpr ChildSlot AUFRUF_BG_KRANZ_BB_LI{6, 0};
constexpr ChildSlot AUFRUF_BG_KRANZ_BB_RE{7, 0};
constexpr ChildSlot AUFRUF_BG_INNENAUSSTATTUNG{150, 0};
constexpr ChildSlot AUFRUF_POS_INNENAUSSTATTUNG{151, 1};
constexpr ChildSlot AUFRUF_BG_REGAL_BELEUCHTUNG{12350, 0};
constexpr ChildSlot AUFRUF_POS_REGAL_BELEUCHTUNG{12351, 1};
constexpr ChildSlot AUFRUF_BG_KRANZ_DT{95, 0};
constexpr ChildSlot AUFRUF_BG_KRANZ_BB{85, 0};
// One slot for the LED of a doubled wooden door and the LED structure inlay: the inlay wins.
constexpr ChildSlot AUFRUF_POS_LED_HOLZTUER = AUFRUF_POS_STRUKTUREINLAGE_LED;
constexpr ChildSlot AUFRUF_POS_BEL_DESIGN_FRONT{171, 1};
constexpr ChildSlot AUFRUF_POS_BELEUCHTUNGSBLENDE{1719, 1};
constexpr ChildSlot AUFRUF_POS_PP_RAHMEN{777776, 1};
constexpr ChildSlot AUFRUF_POS_SPOTBELEUCHTUNG{2376, 1};
constexpr ChildSlot AUFRUF_BG_KRANZ_ABSCHRA{397, 0};
constexpr ChildSlot AUFRUF_POS_MSCHRANK_SEITENSTOLLEN{777777, 1};

// The top board of a roof-cut wardrobe: its slot, and the platform's double 10646 (50 while
// the wardrobe is made for the slope, 0 after a plain one was cut).
constexpr ChildSlot AUFRUF_BG_OBERBODEN_ROOF{61513, 6513};
constexpr long VAR_ZR_ROOF_OBERBODEN_D = 10646;
constexpr double ROOF_OBERBODEN_AKTIV = 50.0;
constexpr double ROOF_OBERBODEN_AUS = 0.0;

// ---- Parts below a carcass module (front, front components, interior fittings, fitting
// inserts, LED light panel): variables and keys.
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

// Their child slots.
constexpr ChildSlot AUFRUF_TUER_ZUBEHOER{99, 2}; // the door accessory variant
constexpr ChildSlot AUFRUF_POS_KUERZUNG_TUER_LI{1301, 0};
constexpr ChildSlot AUFRUF_POS_KUERZUNG_TUER_RE{1302, 0};
constexpr ChildSlot AUFRUF_POS_FITTING_ZUB1{100, 0}; // a fitting insert's accessory article
constexpr ChildSlot AUFRUF_POS_FITTING_KUERZUNG_DY{1109, 10};
constexpr ChildSlot AUFRUF_POS_FITTING_KUERZUNG_DX{1110, 11};

// ---- Drop placement of the modular hinged-door wardrobe.
// Sideways move (mm) beside a modular shelf wardrobe when the wardrobe is not of cabinet form
// "6", in place of the outer side thickness.
constexpr double MSCHRANK_DROP_MOVE_NEBEN_REGAL = 30.0;
// Sideways move (mm) of a modular shelf wardrobe beside a hinged-door wardrobe, toward the
// hinged-door wardrobe.
constexpr double MSCHRANK_DROP_MOVE_REGAL_NEBEN_SCHRANK = 15.0;

// ---- Placement of the sliding-door wardrobe.
// Offsets (mm) beside a corner wardrobe of cabinet form "1": sideways at either drop side, and
// along the front-back axis at its right side, where the corner's front stands forward.
constexpr double STS_ECKE_VERSATZ_SEITLICH = 22.0;
constexpr double STS_ECKE_VERSATZ_VORNE = 17.0;

// ---- Sliding-door wardrobe, its side panels, sliding fronts and door fitting inserts.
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
constexpr ChildSlot AUFRUF_BG_STS_SEITE_LI{11, 0};
constexpr ChildSlot AUFRUF_BG_STS_SEITE_RE{12, 0};
constexpr ChildSlot AUFRUF_BG_STS_FRONTAUFTEILUNG{13, 0};
constexpr ChildSlot AUFRUF_BG_STS_SYSTEM_KORPUS{710, 0};
constexpr ChildSlot AUFRUF_BG_STS_SYSTEM_FRONTAUFTEILUNG{713, 0};
constexpr ChildSlot AUFRUF_POS_STS_SEITENSTOLLEN{777778, 1};
constexpr ChildSlot AUFRUF_BG_STS_PP_RAHMEN{979, 0};
constexpr ChildSlot AUFRUF_POS_STS_PP_RAHMEN{777779, 1};
constexpr ChildSlot AUFRUF_POS_AUFLAGE_PAAR{777930, 1};
constexpr ChildSlot AUFRUF_POS_KOLLISIONS_DAEMPFER{542, 5429};
constexpr ChildSlot AUFRUF_POS_SELBSTEINZUG{543, 5439};
constexpr ChildSlot AUFRUF_POS_SELBSTEINZUG_MITTELTUER{544, 5449};
// The article position of a fitting insert from its own catalogue.
constexpr ChildSlot AUFRUF_POS_FITTING{110, 0};
// A master insert further right than this (mm) takes the right variant of a two-sided insert.
constexpr double FITTING_FRONT_RECHTS_AB_X = 10.0;
