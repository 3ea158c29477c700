// The library's own variable and key numbers (8300700 to 8300892) that more than one family (or
// the shared base) reads or writes, and the few counts the shared rules use. The platform's
// numbers live in ZrSceneLib/ZrNumbers.h; nothing here repeats one of them. Class ids, child
// slots, finish numbers, the frame and cornice, the accessory rule and the special-width table
// have headers of their own; a family's own numbers live in its folder.
#pragma once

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
constexpr long VAR_BRAKVEL_FRONT_SK_SUFFIX_S = 8300812;       // on the wardrobe

// ---- Shortening places.
constexpr long KEY_BRAKVEL_KUERZUNGSSTELLE = 8300708;
constexpr long VAR_BRAKVEL_KUERZUNG_JE_STELLE_D = 8300709;

// ---- Sloped ceiling.
constexpr long KEY_BRAKVEL_ROOF_SCHRAEG = 8300785; // top cut by the sloped ceiling
constexpr long VAR_BRAKVEL_ROOF_SCHNITTHOEHE_D = 8300786;

// ---- Lighting and the lighting set.
constexpr long VAR_BRAKVEL_LED_ANZAHL_L = 8300779;
constexpr long VAR_BRAKVEL_STRUKTUREINLAGE_LED_S = 8300861;
constexpr long KEY_BRAKVEL_BEL_SET = 8300878; // object takes part in the lighting-set evaluation
// A lighting-set article covers up to this many lights; a second one covers the rest.
constexpr long BEL_SET_MAX_LEUCHTEN = 10;

// ---- Fronts and doors.
constexpr long VAR_BRAKVEL_ABSCHLUSSSEITE_S = 8300718; // "_seite_li", "_seite_re", "_seite_lire"
constexpr long VAR_BRAKVEL_ECK_FRONT_AUSF_S = 8300815;
constexpr long VAR_BRAKVEL_AUSF504_FAMILIE_S = 8300837;
constexpr long VAR_BRAKVEL_AUSF505_FAMILIE_S = 8300838;
constexpr long VAR_BRAKVEL_FRONT_AUSF_S = 8300857;      // front finish value
constexpr long VAR_BRAKVEL_STS_TUER_ANZAHL_L = 8300892; // sliding-door fronts

// ---- Corner wardrobe end panels: up to this height (mm) of the class ECK_HOEHE_H1, above it of
// ECK_HOEHE_H2.
constexpr double ECK_HOEHE_H1_MAX = 2230.0;

// ---- Base recompute and start object: finishes and model number kept on the object, and the
// position kind of a target position of the Soll/Ist comparison (TMP_ZR_POS_ART_L).
constexpr long VAR_BRAKVEL_AUSF502_S = 8300700;
constexpr long VAR_BRAKVEL_AUSF536_S = 8300777;
constexpr long VAR_BRAKVEL_MODELL_NR_S = 8300855;
constexpr long POS_ART_SOLL = 10;

// ---- Plan and print: the text kind and style of the hint texts a wardrobe draws into the plan,
// and the print views (m_lViewType) the components tell apart.
constexpr long PLAN_HINWEIS_TEXT_ART = 5;
constexpr long VIEW_GRUNDRISS = 10; // the plan view
constexpr long VIEW_ANSICHT = 50;   // the front view
