// Readers of what a recompute leaves on an object and its children, for tests: the child at a
// slot, the assembly an assembly call names, an article position's text and kind, the ERP article
// number, a pick box, and a slot the scene controller gives no child. Every plug-in scene test
// has them; elsewhere they are plugintest::Readers::...
#pragma once

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelChildSlots.h"

#include <algorithm>
#include <string>

namespace plugintest {

struct Readers {
    static CPO_ZR* At(const CPO_ZR* o, const ChildSlot& s) {
        return o->CheckIfChildIsBorn(s.main, s.index);
    }
    // The assembly an assembly call names: "<none>" without a call, "?" when it names none.
    static std::string Assembly(const CPO_ZR* call) {
        return call ? call->GetStringLocal(VAR_ZR_BG_S, "?") : "<none>";
    }
    static std::string Assembly(const CPO_ZR* o, const ChildSlot& s) { return Assembly(At(o, s)); }
    // An article position's text: "<none>" without a position, "?" when it has none.
    static std::string PosText(const CPO_ZR* pos) {
        return pos ? pos->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, "?") : "<none>";
    }
    static std::string PosText(const CPO_ZR* o, const ChildSlot& s) { return PosText(At(o, s)); }
    // -1 for a position without a kind, -2 without a position.
    static long PosKind(const CPO_ZR* o, const ChildSlot& s) {
        const CPO_ZR* c = At(o, s);
        return c ? c->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1) : -2;
    }
    // The ERP article number an object wrote, "<none>" when it wrote none.
    static std::string Erp(const CPO_ZR* o) {
        return o->GetStringLocal(VAR_ZR_ERP_ARTIKELNR_S, "<none>");
    }
    // The pick box of variable var, null when the object has none.
    static const platform::PickBox* PickBox(const CPO_ZR* o, long var) {
        for (const auto& b : o->GetPickBoxes())
            if (b.var == var)
                return &b;
        return nullptr;
    }
    static bool HasPickBox(const CPO_ZR* o, long var) { return PickBox(o, var) != nullptr; }
    // How often the object posted the message key, and whether it did.
    static long Messages(const CPO_ZR* o, const std::string& key) {
        const auto& posted = o->GetRedBoxEntries();
        return static_cast<long>(std::count(posted.begin(), posted.end(), key));
    }
    static bool Posted(const CPO_ZR* o, const std::string& key) { return Messages(o, key) > 0; }
    // Makes the scene controller give no child at that slot.
    static void NoChildAt(const CPO_ZR* parent, const ChildSlot& s) {
        platform::TestHooks::Get().nullSlots.insert({parent, s.main, s.index});
    }
};

} // namespace plugintest
