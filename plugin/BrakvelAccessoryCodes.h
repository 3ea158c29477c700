// The accessory-catalogue rule: the accessory catalogue's model number and programme, the
// selector of its parameters, the component's assembly call, its own-catalogue position and the
// accessory position of the door component. The positions of a family's own users live in its
// folder.
#pragma once

#include "BrakvelChildSlots.h"

constexpr long VAR_BRAKVEL_MODELL_NR_ZUBEHOER_S = 8300889; // accessory catalogue's model number
// A component's own programme, kept where the rule's "ZUB1" cannot write over it.
constexpr long VAR_BRAKVEL_EIGENES_PROGRAMM_S = 8300893;
constexpr ChildSlot AUFRUF_BG_ZUBEHOER_REGEL{15, 0};
constexpr ChildSlot AUFRUF_POS_EIGENER_KATALOG{888888, 1};
constexpr ChildSlot AUFRUF_POS_ZUB1_TUER{777773, 1};
inline constexpr char SEL_ZUBEHOER[] = "zubehoer";
inline constexpr char PROGRAMM_ZUB1[] = "ZUB1";
