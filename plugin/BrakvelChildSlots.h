// Child slots: the (main call key, index call key) pair under which a child is asked for, and the
// slots more than one family (or the shared base) asks children under. A family's own slots live
// in its folder; those of the cornice and the accessory rule in their own headers.
#pragma once

struct ChildSlot {
    long main = 0;
    long index = 0;
    // The same main key with another index (module i, a numbered position).
    constexpr ChildSlot WithIndex(long i) const { return {main, i}; }
};

// ---- Assemblies and modules.
constexpr ChildSlot AUFRUF_BG_STANDARD{10, 0}; // main assembly call
constexpr ChildSlot AUFRUF_MODUL{33, 1};       // module i from 1: AUFRUF_MODUL.WithIndex(i)
constexpr ChildSlot AUFRUF_BELEUCHTUNG{3333, 0};

// ---- Glass tops, sizes, end panels and notices.
constexpr ChildSlot AUFRUF_BG_AUFLAGE_LI{129, 0};
constexpr ChildSlot AUFRUF_BG_AUFLAGE_RE{130, 0};
constexpr ChildSlot AUFRUF_POS_AUFLAGE_LI{777129, 1};
constexpr ChildSlot AUFRUF_POS_AUFLAGE_RE{777130, 1};
constexpr ChildSlot AUFRUF_POS_HOEHE{112, 0};
constexpr ChildSlot AUFRUF_POS_TIEFE{172, 0};
constexpr ChildSlot AUFRUF_POS_STRUKTUREINLAGE_LED{161, 1};
constexpr ChildSlot AUFRUF_POS_ABSCHLUSSSEITE_LI{61, 1};
constexpr ChildSlot AUFRUF_POS_ABSCHLUSSSEITE_RE{62, 1};
constexpr ChildSlot AUFRUF_HINWEIS{999999, 99};

// ---- Base recompute and lighting set: the upper-front height position, the lighting-set
// article and the article for the lights beyond the first set.
constexpr ChildSlot AUFRUF_POS_OFRONT_HOEHE{67169, 0};
constexpr ChildSlot AUFRUF_POS_BEL_SET{18557, 51};
constexpr ChildSlot AUFRUF_POS_BEL_SET_REST{251, 21};
