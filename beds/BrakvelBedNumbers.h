// Numbers only the beds, chests and companion furniture of this folder read or write: their
// variables, finish numbers and child slots. Numbers other families share come from plugin/; each
// is defined once.
#pragma once

#include "BrakvelChildSlots.h"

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

// ---- Beds: finish numbers.
constexpr long VI_AUSF_531 = 531; // wood
constexpr long VI_AUSF_534 = 534;
constexpr long VI_AUSF_539 = 539; // foot kind
constexpr long VI_AUSF_547 = 547; // handrail

// ---- Beds: child slots of the planning objects.
constexpr ChildSlot AUFRUF_BG_BETT_KOPFTEIL{10, 0};
constexpr ChildSlot AUFRUF_BG_BETT_SEITEN{12, 0};
constexpr ChildSlot AUFRUF_BG_BETT_FUSSTEIL{14, 0};
constexpr ChildSlot AUFRUF_BG_BETTHOLM{16, 0};    // bed rail of a wide modular bed
constexpr ChildSlot AUFRUF_BG_BETT_AUFBAU{16, 0}; // the single bed's own assembly
constexpr ChildSlot AUFRUF_BG_BETT_RAHMEN{40, 0};
constexpr ChildSlot AUFRUF_BG_BETTKASTEN{50, 0}; // box, or the solo range's upholstery
constexpr ChildSlot AUFRUF_POS_BETTKASTEN{51, 1};
constexpr ChildSlot AUFRUF_BG_BETT_OPTION_1{60, 0};
constexpr ChildSlot AUFRUF_POS_BETT_OPTION_1{61, 1};
constexpr ChildSlot AUFRUF_POS_BETT_POLSTER{71, 1};
constexpr ChildSlot AUFRUF_BG_BETT_OPTION_2{80, 0};
constexpr ChildSlot AUFRUF_POS_BETT_OPTION_2{81, 1};
constexpr ChildSlot AUFRUF_BG_BETT_SCHUBKASTEN{100, 0};
constexpr ChildSlot AUFRUF_POS_BETT_SCHUBKASTEN{101, 1};
constexpr ChildSlot AUFRUF_BG_BETT_OPTION_3{300, 0};
constexpr ChildSlot AUFRUF_POS_BETT_OPTION_3{301, 1};
constexpr ChildSlot AUFRUF_BG_KOPFTEIL_BEL_SOLO{819, 0};
constexpr ChildSlot AUFRUF_POS_KOPFTEIL_BEL{8191, 1};
constexpr ChildSlot AUFRUF_BG_KOPFTEIL_BEL{8444, 1232};
constexpr ChildSlot AUFRUF_BG_BETTSEITE_LI{3180, 0};
constexpr ChildSlot AUFRUF_POS_BETTSEITE_LI{3181, 1};
constexpr ChildSlot AUFRUF_BG_BETTSEITE_RE{3280, 0};
constexpr ChildSlot AUFRUF_POS_BETTSEITE_RE{3281, 1};
constexpr ChildSlot AUFRUF_BG_BETT_POLSTER{325235, 3452}; // single bed's optional upholstery
constexpr ChildSlot AUFRUF_AUFPREIS_BETT_POLSTER{5455, 87874};
constexpr ChildSlot AUFRUF_AUFPREIS_BETT_SOLO_BG_POLSTER{54557, 8787};

// ---- Beds: child slots of the components.
constexpr ChildSlot AUFRUF_POS_BETTSEITE_OPTION{41, 1};
constexpr ChildSlot AUFRUF_SCHUBKASTEN_LI{60, 2}; // the container's three drawers
constexpr ChildSlot AUFRUF_SCHUBKASTEN_RE{65, 2};
constexpr ChildSlot AUFRUF_SCHUBKASTEN_LIRE{70, 2};
constexpr ChildSlot AUFRUF_BG_SCHUBKASTEN_LI{50, 0}; // a drawer's halves and across call
constexpr ChildSlot AUFRUF_POS_SCHUBKASTEN_LI{51, 0};
constexpr ChildSlot AUFRUF_BG_SCHUBKASTEN_RE{60, 0};
constexpr ChildSlot AUFRUF_POS_SCHUBKASTEN_RE{61, 0};
constexpr ChildSlot AUFRUF_BG_SCHUBKASTEN_LIRE{70, 0};
constexpr ChildSlot AUFRUF_POS_SCHUBKASTEN_LIRE{71, 0};
constexpr ChildSlot AUFRUF_BG_LATTENROST{50, 0};
constexpr ChildSlot AUFRUF_POS_LATTENROST{51, 1};
constexpr ChildSlot AUFRUF_POS_LATTENROST_ZUB1{55, 1};

// ---- Companion furniture (console assembly, planning gap, cover plate and panel top): finish
// numbers.
constexpr long VI_AUSF_510 = 510;
constexpr long VI_AUSF_518 = 518; // feet; also selects the plinth parameters
constexpr long VI_AUSF_532 = 532; // cover-plate finish
constexpr long VI_AUSF_548 = 548;
constexpr long VI_AUSF_549 = 549;
constexpr long VI_AUSF_553 = 553; // cover-plate type ("ohne": none)

// ---- Companion furniture: variables.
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

// ---- Companion furniture: child slots.
constexpr ChildSlot AUFRUF_BG_BEIM_FUESSE{15, 0};
constexpr ChildSlot AUFRUF_POS_BEIM_FUESSE{61, 1};
constexpr ChildSlot AUFRUF_POS_NAKO_BEL_NIESCHE{1619, 1};
constexpr ChildSlot AUFRUF_POS_NAKO_BEL_BODEN{1620, 1};
constexpr ChildSlot AUFRUF_BG_ABDECKPLATTE{147, 1471};
constexpr ChildSlot AUFRUF_POS_ABDECKPLATTE{14710, 1};
constexpr ChildSlot AUFRUF_HINWEIS_ABDECKPLATTE_LI{99, 99};
constexpr ChildSlot AUFRUF_HINWEIS_ABDECKPLATTE_RE{999, 999};
constexpr ChildSlot AUFRUF_POS_PANEEL_STRUKTUREINLAGE_LED{777799, 1};
constexpr ChildSlot AUFRUF_BG_PANEEL_OPTION_1{21, 561}; // also the further panel article
constexpr ChildSlot AUFRUF_POS_PANEEL_OPTION_1{1156, 161};
constexpr ChildSlot AUFRUF_BG_PANEEL_OPTION_2{614, 54};
constexpr ChildSlot AUFRUF_POS_PANEEL_OPTION_2{44, 24};
constexpr ChildSlot AUFRUF_POS_PANEEL_BEL{49, 1};

// ---- Chests, single pieces and hanging elements: a hanging element's own assembly.
constexpr ChildSlot AUFRUF_BG_HAENGEELEMENT{16, 0};
