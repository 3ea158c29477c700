/*
 * Builds the bed test scene. Objects and children are made through the library factory, catalogue
 * rows are added table by table, and recorded calls are read back as strings or flags.
 * ExpectEachMissingCallEnds combines these: it registers a null slot in the test hooks before each
 * run and checks that no child run was asked for.
 */
#include "bed_fixture.h"
#include "recorded_calls.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelEntry.h"
#include "plugin/BrakvelKeys.h"

#include <algorithm>

namespace bedtest {

// The call log is switched on so RangeLookups and the other readers have recorded calls to read.
BedScene::BedScene() : PluginSceneTest(fixture::HostRecompute::OnFirstRecompute) {
    platform::TestHooks::Get().callLog = true;
}

CPO_ZR* BedScene::Make(long classId, double w, double d, double h, const std::string& programme) {
    // A failed factory call fails the test with the class id and returns null without adding
    // anything to the scene.
    CPO_ZR* obj = scene.mc().CreateLibraryObject(classId);
    EXPECT_NE(obj, nullptr) << classId;
    if (!obj)
        return nullptr;
    scene.mc().AddTopLevel(obj);
    // Sizes go in the order width, depth, height; the programme is stored as the object's own
    // string.
    obj->SetDim(w, d, h);
    obj->AddString(VAR_ZR_PROGRAMM_S, programme, true);
    return obj;
}

CPO_ZR* BedScene::MakeChild(CPO_ZR* parent, long classId, ChildSlot slot) {
    // A failed creation fails the test with the class id, but the null is still returned to the
    // caller.
    CPO_ZR* obj =
        scene.mc().CreateOrGetChildLO(slot.main, slot.index, parent, classId, brakvel, nullptr);
    EXPECT_NE(obj, nullptr) << classId;
    return obj;
}

void BedScene::Range(const std::string& name, const std::string& aMin, const std::string& aMax,
                     const std::string& bMin, const std::string& bMax, const std::string& value,
                     const std::string& programme) {
    auto& c = platform::GetCatalog();
    // Every bound is a string, so an empty bound stays empty in the row and counts as open.
    c.AddRow("range2", {{"programme", programme},
                        {"name", name},
                        {"a_min", aMin},
                        {"a_max", aMax},
                        {"b_min", bMin},
                        {"b_max", bMax},
                        {"value", value}});
    c.Finish();
}

void BedScene::ApValue(const std::string& article, const std::string& entry,
                       const std::string& value, const std::string& programme) {
    // Rows are for manufacturer brakvel and AP value column 5.
    platform::GetCatalog().AddRow("ap_value", {{"manufacturer", "brakvel"},
                                               {"programme", programme},
                                               {"article", article},
                                               {"entry", entry},
                                               {"col", "5"},
                                               {"value", value}});
}

void BedScene::ArticleRule(const std::string& v1, const std::string& v2, const std::string& v3,
                           long typeGroup, const std::string& article, long classId,
                           const std::string& programme) {
    auto& c = platform::GetCatalog();
    // The class id and type group are stored as decimal text, so the default class 0 becomes "0".
    c.AddRow("prog_article_rule", {{"manufacturer", "brakvel"},
                                   {"programme", programme},
                                   {"class_id", std::to_string(classId)},
                                   {"var1", v1},
                                   {"var2", v2},
                                   {"var3", v3},
                                   {"type_group", std::to_string(typeGroup)},
                                   {"article", article}});
    c.Finish();
}

void BedScene::Finishes(std::initializer_list<long> numbers, const std::string& programme) {
    // Each finish n lives at variable AK(n), so finish 513 is at 9513.
    for (long n : numbers)
        scene.defineFinish(programme, n, AK(n));
}

void BedScene::Family(long n, const std::string& value, const std::string& family,
                      const std::string& programme) {
    scene.defineFinishValue(programme, n, value, family, false, AK(n));
}

std::vector<std::string> BedScene::RangeLookups() {
    std::vector<std::string> out;
    // A lookup of table "t" with sizes "1" and "2" reads "t|1|2".
    for (const auto& lookup : recorded::Of<recorded::RangeLookup>())
        out.push_back(lookup.Table() + "|" + lookup.A() + "|" + lookup.B());
    return out;
}

void BedScene::Choose(CPO_ZR* obj, const Choices& choices) {
    for (const auto& [var, value] : choices)
        obj->AddString(var, value, true);
}

void BedScene::ExpectEachMissingCallEnds(const std::function<CPO_ZR*()>& make,
                                         const Choices& choices,
                                         std::initializer_list<ChildSlot> slots) {
    // A fresh object per slot keeps one missing slot from affecting the next check.
    for (ChildSlot missing : slots) {
        CPO_ZR* obj = make();
        Choose(obj, choices);
        // The null slot is registered before Run, so the controller finds no child there during
        // this recompute.
        platform::TestHooks::Get().nullSlots.insert({obj, missing.main, missing.index});
        obj->Run();
        // The slot appears in the failure message as "main|index".
        EXPECT_FALSE(ChildRunAsked(obj)) << missing.main << "|" << missing.index;
    }
}

} // namespace bedtest
