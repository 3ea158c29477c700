// A small bed scene for the bed tests: the plug-in's factory installed in a host scene's
// controller (with the host's recompute at hand), a catalogue built row by row, and readers for the
// children, positions, pick boxes, messages and article searches a bed leaves behind.
#pragma once

#include "HostScene.h"
#include "RunLoop.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/TestHooks.h"
#include "plugin/BrakvelChildSlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace bedtest {

inline constexpr char kProgramme[] = "BT10";

// The variable that holds finish n in the test catalogue (distinct from n on purpose).
constexpr long AK(long n) { return 9000 + n; }

class BedScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An object of a library class made through the factory, top level, with its sizes, the
    // manufacturer's programme and (a planning object) its article.
    CPO_ZR* Make(long classId, double w, double d, double h,
                 const std::string& programme = kProgramme);
    // A library component made through the factory under parent at slot.
    CPO_ZR* MakeChild(CPO_ZR* parent, long classId, ChildSlot slot);

    // ---- catalogue
    void Ctp(const std::string& key, const std::string& sel1, const std::string& sel2,
             const std::string& value);
    // A range-table row; empty bounds are open.
    void Range(const std::string& name, const std::string& aMin, const std::string& aMax,
               const std::string& bMin, const std::string& bMax, const std::string& value,
               const std::string& programme = "");
    // The range-table row that answers value whatever the sizes.
    void Range(const std::string& name, const std::string& value) {
        Range(name, "", "", "", "", value);
    }
    void ProgInfo(const std::string& key, const std::string& value,
                  const std::string& programme = kProgramme);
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
    static CPO_ZR* Child(CPO_ZR* parent, ChildSlot slot);
    // The assembly name of the call at slot, "<none>" without a child.
    static std::string Bg(CPO_ZR* parent, ChildSlot slot);
    // The text of the position at slot, "<none>" without a child.
    static std::string PosText(CPO_ZR* parent, ChildSlot slot);
    // The kind of the position at slot, -1 when not written.
    static long PosKind(CPO_ZR* parent, ChildSlot slot);
    static bool HasPickBox(const CPO_ZR* obj, long var);
    static const platform::PickBox* PickBoxOf(const CPO_ZR* obj, long var);
    static bool Posted(const CPO_ZR* obj, const std::string& key);
    // The recorded range-table lookups as "table|a|b", in call order.
    static std::vector<std::string> RangeLookups();
    // The recorded programme-table searches, each as its 19 arguments.
    static std::vector<std::vector<std::string>> ArticleSearches();
    static bool ChildRunAsked(const CPO_ZR* obj) { return obj->GetChildRunCount() > 0; }

    // Choices as (variable, value), set as the object's own strings.
    using Choices = std::vector<std::pair<long, std::string>>;
    static void Choose(CPO_ZR* obj, const Choices& choices);
    // For each slot a fresh object from make() with the choices, whose controller gives no child
    // at that slot: its recompute ends without running its children.
    static void ExpectEachMissingCallEnds(const std::function<CPO_ZR*()>& make,
                                          const Choices& choices,
                                          std::initializer_list<ChildSlot> slots);

    // The host's recompute of obj, its children included (the run loop is installed on first
    // use, so HSRun reaches the host only in the tests that recompute through it).
    void Recompute(CPO_ZR* obj);

    host::HostScene hostScene;
    CZrMcHost& mc = hostScene.Mc();
    std::unique_ptr<host::RunLoop> loop;
};

} // namespace bedtest
