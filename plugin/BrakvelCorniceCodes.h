// Frame and cornice: the variables, child slots and catalogue values of the passe-partout frame,
// the side stiles and the cornice that more than one family (or the shared base) uses, and the
// cornice generated line a wardrobe registers for the host to merge. The generated cornice
// object's own numbers and texts live with it in wardrobes/.
#pragma once

#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"

// ---- Variables.
constexpr long VAR_BRAKVEL_PP_KRANZ_TYP_S = 8300813;
constexpr long VAR_BRAKVEL_PP_LED_STOLLEN_S = 8300814;
constexpr long VAR_BRAKVEL_SEITENSTOLLEN_S = 8300847;
constexpr long VAR_BRAKVEL_STOLLEN_ZUSATZ_S = 8300848;
constexpr long VAR_BRAKVEL_PP_KRANZ_AUSF_S = 8300853;

// ---- Child slots: the frame or cornice assembly, the side stiles and their extra article.
constexpr ChildSlot AUFRUF_BG_PP_KRANZ{97, 0};
constexpr ChildSlot AUFRUF_BG_SEITENSTOLLEN{910, 0};
constexpr ChildSlot AUFRUF_POS_STOLLEN_ZUSATZ{777788, 1};
// Cornice end pieces at a free end of a wardrobe: on top of the carcass (cornice type 2) or
// full-height beside it (cornice type 3).
constexpr ChildSlot AUFRUF_BG_KRANZ_ENDE_LI{58, 0};
constexpr ChildSlot AUFRUF_BG_KRANZ_ENDE_RE{68, 0};
constexpr ChildSlot AUFRUF_BG_KRANZ_SEITE_LI{581, 0};
constexpr ChildSlot AUFRUF_BG_KRANZ_SEITE_RE{682, 0};

// ---- Cornice generated line: its line kind, and the class the host makes of the merged lines.
constexpr long GENLINE_BRAKVEL_KRANZ_ART = 123;
constexpr long GENLINE_BRAKVEL_KRANZ_KLASSE = CLASSID_BRAKVEL_SCHRA_GENKRANZ;

// ---- Catalogue values: the first selector of the cornice parameters (the second is the cornice
// type), the cornice types and the choice of no top or frame.
inline constexpr char SEL_DT[] = "DT";
inline constexpr char KRANZ_TYP_LEISTE[] = "kranzleiste";
inline constexpr char KRANZ_TYP_LED[] = "kranzleiste_led"; // a lit cornice strip
inline constexpr char KRANZ_TYP_PPT[] = "ppt";
inline constexpr const auto& PP_KRANZ_OHNE = AUSWAHL_OHNE;
// Range tables of the frame's and the cornice strip's LED counts and of the side stiles.
inline constexpr char TABELLE_ANZAHL_LED[] = "anzahl_led";
inline constexpr char TABELLE_KRANZLEISTE_ANZAHL_LED[] = "kranzleiste_anzahl_led";
inline constexpr char TABELLE_STOLLEN[] = "ct_schra_ss";
// Suffix of the frame of a cabinet form "2", which begins at a corner.
inline constexpr char PP_SUFFIX_ECKE_BEGINN[] = "_ecke_beg";
// Selector of the frame's depth offset.
inline constexpr char SEL_PPRAHMEN[] = "pprahmen";
