// A small scene for the corner wardrobe's tests: the wardrobe scene with a corner wardrobe of
// 1200 x 1200 x 2200 mm at the origin made through the plug-in's factory, its finishes in a few
// lines, and its children and article lookups read back.
#pragma once

#include "recorded_calls.h"
#include "wardrobe_scene.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "wardrobes/C_BRAKVEL_ECKSCHRANK_PO.h"

#include <string>
#include <vector>

namespace wardrobetest {

class CornerScene : public WardrobeScene {
protected:
    // The corner wardrobe of programme prog.
    C_BRAKVEL_ECKSCHRANK_PO* Corner(double dx = 1200, double dy = 1200, double dz = 2200,
                                    const std::string& prog = "VQ10") {
        corner = dynamic_cast<C_BRAKVEL_ECKSCHRANK_PO*>(
            Library(CLASSID_BRAKVEL_ECKSCHRANK_PO, 0, dx, dy, dz));
        if (corner)
            corner->AddString(VAR_ZR_PROGRAMM_S, prog, true);
        return corner;
    }

    // Finish n of the corner's programme, held in string variable n, chosen as value of family.
    void Finish(long n, const std::string& value, const std::string& family = "") {
        scene.defineFinishValue(corner->GetStringLocal(VAR_ZR_PROGRAMM_S, ""), n, value, family);
        corner->AddString(n, value, true);
    }

    // One value of the AP table.
    void Ap(const std::string& programme, const std::string& article, const std::string& entry,
            long col, const std::string& value) {
        platform::GetCatalog().AddRow("ap_value", {{"manufacturer", "brakvel"},
                                                   {"programme", programme},
                                                   {"article", article},
                                                   {"entry", entry},
                                                   {"col", Zr2String(col)},
                                                   {"value", value}});
    }

    // The corner's recompute with the catalogue as it is and the call log on.
    void RunCorner() {
        FinishCatalogue();
        platform::TestHooks::Get().callLog = true;
        corner->Run();
    }

    CPO_ZR* Child(const ChildSlot& slot) const {
        return corner->CheckIfChildIsBorn(slot.main, slot.index);
    }
    // Whether the recompute asked the controller for the child at slot.
    bool Asked(const ChildSlot& slot) const {
        for (const auto& request : recorded::Of<recorded::ChildRequest>())
            if (request.Parent() == corner->I(false) && request.Main() == Zr2String(slot.main) &&
                request.Index() == Zr2String(slot.index))
                return true;
        return false;
    }
    std::string Str(long index) const { return corner->GetStringLocal(index, "<none>"); }
    std::vector<std::string> CornerMessages() const { return corner->GetRedBoxEntries(); }

    // The arguments of every call of op.
    static std::vector<std::vector<std::string>> ArgsOf(const std::string& op) {
        std::vector<std::vector<std::string>> out;
        for (const auto& c : Calls(op))
            out.push_back(c.args);
        return out;
    }
    // The parameter-table lookups of key: each as (selector 1, selector 2).
    static std::vector<std::pair<std::string, std::string>> CtpLookups(const std::string& key) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& lookup : recorded::Of<recorded::CtpLookup>())
            if (lookup.Key() == key)
                out.emplace_back(lookup.Selector1(), lookup.Selector2());
        return out;
    }

    C_BRAKVEL_ECKSCHRANK_PO* corner = nullptr;
};

} // namespace wardrobetest
