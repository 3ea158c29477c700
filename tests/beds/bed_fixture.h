// A small bed scene for the bed tests: the plug-in's scene with the call log on, whose host
// recompute joins on the first Recompute() (a bed's own Run() stays alone), a catalogue built row
// by row, and readers for the children, positions, pick boxes, messages and article searches a
// bed leaves behind.
#pragma once

#include "plugin_support.h"
#include "recorded_calls.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"
#include "plugin/BrakvelChildSlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace bedtest {

inline constexpr char kProgramme[] = "BT10";

// The variable that holds finish n in the test catalogue (distinct from n on purpose).
constexpr long AK(long n) { return 9000 + n; }

class BedScene : public plugintest::PluginSceneTest {
protected:
    BedScene();

    // An object of a library class made through the factory, top level, with its sizes, the
    // manufacturer's programme and (a planning object) its article.
    CPO_ZR* Make(long classId, double w, double d, double h,
                 const std::string& programme = kProgramme);
    // A library component made through the factory under parent at slot.
    CPO_ZR* MakeChild(CPO_ZR* parent, long classId, ChildSlot slot);

    // ---- catalogue
    // A range-table row; empty bounds are open.
    void Range(const std::string& name, const std::string& aMin, const std::string& aMax,
               const std::string& bMin, const std::string& bMax, const std::string& value,
               const std::string& programme = "");
    // The range-table row that answers value whatever the sizes.
    void Range(const std::string& name, const std::string& value) {
        Range(name, "", "", "", "", value);
    }
    void ApValue(const std::string& article, const std::string& entry, const std::string& value,
                 const std::string& programme = kProgramme);
    // A programme-table article rule matching the given Var1..Var3 and type group exactly.
    void ArticleRule(const std::string& v1, const std::string& v2, const std::string& v3,
                     long typeGroup, const std::string& article, long classId = 0,
                     const std::string& programme = kProgramme);
    // Defines the listed finishes of a programme at AK(n).
    void Finishes(std::initializer_list<long> numbers, const std::string& programme = kProgramme);
    // A finish value's family in the programme properties.
    void Family(long n, const std::string& value, const std::string& family,
                const std::string& programme = kProgramme);
    void SetFinish(CPO_ZR* obj, long n, const std::string& value) {
        obj->AddString(AK(n), value, true);
    }

    // ---- what an object left behind
    // The recorded range-table lookups as "table|a|b", in call order.
    static std::vector<std::string> RangeLookups();
    // The recorded programme-table searches.
    static std::vector<recorded::ArticleSearch> ArticleSearches() {
        return recorded::Of<recorded::ArticleSearch>();
    }
    static bool ChildRunAsked(const CPO_ZR* obj) { return obj->GetChildRunCount() > 0; }

    // Choices as (variable, value), set as the object's own strings.
    using Choices = std::vector<std::pair<long, std::string>>;
    static void Choose(CPO_ZR* obj, const Choices& choices);
    // For each slot a fresh object from make() with the choices, whose controller gives no child
    // at that slot: its recompute ends without running its children.
    static void ExpectEachMissingCallEnds(const std::function<CPO_ZR*()>& make,
                                          const Choices& choices,
                                          std::initializer_list<ChildSlot> slots);

    // The host's recompute of obj, its children included.
    void Recompute(CPO_ZR* obj) { scene.recompute(obj); }
};

} // namespace bedtest
