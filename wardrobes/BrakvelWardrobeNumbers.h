// Numbers only the wardrobes of this folder read or write: the hinged-door row's variables and
// child slots, the generated cornice object, the depth-offset and shelf elements, the wardrobe
// parts and the corner wardrobe. Numbers other families share come from plugin/; each is defined
// once.
#pragma once

#include "BrakvelChildSlots.h"

// ---- Hinged-door wardrobe row: basic or add-on unit and the article's hinge code; the neighbours
// found on either side (their cabinet-form type and a found flag), the kind of each side
// ("seite_li", "seite_re" or the shared "seite_mi") and the glass tops chosen on the left and
// right half; the frame or cornice article, the side-stile article and the wardrobe light's
// accessory position.
constexpr long VAR_BRAKVEL_GRUNDANBAU_S = 8300790;     // basic or add-on unit
constexpr long VAR_BRAKVEL_ARTNR_ANSCHLAG_S = 8300799; // hinge code of the article
constexpr long VAR_BRAKVEL_NACHBAR_LI_CFT_S = 8300820;
constexpr long VAR_BRAKVEL_NACHBAR_RE_CFT_S = 8300821;
constexpr long VAR_BRAKVEL_NACHBAR_LI_L = 8300822;
constexpr long VAR_BRAKVEL_NACHBAR_RE_L = 8300823;
constexpr long VAR_BRAKVEL_SEITE_LI_S = 8300824;
constexpr long VAR_BRAKVEL_SEITE_RE_S = 8300825;
constexpr long VAR_BRAKVEL_GLASAUFLAGE_LI_S = 8300829;
constexpr long VAR_BRAKVEL_GLASAUFLAGE_RE_S = 8300830;
constexpr ChildSlot AUFRUF_POS_PP_KRANZ{777771, 1};
constexpr ChildSlot AUFRUF_POS_SEITENSTOLLEN{777772, 1};
constexpr ChildSlot AUFRUF_POS_ZUB1_BELEUCHTUNG{777780, 1};

// ---- Generated cornice: the cornice object the host makes of a merged line, its light segments
// and its cornice assemblies.
constexpr long KEY_BRAKVEL_GENKRANZ = 8300876; // on every cornice object
// The owning wardrobe's sizes, written on each cornice assembly by its cornice object.
constexpr long VAR_BRAKVEL_EIGNER_DY_D = 8300881;
constexpr long VAR_BRAKVEL_EIGNER_DY_STANDARD_D = 8300882;
constexpr long VAR_BRAKVEL_EIGNER_DZ_D = 8300884;
// Light segments and cornice assemblies under the cornice object; the index is the owner-table
// row at which the segment or assembly is placed: AUFRUF_KRANZ_BEL.WithIndex(row).
constexpr ChildSlot AUFRUF_KRANZ_BEL{149, 0};
constexpr ChildSlot AUFRUF_BG_GENKRANZ{10185, 0};
// Children of a cornice assembly.
constexpr ChildSlot AUFRUF_BG_KRANZ_LED{546145, 0};
constexpr ChildSlot AUFRUF_POS_KRANZ{7799, 1};
constexpr ChildSlot AUFRUF_BG_PPT_LED{546513, 0};
constexpr ChildSlot AUFRUF_BG_PPT_LED_UM{546514, 0};
constexpr ChildSlot AUFRUF_POS_PPT_LED_UM{99773, 1};
constexpr ChildSlot AUFRUF_POS_PPT{9977, 1};
constexpr ChildSlot AUFRUF_BG_GEN{50, 0};
constexpr ChildSlot AUFRUF_POS_KRANZ_TIEFE{179, 20};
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

// ---- Rules more than one wardrobe of this folder applies.
// How far (mm) the rays look for the planning objects beside a hinged-door wardrobe or element.
constexpr double NACHBAR_STRAHL = 126.0;
// Depths within this tolerance (mm) of the standard depth count as standard.
constexpr double TIEFE_TOLERANZ = 2.0;
// The row of a range table whose rows depend on one value only.
constexpr double TABELLE_EINZELWERT = 1.0;

// ---- Hinged-door element with depth offset and shelf element.
constexpr long VI_AUSF_523 = 523; // first colour of the depth-offset element
constexpr long VI_AUSF_524 = 524; // second colour of the depth-offset element
// The three colours the depth-offset element hands to the catalogue.
constexpr long VAR_BRAKVEL_TV_AUSF_1_S = 8300851;
constexpr long VAR_BRAKVEL_TV_AUSF_2_S = 8300852;
constexpr long VAR_BRAKVEL_TV_AUSF_3_S = 8300858;
// The depth-offset element's frame article and the shelf element's top article.
constexpr ChildSlot AUFRUF_POS_PP_KRANZ_TV{777782, 1};
constexpr ChildSlot AUFRUF_POS_KRANZ_REGAL{777785, 1};

// ---- Wardrobe parts: the wardrobe light, the passe-partout frame, the handle and the carcass
// parts.
constexpr long VAR_BRAKVEL_BELEUCHTUNG_S = 8300811; // the light chosen on a wardrobe light
// Handle-colour finishes besides VI_AUSF_533: a value of 554, then of 526, overrides it.
constexpr long VI_AUSF_526 = 526;
constexpr long VI_AUSF_554 = 554;
// The wardrobe light: its light's assembly and the body that keeps a light wider than its
// wardrobe from standing beside another.
constexpr ChildSlot AUFRUF_BG_LEUCHTE{50, 0};
constexpr ChildSlot AUFRUF_KOLLISION_LEUCHTE{11, 0};
// The passe-partout frame: the LED side-stile article, the keep-apart bodies at the outer sides
// of its stiles and the height, width and depth shortening surcharges.
constexpr ChildSlot AUFRUF_POS_PP_LED_STOLLEN{777781, 1};
constexpr ChildSlot AUFRUF_KOLLISION_LI{11, 0};
constexpr ChildSlot AUFRUF_KOLLISION_RE{22, 0};
constexpr ChildSlot AUFRUF_POS_PP_KUERZUNG_DZ{109, 10};
constexpr ChildSlot AUFRUF_POS_PP_KUERZUNG_DX{129, 20};
constexpr ChildSlot AUFRUF_POS_PP_KUERZUNG_DY{179, 20};
// The handle's assembly.
constexpr ChildSlot AUFRUF_BG_GRIFF{50, 0};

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
constexpr ChildSlot AUFRUF_BG_ECKSCHRANK{13, 0};
constexpr ChildSlot AUFRUF_POS_ABSCHLUSSSEITE_ECK_LI{361, 61};
constexpr ChildSlot AUFRUF_POS_ABSCHLUSSSEITE_ECK_RE{362, 62};
constexpr ChildSlot AUFRUF_POS_ECK_PP_KRANZ{777783, 1};
constexpr ChildSlot AUFRUF_POS_ECK_KRANZLEISTE{777784, 1};
