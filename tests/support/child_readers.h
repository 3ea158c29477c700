// Readers of a component's children by slot, for tests: the child, the assembly an assembly call
// names, an article position's text and kind, and a slot the scene controller gives no child.
#pragma once

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelChildSlots.h"

#include <string>

namespace plugintest {

struct ChildReaders {
    static CPO_ZR* At(const CPO_ZR* o, const ChildSlot& s) {
        return o->CheckIfChildIsBorn(s.main, s.index);
    }
    // "<none>" without a child, "?" for a call that names no assembly.
    static std::string Assembly(const CPO_ZR* o, const ChildSlot& s) {
        const CPO_ZR* c = At(o, s);
        return c ? c->GetStringLocal(VAR_ZR_BG_S, "?") : "<none>";
    }
    static std::string PosText(const CPO_ZR* o, const ChildSlot& s) {
        const CPO_ZR* c = At(o, s);
        return c ? c->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, "?") : "<none>";
    }
    // -1 for a position without a kind, -2 without a position.
    static long PosKind(const CPO_ZR* o, const ChildSlot& s) {
        const CPO_ZR* c = At(o, s);
        return c ? c->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1) : -2;
    }
    // Makes the scene controller give no child at that slot.
    static void NoChildAt(const CPO_ZR* parent, const ChildSlot& s) {
        platform::TestHooks::Get().nullSlots.insert({parent, s.main, s.index});
    }
};

} // namespace plugintest
