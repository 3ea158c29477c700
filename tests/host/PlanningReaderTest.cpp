/*
 * Checks that the host's planning reader turns a JSON planning into scene objects and a list of
 * steps, and that it refuses bad input with one error line naming the file and the place. Each
 * test reads through the fixture into a scene whose objects are made by the fake plugin's factory,
 * then inspects the objects, the room, the scene and the returned steps. Some tests write objects
 * back with ResultWriter and compare the result with what was read, so the reader and the writer
 * have to agree on every field. A parameterised suite runs a table of bad plannings, each with the
 * exact line it must produce, or the line's start.
 */
#include "PlanningReader.h"
#include "InputError.h"
#include "ResultWriter.h"
#include "RunOutputFields.h"

#include "fixture.h"
#include "host_fake_plugin.h"

#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds on fixture::SceneTest, whose scene holds what each Read puts there. Objects pile up
// across the Read calls of one test, so a later Read sees the names and GUIDs of the earlier ones.
class PlanningReaderTest : public fixture::SceneTest {
protected:
    // The fake factory has to be in place before any Read, so that a class id such as 8300133 is
    // made as the fake plugin's type. BuildsEveryFieldOfAnObject checks this through the type text
    // "C_FAKE_START_PO".
    void SetUp() override { scene.useFactory(hostfake::CreateInstance, hostfake::DeleteInstance); }
    // A fresh reader is made for each call, always over the same host scene. The label
    // "planning.json" is what every error line starts with.
    std::vector<host::PlanningStep> Read(const std::string& text) {
        return host::PlanningReader(scene.hostScene(), "planning.json").ReadText(text);
    }
    // The error line for a planning, "" when it reads.
    std::string Error(const std::string& text) {
        // Only host::InputError is turned into text. Any other exception leaves the test and fails
        // it, so a crash-like throw is never mistaken for a refusal.
        try {
            Read(text);
        } catch (const host::InputError& e) {
            // what() holds the whole error line, file label and place included. The error table
            // compares against it character for character.
            return e.what();
        }
        // The empty string means the planning was accepted, so the budget and limit tests compare
        // against "" to say a planning reads.
        return "";
    }
};

// One planning touches every field the reader knows: object variables, temp variables, keys,
// features, contour, tables, range-ins, run outputs, nested children, inserts with and without a
// master, the scene, the room and all five step kinds.
TEST_F(PlanningReaderTest, BuildsEveryFieldOfAnObject) {
    auto steps = Read(R"({
      "objects": [{
        "class": 8300133, "name": "start-1", "guid": "{GIVEN-1}",
        "dim": [600, 580, 720], "pos": [100, 0, 0], "rot": [0, 0, 90],
        "long": {"10504": 66, "-5": 1}, "double": {"10506": 1000.5, "10510": 720},
        "string": {"10500": "VQ10", "10499": "acme"},
        "temp": {"long": {"2010": 3}, "double": {"2030": 1.5}, "string": {"2000": "x"}},
        "keys": [31010, -7],
        "features": {"A_S": "t", "B_L": 5, "C_D": 2, "PLAIN": "p", "PLAIN_INT": 3, "PLAIN_REAL": 1.5},
        "p10": [1, 2, 3],
        "contour": {"bottom": [[0, 0, 0], [10, 0, 0]], "top": [[0, 0, 5]]},
        "tables": {"SONDERBREITE_INFO": [["PO", "1"], ["MODUL"]]},
        "rangein": ["GA_RANGEIN_ID_BRAKVEL"],
        "id": 99, "redbox": ["Old"], "genlines": [],
        "children": [
          {"class": 30000, "slot": [10, 0], "made": true, "string": {"1000": "S-100"}},
          {"class": 8300102, "slot": [1, 2], "name": "part",
           "children": [{"class": 30010, "slot": [5, 5]}]},
          {"class": 100030, "slot": [7, 0], "master": "part"},
          {"class": 100030, "slot": [7, 1], "master": null}
        ]}],
      "scene": {"string": {"35001": "de"}},
      "room": {"roofs": [{"type": 2, "low": 4, "l": [1, 2, 3, 4], "values": [5, 6, 7, 8],
                          "region": {"min": [0, 0, 0], "max": [1000, 1000, 2500]}}],
               "walls": [{"name": "w1", "dim": [3000, 100, 2500]}]},
      "steps": [{"recompute": 2}, {"drop": "start-1", "at": [1, 2, 0], "rotz": 90, "side": 8},
                {"print": [10, 50]}, {"menu": "{GIVEN-1}", "id": 4070}, {"remove": "part"}]
    })");
    // FindByRef takes the planning's name here. Further down it also finds an object by its GUID.
    CPO_ZR* start = scene.hostScene().FindByRef("start-1");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetTypeText(), "C_FAKE_START_PO"); // made by the factory
    EXPECT_EQ(start->GetGUID(), "{GIVEN-1}");
    EXPECT_EQ(start->GetStringLocal(VAR_ZR_HERSTELLER_S, ""), "acme"); // overrides the constructor
    // dim is read as [x, y, z]: for [600, 580, 720] the Y dimension is the second entry, 580.
    EXPECT_EQ(start->GetDimY(), 580);
    EXPECT_EQ(start->GetPosX(), 100);
    EXPECT_EQ(start->GetRotZ(), 90);
    // A negative variable index such as -5 is read as it stands. Only a sign of "+" or leading
    // zeros are refused, as the error table shows.
    EXPECT_EQ(start->GetLongLocal(-5, 0), 1);
    EXPECT_EQ(start->GetDoubleLocal(10506, 0), 1000.5);
    // The "temp" section fills separate temp storage, which is read back with the ...LocalTemp
    // getters, not with the plain ones.
    EXPECT_EQ(start->GetStringLocalTemp(2000, ""), "x");
    EXPECT_EQ(start->GetLongLocalTemp(2010, 0), 3);
    EXPECT_EQ(start->GetDoubleLocalTemp(2030, 0), 1.5);
    // Keys given in the planning are added, and both the positive and the negative one are held.
    EXPECT_TRUE(start->IfIsKey(31010));
    EXPECT_TRUE(start->IfIsKey(-7));
    EXPECT_TRUE(start->IfIsKey(hostfake::START)); // the constructor's key stays
    const auto& f = start->Features();
    // A feature's type comes from its name's suffix: _S is text, _L an integer and _D a real. A
    // name without a suffix takes the JSON value's own type, so "p" is text, 3 is a long and 1.5
    // is a double.
    EXPECT_EQ(std::get<std::string>(f.at("A_S")), "t");
    EXPECT_EQ(std::get<long>(f.at("B_L")), 5);
    EXPECT_EQ(std::get<double>(f.at("C_D")), 2.0); // typed by the suffix, not the JSON value
    EXPECT_EQ(std::get<std::string>(f.at("PLAIN")), "p");
    EXPECT_EQ(std::get<long>(f.at("PLAIN_INT")), 3);
    EXPECT_EQ(std::get<double>(f.at("PLAIN_REAL")), 1.5);
    // p10 [1, 2, 3] is held as a point, and its y is 2.
    EXPECT_EQ(start->GetP10().y(), 2);
    // Contour points are counted from 1 here. GetCftPointBottom(2) is the second bottom point [10,
    // 0, 0], so x is 10, and GetCftPointTop(1) is the only top point [0, 0, 5], so z is 5.
    EXPECT_EQ(start->GetCftPointBottom(2).x(), 10);
    EXPECT_EQ(start->GetCftPointTop(1).z(), 5);
    // Table rows are read as lists of texts. GetString takes the column first and the row second:
    // row 0 is ["PO", "1"], so (1, 0) gives "1", and row 1 is ["MODUL"], so (0, 1) gives "MODUL".
    const auto* table = start->GetTableContainerString().FindTable("SONDERBREITE_INFO");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetString(1, 0, ""), "1");
    EXPECT_EQ(table->GetString(0, 1, ""), "MODUL");
    // A range-in id is recorded twice: against the object in the host scene, and as a range-in
    // list on the scene's mc, which the next check finds.
    EXPECT_EQ(scene.hostScene().RangeInsOf(start),
              std::vector<std::string>{"GA_RANGEIN_ID_BRAKVEL"});
    EXPECT_NE(scene.mc().GetRangeInList("GA_RANGEIN_ID_BRAKVEL"), nullptr);
    // What the run that wrote a result drew is read back as the scene held it.
    EXPECT_EQ(start->GetRedBoxEntries(), std::vector<std::string>{"Old"});

    // A child is placed at its slot [main, index], so the child given slot [10, 0] is found with
    // CheckIfChildIsBorn(10, 0).
    CPO_ZR* call = start->CheckIfChildIsBorn(10, 0);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    // Children are not planning objects, even though their parent is.
    EXPECT_FALSE(call->IsPlanningObject());
    EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), "S-100");
    EXPECT_TRUE(call->IsMade()); // a recompute made it: it goes when no longer asked for
    CPO_ZR* part = scene.hostScene().FindByRef("part");
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(part->IsMade()); // given by the planning
    // FindByRef reaches children too. The named child "part" is the very object in slot 1|2 of
    // start, not a copy.
    ASSERT_EQ(part, start->CheckIfChildIsBorn(1, 2));
    EXPECT_EQ(part->GetTypeText(), "C_FAKE_PART");
    // Children are read recursively: part's own child sits in slot 5|5 of part.
    ASSERT_NE(part->CheckIfChildIsBorn(5, 5), nullptr);
    CPO_ZR* insert = start->CheckIfChildIsBorn(7, 0);
    // "master" is resolved by name across the whole planning, nested children included. The insert
    // in slot 7|0 is linked to its sibling "part".
    EXPECT_EQ(GetClTools()->GetFittingMasterInsertPointer(insert), part);
    // A master given as null is read as no master at all, not as an error.
    CPO_ZR* noMaster = start->CheckIfChildIsBorn(7, 1);
    ASSERT_NE(noMaster, nullptr);
    EXPECT_EQ(GetClTools()->GetFittingMasterInsertPointer(noMaster), nullptr); // linked to none

    // The "scene" section writes variables onto the scene object that mc hands out, not onto a
    // planning object.
    EXPECT_EQ(scene.mc().PointerGetScenePointer()->GetStringLocal(VAR_ZR_SPRACHE_S, ""), "de");
    // Roofs go to mc and walls to the host scene. Every roof field is kept: low, the values list
    // and the region's corners.
    ASSERT_EQ(scene.mc().GetRoofs().size(), 1u);
    EXPECT_EQ(scene.mc().GetRoofs()[0].low, 4);
    EXPECT_EQ(scene.mc().GetRoofs()[0].values[3], 8);
    EXPECT_EQ(scene.mc().GetRoofs()[0].max[2], 2500);
    ASSERT_EQ(scene.hostScene().Walls().size(), 1u);
    CPO_ZR* wall = scene.hostScene().Walls()[0];
    // A wall is made as CLASSID_ZR_WAND, whatever the planning gives it, and it is not a planning
    // object.
    EXPECT_EQ(wall->GetClassId(), CLASSID_ZR_WAND);
    EXPECT_FALSE(wall->IsPlanningObject());
    // Only the top-level object counts as a planning object: its children, its inserts and the
    // wall are left out of this list.
    EXPECT_EQ(scene.hostScene().PlanningObjects(), std::vector<CPO_ZR*>{start});

    // The steps come back in the order the planning gives them, each with only the fields of its
    // kind filled.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].passes, 2);
    EXPECT_EQ(steps[1].kind, host::PlanningStep::Kind::Drop);
    EXPECT_EQ(steps[1].at[1], 2);
    EXPECT_EQ(steps[1].rotz, 90);
    // hasSide is set because the drop gives "side": 8.
    EXPECT_TRUE(steps[1].hasSide);
    EXPECT_FALSE(steps[1].hasPick);
    EXPECT_EQ(steps[2].views, (std::vector<long>{10, 50}));
    EXPECT_EQ(steps[3].menuId, 4070);
    // A remove step keeps the name as written ("part") rather than a pointer.
    EXPECT_EQ(steps[4].kind, host::PlanningStep::Kind::Remove);
    EXPECT_EQ(steps[4].object, "part");
}

// A "type" text is resolved to its library class: "C_FAKE_WARDROBE_PO" becomes WARDROBE. Type and
// class may both be given when they agree, as the second object does. A mismatch is refused, as
// the error table shows.
TEST_F(PlanningReaderTest, TypeTextStandsForTheLibraryClass) {
    Read(R"({"objects": [{"type": "C_FAKE_WARDROBE_PO", "name": "w"},
                         {"type": "C_FAKE_START_PO", "class": 8300133}]})");
    EXPECT_EQ(scene.hostScene().FindByRef("w")->GetClassId(), hostfake::WARDROBE);
}

TEST_F(PlanningReaderTest, GenericObjectsAtTopLevelArePlanningObjectsUnlessSaidOtherwise) {
    // Classes 30012 and 12345 are not fake-plugin types, yet each is made. A top-level object
    // counts as a planning object unless "planning": false says otherwise.
    Read(R"({"objects": [{"class": 30012, "name": "group"},
                         {"class": 12345, "name": "plain", "planning": false}]})");
    EXPECT_TRUE(scene.hostScene().FindByRef("group")->IsPlanningObject());
    EXPECT_FALSE(scene.hostScene().FindByRef("plain")->IsPlanningObject());
}

// A planning without "steps" gets one default Recompute of 3 passes. An explicit empty list gets
// no steps at all, and "recompute": null also means 3 passes.
TEST_F(PlanningReaderTest, StepsDefaultToThreePassesAndAnEmptyListRunsNothing) {
    auto none = Read(R"({"objects": []})");
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].kind, host::PlanningStep::Kind::Recompute);
    EXPECT_EQ(none[0].passes, 3);
    EXPECT_TRUE(Read(R"({"steps": []})").empty());
    auto bare = Read(R"({"steps": [{"recompute": null}]})");
    EXPECT_EQ(bare[0].passes, 3);
}

TEST_F(PlanningReaderTest, GivenGuidsAreNeverTakenByObjectsMadeLater) {
    // The planning names the counter GUID an unnamed object would otherwise get next.
    Read(R"({"objects": [{"class": 12345, "name": "a"},
                         {"class": 12345, "name": "b", "guid": "{00000000-0000-0000-0000-000000000040}"}]})");
    // An object made after the read and added at top level draws its GUID from the scene's
    // counter. That counter has to step over the GUID "b" claimed.
    CPO_ZR* later = CZrMc::CreateGenericObject(12345, false);
    scene.mc().AddTopLevel(later);
    EXPECT_NE(later->GetGUID(), "{00000000-0000-0000-0000-000000000040}");
    // The given GUID stays b's: a lookup by that GUID and a lookup by the name "b" find the same
    // object.
    EXPECT_EQ(scene.hostScene().FindByRef("{00000000-0000-0000-0000-000000000040}"),
              scene.hostScene().FindByRef("b"));
    // Even "a", which is read before "b" and given no GUID of its own, does not get the claimed
    // one.
    EXPECT_NE(scene.hostScene().FindByRef("a")->GetGUID(),
              "{00000000-0000-0000-0000-000000000040}");
}

// A result marks the steps it carried out as done: they are read for their form only (what they
// named may be gone) and not run again. A name or GUID of the planning is never given to an
// object made later, and a name may be its own object's GUID.
TEST_F(PlanningReaderTest, DoneStepsNeedNotFindTheirObjectsAndNamesAreReservedAsGuids) {
    // The planning has the form a result gives it: the lines, results and sinks sections, and
    // steps marked done whose objects no longer exist. It also holds a name in GUID form, and an
    // object whose name equals its own GUID, which is allowed, unlike a name equal to another
    // object's GUID.
    auto steps = Read(R"({
      "objects": [{"class": 12345, "name": "{00000000-0000-0000-0000-000000000050}"},
                  {"class": 12345, "name": "b", "guid": "b"}],
      "lines": [{"class": 30050}], "results": [{"step": 1}], "sinks": {"trace": []},
      "steps": [{"remove": "gone", "done": true},
                {"drop": "gone", "at": [0, 0, 0], "hit": "also gone", "done": true},
                {"menu": "b", "id": 4070, "done": true}, {"recompute": 1}]})");
    // All four steps come back. The done ones keep the names they were given even though nothing
    // by those names exists.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_TRUE(steps[0].done);
    EXPECT_EQ(steps[0].object, "gone");
    EXPECT_TRUE(steps[1].done);
    EXPECT_EQ(steps[1].hit, "also gone");
    EXPECT_TRUE(steps[2].done);
    EXPECT_FALSE(steps[3].done);
    // Each of the 0x60 objects made after the read must get a GUID other than the one the first
    // object's name spells, since a name is reserved as a GUID too.
    for (int i = 0; i < 0x60; ++i) {
        CPO_ZR* later = CZrMc::CreateGenericObject(12345, false);
        scene.mc().AddTopLevel(later);
        EXPECT_NE(later->GetGUID(), "{00000000-0000-0000-0000-000000000050}");
    }
}

// The work budgets count the steps a run will carry out: a result's steps, done by its run
// within the budgets, do not count again however many objects that run made.
TEST_F(PlanningReaderTest, DoneStepsCostNothingOfTheWorkBudgets) {
    // There are 1,000 unnamed generic objects, so that every step is weighed against a large
    // scene.
    std::string objects;
    for (int i = 0; i < 1000; ++i)
        objects += std::string(i ? "," : "") + R"({"class": 12345})";
    // The list opens with "[0" and has the values 0 to 99 appended, 100 view types in all. The
    // closing bracket is added in the print step text below.
    std::string views = "[0";
    for (int i = 1; i < 100; ++i)
        views += "," + std::to_string(i);
    // Seven steps of 1,000 passes, or three prints of 100 views, of the 1,000 objects.
    auto planning = [&](const std::string& step, int times, bool done) {
        std::string steps;
        for (int i = 0; i < times; ++i)
            steps += std::string(i ? "," : "") + step + (done ? R"(, "done": true})" : "}");
        return R"({"objects": [)" + objects + R"(], "steps": [)" + steps + "]}";
    };
    // Neither text is a finished JSON object on its own: the recompute lacks its closing brace and
    // the print lacks both its closing bracket and its brace, which the lambda and this line
    // supply.
    const std::string recompute = R"({"recompute": 1000)", print = R"({"print": )" + views + "]";
    // Seven recompute steps of 1,000 passes over 1,000 objects are refused. The error line reports
    // the passes counted with the object count, and only that part is matched.
    EXPECT_NE(Error(planning(recompute, 7, false)).find("6000 passes of 1000 objects pass"),
              std::string::npos);
    // Three prints of 100 views over 1,000 objects go past the object-view budget. Only the
    // wording of the refusal is checked, not its numbers.
    EXPECT_NE(Error(planning(print, 3, false)).find("object views, more than the run's budget"),
              std::string::npos);
    // The same steps marked done are read without error, because done steps are not counted
    // against either budget.
    EXPECT_EQ(Error(planning(recompute, 7, true)), "");
    EXPECT_EQ(Error(planning(print, 3, true)), "");
}

// Keys read onto a new object add to those its class gives it; a result whose object lost one of
// its class's keys (a recompute took it away) or holds them in another order says its keys are
// exact, and it reads back with those keys only, in their order.
TEST_F(PlanningReaderTest, KeysAddToTheClassKeysUnlessAResultSaysTheyAreExact) {
    Read(R"({"objects": [{"class": 8300133, "name": "added", "keys": [5]},
                         {"class": 8300133, "name": "exact", "keys": [5, 8300133],
                          "keys_exact": true},
                         {"class": 30016, "name": "generic", "keys": [7], "keys_exact": true}]})");
    host::HostScene& hs = scene.hostScene();
    // The class key comes first and the read key after it: for "added" that is 8300133 and then 5.
    EXPECT_EQ(hs.FindByRef("added")->GetKeys(), (std::vector<long>{8300133, 5}));
    // With keys_exact the list is taken as given, order included, so 5 stays ahead of the class
    // key 8300133.
    EXPECT_EQ(hs.FindByRef("exact")->GetKeys(), (std::vector<long>{5, 8300133}));
    // Class 30016 gives its own keys in the same way, but keys_exact leaves only 7.
    EXPECT_EQ(hs.FindByRef("generic")->GetKeys(), std::vector<long>{7});
    // The writer says so only where the keys would not come back otherwise.
    const host::ResultWriter writer(hs);
    // Nothing is written for "added", because reading its keys back would rebuild the same list
    // from the class keys plus the read ones.
    EXPECT_FALSE(writer.ObjectToJson(hs.FindByRef("added")).contains("keys_exact"));
    for (const char* exact : {"exact", "generic"}) {
        const host::Json j = writer.ObjectToJson(hs.FindByRef(exact));
        EXPECT_EQ(j.value("keys_exact", false), true) << exact;
        scene.hostScene().FindByRef(exact)->AddKey(1); // the written list is the object's
        // The writer reads the object's live key list on each call, so the key added just before
        // it appears last in the written keys.
        EXPECT_EQ(writer.ObjectToJson(hs.FindByRef(exact))["keys"].back(), 1) << exact;
    }
    CPO_ZR* taken = hs.FindByRef("added");
    // Removing the class key means a plain read-back would add 8300133 again, so the writer now
    // has to mark the keys exact.
    taken->DelKey(8300133);
    EXPECT_EQ(writer.ObjectToJson(taken).value("keys_exact", false), true);
}

// Everything a run may draw on an object, in the form a result gives it.
const char* const RUN_OUTPUTS = R"({
  "redbox": ["NichtLieferbar", "NichtLieferbar", "Zweite"],
  "genlines": [
    {"a": [0, 0, 2200], "b": [1000, 0, 2200], "c": [1000, 600, 2200], "kind": 123,
     "class": 8300145, "poly": "kranz", "guid_name": "V", "manufacturer": "acme", "depth": 30.5,
     "height": 60},
    {"a": [0.1, 0.2, 0.30000000000000004], "b": [0, 0, 0], "c": [0, 0, 0], "kind": 0, "class": 0,
     "poly": "P_ABDECKPLATTE_Holz", "guid_name": "", "manufacturer": "", "depth": 0, "height": 0}],
  "graphic": {
    "texts": [
      {"text": "oben", "points": [[0, 0, 1], [1, 0, 1], [0, 1, 1]], "a": 40, "b": 40, "align": 0,
       "height": 0},
      {"text": "B 160", "points": [[1, 2, 3], [4, 5, 6], [7, 8, 9]], "a": 3, "b": 7, "align": 2,
       "height": 3.5, "matrix": [[1, 0, 0, 10], [0, 1, 0, 20], [0, 0, 1, 0], [0, 0, 0, 1]],
       "dguid": 17}],
    "info_points": [
      {"type": 4, "text": "Ecke", "poly": [[0, 0, 0], [600, 580, 0], [0, 580, 0]],
       "matrix": [[0, -1, 0, 0], [1, 0, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]}],
    "dimensions": [
      {"text": "600", "points": [[0, 0, 0], [600, 0, 0], [0, -50, 0], [600, -50, 0], [0, -60, 0],
                                 [600, -60, 0]],
       "dir": [1, 0, 0], "a": 1, "style": 2, "values": [1, 2, 3, 4, 5.5],
       "matrix": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]], "dguid": 9}],
    "geometry": [{"box": [0, 0, 0, 600, 580, 720],
                  "matrix": [[1, 0, 0, 5], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]}]},
  "erp_texts": ["Verblendung Eiche", "zweiter Text"],
  "outline": [[-18, -20, 0], [1018, 600, 2230]],
  "contact_boxes": [{"key": 7, "box": [0, 0, 0, 10, 20, 30], "flag": true},
                    {"key": 3, "box": [1, 1, 1, 1, 1, 1], "flag": false}],
  "pick_boxes": [{"var": 10500, "whole": true}, {"var": 10506, "box": [0, 0, 0, 5, 5, 5]}]
})";

TEST_F(PlanningReaderTest, WhatARunDrewIsReadBackAsWrittenWhereverTheWriterWritesIt) {
    const host::InputJson outputs = host::InputJson::parse(RUN_OUTPUTS);
    // The same run outputs go onto three kinds of holder: a top-level object, a child in slot 1|0
    // and a room wall. The check covers every place the writer writes them.
    host::InputJson top = {{"class", 8300133}, {"name", "top"}};
    host::InputJson child = {{"class", 2}, {"slot", {1, 0}}, {"name", "child"}};
    host::InputJson wall = {{"name", "wall"}};
    for (host::InputJson* o : {&top, &child, &wall})
        o->update(outputs);
    // The child is copied into "children" only after its update, so the copy already carries the
    // outputs.
    top["children"] = {child};
    Read(host::InputJson({{"objects", {top}}, {"room", {{"walls", {wall}}}}}).dump());

    const host::ResultWriter writer(scene.hostScene());
    for (const char* name : {"top", "child", "wall"}) {
        SCOPED_TRACE(name);
        CPO_ZR* obj = scene.hostScene().FindByRef(name);
        ASSERT_NE(obj, nullptr);
        // The written object goes through dump and parse, so the values are compared as a reader
        // of the file would see them. A value such as 0.30000000000000004 has to survive that text
        // round trip exactly.
        const auto written = host::InputJson::parse(writer.ObjectToJson(obj).dump());
        // A missing field would come back as null and differ. Each name in OBJECT_FIELDS is also
        // looked up in the const outputs, so a field added there needs an entry in RUN_OUTPUTS.
        for (const char* field : host::output_fields::OBJECT_FIELDS)
            EXPECT_EQ(written.value(field, host::InputJson()), outputs[field]) << field;
        // The lines' holder is the object itself, as for the lines the library makes.
        EXPECT_EQ(obj->GetGenLines().at(0).m_pOwner, obj);
        // Held as a recompute's own: the next recompute empties them before it draws anew.
        obj->ClearRunOutputs();
        // After ClearRunOutputs every drawn list is empty, whichever holder it was read onto.
        EXPECT_TRUE(obj->GetRedBoxEntries().empty());
        EXPECT_TRUE(obj->GetErpTexts().empty());
        EXPECT_TRUE(obj->GetPickBoxes().empty());
        EXPECT_TRUE(obj->GetGraphicObject().Empty());
    }
}

TEST_F(PlanningReaderTest, RunOutputsAreBoundedInEntriesAndTextLength) {
    // Each list holds up to its limit; one more entry, or one more byte of a text, is refused
    // with the limit named.
    auto planning = [](const host::Json& outputs) {
        // Class 1 with nothing else is the smallest object the reader accepts, so any refusal
        // comes from the output fields merged onto it.
        host::Json o = {{"class", 1}};
        o.update(outputs);
        return host::Json({{"objects", {o}}}).dump();
    };
    const host::Json point = {0, 0, 0};
    // The refusals below show this limit as 100000 entries.
    const auto atLimit = static_cast<size_t>(host::MAX_OUTPUT_ENTRIES);
    // Exactly atLimit outline points are accepted, and one more is refused with the limit in the
    // message.
    EXPECT_EQ(Error(planning({{"outline", host::Json(atLimit, point)}})), "");
    EXPECT_EQ(Error(planning({{"outline", host::Json(atLimit + 1, point)}})),
              "planning.json: objects[0].outline: more than 100000 outline points");
    // The same entry limit applies to a list nested inside a graphic record, and the error names
    // the full path down to poly.
    EXPECT_EQ(Error(planning(
                  {{"graphic", {{"info_points", {{{"poly", host::Json(atLimit + 1, point)}}}}}}})),
              "planning.json: objects[0].graphic.info_points[0].poly: more than 100000 points");
    // The text limit is counted in bytes: 4194304 are allowed, and one more gives the "4194305
    // bytes, at most 4194304" line.
    const auto textLimit = static_cast<size_t>(host::MAX_OUTPUT_TEXT_BYTES);
    // An erp text at the limit is accepted and a redbox text one byte over is refused, so the
    // limit holds for the texts of both lists.
    EXPECT_EQ(Error(planning({{"erp_texts", {std::string(textLimit, 'x')}}})), "");
    EXPECT_EQ(Error(planning({{"redbox", {std::string(textLimit + 1, 'x')}}})),
              "planning.json: objects[0].redbox[0]: text too long (4194305 bytes, at most "
              "4194304)");
}

// JSON text cannot carry NaN, but a Json built in memory can. Read, unlike ReadText, takes such a
// value, and it must still check every number for finiteness.
TEST_F(PlanningReaderTest, ANonFiniteNumberHandedOverInMemoryIsRefused) {
    host::InputJson o = {{"class", 1}};
    o["genlines"] = {{{"a", {0.0, std::nan(""), 0.0}}}};
    try {
        // The error path counts into the array: the NaN is the second number of "a", so the place
        // ends in a[1].
        host::PlanningReader(scene.hostScene(), "planning.json").Read({{"objects", {o}}});
        FAIL() << "no error";
    } catch (const host::InputError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "planning.json: objects[0].genlines[0].a[1]: expected a finite number");
    }
}

// One row of the error table: a planning text and the line it must be refused with.
struct BadPlanning {
    const char* planning;
    const char* error; // the whole line, or its start when it ends with "..."
};

// gtest prints each parameter as its expected error line, so a failing row is named by the refusal
// it was meant to give.
void PrintTo(const BadPlanning& b, std::ostream* os) { *os << b.error; }

class PlanningReaderErrors : public PlanningReaderTest,
                             public ::testing::WithParamInterface<BadPlanning> {};

TEST_P(PlanningReaderErrors, OneLineNamingTheFileAndThePlace) {
    const std::string err = Error(GetParam().planning);
    std::string expected = GetParam().error;
    // A trailing "..." makes the row match by prefix: rfind(prefix, 0) == 0 only when err starts
    // with the prefix. "planning.json: malformed JSON: ..." therefore accepts any parser text
    // after it. The size check keeps a bare "..." an exact match.
    if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, "...") == 0)
        EXPECT_EQ(err.rfind(expected.substr(0, expected.size() - 3), 0), 0u) << err;
    else
        EXPECT_EQ(err, expected);
    // However the line is matched, it must hold no newline, even when it quotes a name with a
    // control byte.
    EXPECT_EQ(err.find('\n'), std::string::npos);
}

// Each row gives the place as a path in the planning, such as objects[2].double.10506,
// children[1].slot or graphic.texts[0].matrix[1]. Besides type errors the table covers unknown
// fields, keys given twice, non-canonical variable indices, names clashing with other objects'
// GUIDs, master cycles, drops onto the object itself or onto a holder or held object, and done
// steps that are still checked for their form.
INSTANTIATE_TEST_SUITE_P(
    Planning, PlanningReaderErrors,
    ::testing::Values(
        BadPlanning{"{\"objects\": [", "planning.json: malformed JSON: ..."},
        BadPlanning{"[]", "planning.json: expected a JSON object"},
        BadPlanning{R"({"objekts": []})", "planning.json: objekts: unknown field"},
        BadPlanning{R"({"objects": {}})", "planning.json: objects: expected a list of objects"},
        BadPlanning{R"({"objects": [{"dim": [1, 2, 3]}]})",
                    "planning.json: objects[0]: an object needs a class or a type"},
        BadPlanning{R"({"objects": [{"class": 8300150}]})",
                    "planning.json: objects[0].class: unknown class id 8300150"},
        BadPlanning{R"({"objects": [{"class": -4}]})",
                    "planning.json: objects[0].class: expected a positive class id"},
        BadPlanning{R"({"objects": [{"class": "8300133"}]})",
                    "planning.json: objects[0].class: expected an integer"},
        BadPlanning{R"({"objects": [{"type": "C_NOTHING"}]})",
                    "planning.json: objects[0].type: unknown type 'C_NOTHING'"},
        BadPlanning{R"({"objects": [{"type": "C_FAKE_START_PO", "class": 8300130}]})",
                    "planning.json: objects[0].type: type 'C_FAKE_START_PO' is class 8300133, "
                    "not 8300130"},
        BadPlanning{R"({"objects": [{"class": 1}, {"class": 2},
                                    {"class": 8300133, "double": {"10506": "wide"}}]})",
                    "planning.json: objects[2].double.10506: expected a number"},
        BadPlanning{R"({"objects": [{"class": 1, "long": {"10504": 1.5}}]})",
                    "planning.json: objects[0].long.10504: expected an integer"},
        BadPlanning{R"({"objects": [{"class": 1, "long": {"10504": 18446744073709551615}}]})",
                    "planning.json: objects[0].long.10504: number out of range"},
        BadPlanning{R"({"objects": [{"class": 1, "string": {"10500": 10}}]})",
                    "planning.json: objects[0].string.10500: expected a text"},
        BadPlanning{R"({"objects": [{"class": 1, "long": {"abc": 1}}]})",
                    "planning.json: objects[0].long.abc: expected a decimal variable index"},
        BadPlanning{R"({"objects": [{"class": 1, "double": {"10 ": 1}}]})",
                    "planning.json: objects[0].double.10 : expected a decimal variable index"},
        BadPlanning{R"({"objects": [{"class": 1, "dim": [1, 2]}]})",
                    "planning.json: objects[0].dim: expected 3 numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "pos": [1, "2", 3]}]})",
                    "planning.json: objects[0].pos[1]: expected a number"},
        BadPlanning{R"({"objects": [{"class": 1, "features": {"X_L": "five"}}]})",
                    "planning.json: objects[0].features.X_L: expected an integer"},
        BadPlanning{R"({"objects": [{"class": 1, "features": {"X": [1]}}]})",
                    "planning.json: objects[0].features.X: expected a text or a number"},
        BadPlanning{R"({"objects": [{"class": 1, "keys": [1, "2"]}]})",
                    "planning.json: objects[0].keys[1]: expected an integer"},
        BadPlanning{R"({"objects": [{"class": 1, "planning": "yes"}]})",
                    "planning.json: objects[0].planning: expected true or false"},
        BadPlanning{R"({"objects": [{"class": 1, "children": [{"class": 2}]}]})",
                    "planning.json: objects[0].children[0]: a child needs a slot [main, index]"},
        BadPlanning{R"({"objects": [{"class": 1, "children": [{"class": 2, "slot": [1, 0]},
                                                            {"class": 3, "slot": [1, 0]}]}]})",
                    "planning.json: objects[0].children[1].slot: slot 1|0 is already taken"},
        BadPlanning{R"({"objects": [{"class": 1, "slot": [1, 0]}]})",
                    "planning.json: objects[0].slot: only children have a slot"},
        BadPlanning{R"({"objects": [{"class": 1, "made": true}]})",
                    "planning.json: objects[0].made: only children are made"},
        BadPlanning{R"({"objects": [{"class": 1, "children": [{"class": 2, "slot": [1, 0],
                                                             "made": 1}]}]})",
                    "planning.json: objects[0].children[0].made: expected true or false"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "a"}, {"class": 1, "name": "a"}]})",
                    "planning.json: objects[1].name: the name 'a' is used twice"},
        BadPlanning{R"({"objects": [{"class": 1, "guid": "{X}"}, {"class": 1, "guid": "{X}"}]})",
                    "planning.json: objects[1].guid: GUID {X} is used twice"},
        BadPlanning{R"({"objects": [{"class": 1, "master": "nope"}]})",
                    "planning.json: objects[0].master: no object named 'nope'"},
        BadPlanning{R"({"objects": [{"class": 1, "contour": {"top": [[0,0,0],[0,0,0],[0,0,0],
                        [0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,0]]}}]})",
                    "planning.json: objects[0].contour.top: at most 8 points"},
        BadPlanning{R"({"objects": [{"class": 1, "tables": {"T": [["a", 1]]}}]})",
                    "planning.json: objects[0].tables.T[0][1]: expected a text"},
        BadPlanning{R"({"objects": [{"class": 1, "rangein": ["A", ""]}]})",
                    "planning.json: objects[0].rangein[1]: expected a non-empty range-in id"},
        BadPlanning{R"({"objects": [{"class": 1, "temp": {"longs": {}}}]})",
                    "planning.json: objects[0].temp.longs: unknown field"},
        BadPlanning{R"({"objects": [{"class": 1, "dimm": [1, 2, 3]}]})",
                    "planning.json: objects[0].dimm: unknown field"},
        BadPlanning{R"({"steps": [{"jump": 1}]})",
                    "planning.json: steps[0]: unknown step (expected recompute, drop, print, "
                    "menu or remove)"},
        BadPlanning{R"({"steps": [{"remove": "x"}]})",
                    "planning.json: steps[0].remove: no object named 'x'"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "a"}],
                        "steps": [{"remove": "a", "at": [0, 0, 0]}]})",
                    "planning.json: steps[0].at: unknown field"},
        BadPlanning{R"({"objects": [{"class": 1, "master": 5}]})",
                    "planning.json: objects[0].master: expected a text"},
        BadPlanning{R"({"steps": [{"drop": "x", "at": [0, 0, 0]}]})",
                    "planning.json: steps[0].drop: no object named 'x'"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "a"}], "steps": [{"drop": "a"}]})",
                    "planning.json: steps[0]: a drop needs \"at\": [x, y, z]"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "a"}],
                        "steps": [{"drop": "a", "at": [0, 0, 0], "side": 5}]})",
                    "planning.json: steps[0].side: expected 4, 8 or 0"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "a"}],
                        "steps": [{"drop": "a", "at": [0, 0, 0], "speed": 5}]})",
                    "planning.json: steps[0].speed: unknown field"},
        BadPlanning{
            R"({"steps": [{"recompute": -1}]})",
            "planning.json: steps[0].recompute: expected a number of passes from 0 to 1000"},
        BadPlanning{R"({"steps": [{"print": 10}]})",
                    "planning.json: steps[0].print: expected a list of view types"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "a"}], "steps": [{"menu": "a"}]})",
                    "planning.json: steps[0]: a menu step needs \"id\""},
        BadPlanning{R"({"room": {"roofs": [{"l": [1, 2, 3]}]}})",
                    "planning.json: room.roofs[0].l: expected 4 numbers"},
        BadPlanning{R"({"room": {"walls": [{"slot": [1, 0]}]}})",
                    "planning.json: room.walls[0].slot: only children have a slot"},
        BadPlanning{R"({"scene": {"string": {"35001": 5}}})",
                    "planning.json: scene.string.35001: expected a text"},
        BadPlanning{R"({"objects": [{"class": 1, "string": {"10500": "A", "010500": "B"}}]})",
                    "planning.json: objects[0].string.010500: expected a decimal variable index "
                    "without leading zeros or sign (10500)"},
        BadPlanning{R"({"scene": {"long": {"+7": 1}}})",
                    "planning.json: scene.long.+7: expected a decimal variable index without "
                    "leading zeros or sign (7)"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "a"}],
                        "steps": [{"drop": "a", "at": [0, 0, 0], "hit": "a"}]})",
                    "planning.json: steps[0].hit: an object cannot be dropped onto itself"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "a", "master": "a"}]})",
                    "planning.json: objects[0].master: an insert cannot be its own master"},
        BadPlanning{R"({"objects": [{"class": 1, "string": {"10500": "A", "10500": "B"}}]})",
                    "planning.json: objects[0].string.10500: the key is given twice"},
        BadPlanning{R"({"objects": [{"class": 1}], "objects": []})",
                    "planning.json: objects: the key is given twice"},
        BadPlanning{R"({"objects": [{"class": 1, "dim": [1e999, 1, 1]}]})",
                    "planning.json: objects[0].dim[0]: malformed JSON: ..."},
        BadPlanning{"{\"objects\": [{\"class\": 1, \"name\": \"a\\u001bb\"}], "
                    "\"steps\": [{\"drop\": \"a\\u001bc\", \"at\": [0, 0, 0]}]}",
                    "planning.json: steps[0].drop: no object named 'a\\x1bc'"},
        // Inserts that are each other's master, in a cycle of any length.
        BadPlanning{R"({"objects": [{"class": 1, "name": "a", "master": "b"},
                                    {"class": 1, "name": "b", "master": "a"}]})",
                    "planning.json: objects[0].master: inserts are each other's master "
                    "(a -> b -> a)"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "x", "master": "c"},
                                    {"class": 1, "name": "a", "master": "b"},
                                    {"class": 1, "name": "b", "master": "c"},
                                    {"class": 1, "name": "c", "master": "d", "children": [
                                      {"class": 1, "slot": [1, 0], "name": "d", "master": "a"}]}],
                        "room": {"walls": [{"guid": "{W}", "master": "x"}]}})",
                    "planning.json: objects[1].master: inserts are each other's master "
                    "(c -> d -> a -> b -> c)..."},
        // Features without a name.
        BadPlanning{R"({"objects": [{"class": 1, "features": {"": "x"}}]})",
                    "planning.json: objects[0].features.: expected a feature name (a type suffix "
                    "alone is none)"},
        BadPlanning{R"({"objects": [{"class": 1, "features": {"A_S": "x", "_S": "x"}}]})",
                    "planning.json: objects[0].features._S: expected a feature name (a type "
                    "suffix alone is none)"},
        BadPlanning{R"({"objects": [{"class": 1, "features": {"_D": 1}}]})",
                    "planning.json: objects[0].features._D: expected a feature name..."},
        // The sections a run writes have the form it gives them; the line containers are read
        // as objects are.
        BadPlanning{R"({"lines": 42})", "planning.json: lines: expected a list of objects"},
        BadPlanning{R"({"lines": [{"class": 30050, "dim": "wide"}]})",
                    "planning.json: lines[0].dim: expected 3 numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "guid": "{L}"}], "lines": [{"class": 30050,
                        "guid": "{L}"}]})",
                    "planning.json: lines[0].guid: GUID {L} is used twice"},
        BadPlanning{R"({"results": [{"step": 1}, 7]})",
                    "planning.json: results[1]: expected a JSON object"},
        BadPlanning{R"({"lines": [[]]})", "planning.json: lines[0]: expected a JSON object"},
        BadPlanning{R"({"sinks": []})", "planning.json: sinks: expected a JSON object"},
        // A name that is another object's GUID: a step naming the GUID would reach it.
        BadPlanning{R"({"objects": [{"class": 1, "guid": "{G}"}, {"class": 1, "name": "{G}"}]})",
                    "planning.json: objects[1].name: the name '{G}' is the GUID of objects[0]"},
        BadPlanning{R"({"objects": [{"class": 1, "name": "w1"}],
                        "room": {"walls": [{"guid": "w1"}]}})",
                    "planning.json: objects[0].name: the name 'w1' is the GUID of room.walls[0]"},
        BadPlanning{R"({"objects": [{"class": 1, "guid": "g", "children": [
                          {"class": 1, "slot": [1, 0], "guid": "h", "name": "g"}]}]})",
                    "planning.json: objects[0].children[0].name: the name 'g' is the GUID of "
                    "objects[0]"},
        // A group member dropped onto its group, a group onto its member.
        BadPlanning{R"({"objects": [{"class": 30012, "name": "g", "children": [
                          {"class": 1, "slot": [1, 0], "children": [
                            {"class": 1, "slot": [1, 0], "name": "m"}]}]}],
                        "steps": [{"drop": "m", "at": [0, 0, 0], "hit": "g"}]})",
                    "planning.json: steps[0].hit: an object cannot be dropped onto an object "
                    "that holds it ('g' holds 'm')"},
        BadPlanning{R"({"objects": [{"class": 30012, "name": "g", "children": [
                          {"class": 1, "slot": [1, 0], "name": "m"}]}],
                        "steps": [{"recompute": 1}, {"drop": "g", "at": [0, 0, 0], "hit": "m"}]})",
                    "planning.json: steps[1].hit: an object cannot be dropped onto an object it "
                    "holds ('g' holds 'm')"},
        // What a run drew, as a result gives it: each field and record refused with its place.
        BadPlanning{R"({"objects": [{"class": 1, "redbox": "Old"}]})",
                    "planning.json: objects[0].redbox: expected a list of message keys"},
        BadPlanning{R"({"objects": [{"class": 1, "redbox": ["a", 1]}]})",
                    "planning.json: objects[0].redbox[1]: expected a text"},
        BadPlanning{R"({"objects": [{"class": 1, "erp_texts": [null]}]})",
                    "planning.json: objects[0].erp_texts[0]: expected a text"},
        BadPlanning{R"({"objects": [{"class": 1, "genlines": {}}]})",
                    "planning.json: objects[0].genlines: expected a list of generated lines"},
        BadPlanning{R"({"objects": [{"class": 1, "genlines": [[0, 0, 0]]}]})",
                    "planning.json: objects[0].genlines[0]: expected a JSON object"},
        BadPlanning{R"({"objects": [{"class": 1, "genlines": [{"d": [0, 0, 0]}]}]})",
                    "planning.json: objects[0].genlines[0].d: unknown field"},
        BadPlanning{R"({"objects": [{"class": 1, "genlines": [{"b": [0, 0]}]}]})",
                    "planning.json: objects[0].genlines[0].b: expected 3 numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "genlines": [{"kind": 1.5}]}]})",
                    "planning.json: objects[0].genlines[0].kind: expected an integer"},
        BadPlanning{R"({"objects": [{"class": 1, "genlines": [{"poly": 7}]}]})",
                    "planning.json: objects[0].genlines[0].poly: expected a text"},
        BadPlanning{R"({"objects": [{"class": 1, "genlines": [{"depth": "30"}]}]})",
                    "planning.json: objects[0].genlines[0].depth: expected a number"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": []}]})",
                    "planning.json: objects[0].graphic: expected a JSON object"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"lines": []}}]})",
                    "planning.json: objects[0].graphic.lines: unknown field"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"texts": [{"font": 1}]}}]})",
                    "planning.json: objects[0].graphic.texts[0].font: unknown field"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"texts": [
                          {"points": [[0, 0, 0], [1, 0, 0]]}]}}]})",
                    "planning.json: objects[0].graphic.texts[0].points: expected 3 points"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"texts": [
                          {"matrix": [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0]]}]}}]})",
                    "planning.json: objects[0].graphic.texts[0].matrix: expected 4 rows of 4 "
                    "numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"texts": [
                          {"matrix": [[1, 0, 0, 0], [0, 1, 0], [0, 0, 1, 0], [0, 0, 0, 1]]}]}}]})",
                    "planning.json: objects[0].graphic.texts[0].matrix[1]: expected 4 numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"texts": [{"dguid": "7"}]}}]})",
                    "planning.json: objects[0].graphic.texts[0].dguid: expected an integer"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"info_points": [
                          {"poly": [[0, 0, 0], [1, 1]]}]}}]})",
                    "planning.json: objects[0].graphic.info_points[0].poly[1]: expected 3 numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"dimensions": [
                          {"points": [[0, 0, 0], [1, 0, 0], [0, 1, 0]]}]}}]})",
                    "planning.json: objects[0].graphic.dimensions[0].points: expected 6 points"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"dimensions": [
                          {"values": [1, 2, 3, 4]}]}}]})",
                    "planning.json: objects[0].graphic.dimensions[0].values: expected 5 numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "graphic": {"geometry": [
                          {"box": [0, 0, 0, 1, 1]}]}}]})",
                    "planning.json: objects[0].graphic.geometry[0].box: expected 6 numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "outline": [[0, 0, 0], [1, 1]]}]})",
                    "planning.json: objects[0].outline[1]: expected 3 numbers"},
        BadPlanning{R"({"objects": [{"class": 1, "contact_boxes": [
                          {"key": 5, "box": [0, 0, 0, 1, 1, 1]},
                          {"key": 5, "box": [0, 0, 0, 2, 2, 2]}]}]})",
                    "planning.json: objects[0].contact_boxes[1].key: the contact box of key 5 is "
                    "given twice"},
        BadPlanning{R"({"objects": [{"class": 1, "contact_boxes": [{"flag": 1}]}]})",
                    "planning.json: objects[0].contact_boxes[0].flag: expected true or false"},
        BadPlanning{R"({"objects": [{"class": 1, "pick_boxes": [
                          {"var": 1, "whole": true, "box": [0, 0, 0, 1, 1, 1]}]}]})",
                    "planning.json: objects[0].pick_boxes[0].box: a pick box of the whole object "
                    "has no box"},
        BadPlanning{R"({"objects": [{"class": 1, "pick_boxes": [{"var": "10500"}]}]})",
                    "planning.json: objects[0].pick_boxes[0].var: expected an integer"},
        BadPlanning{R"({"objects": [{"class": 1, "children": [
                          {"class": 2, "slot": [1, 0], "outline": {}}]}]})",
                    "planning.json: objects[0].children[0].outline: expected a list of outline "
                    "points"},
        BadPlanning{R"({"room": {"walls": [{"redbox": [true]}]}})",
                    "planning.json: room.walls[0].redbox[0]: expected a text"},
        // A step done by the run that wrote a result is still read for its form.
        BadPlanning{R"({"steps": [{"remove": "gone", "done": 1}]})",
                    "planning.json: steps[0].done: expected true or false"},
        BadPlanning{R"({"steps": [{"drop": "gone", "done": true}]})",
                    "planning.json: steps[0]: a drop needs \"at\": [x, y, z]"},
        BadPlanning{R"({"steps": [{"remove": "gone", "done": false}]})",
                    "planning.json: steps[0].remove: no object named 'gone'"}));

// ReadFile reads from the path given to the reader. When the file cannot be opened, the line
// starts with that path, then "cannot read the planning:" and the system's own reason text.
TEST_F(PlanningReaderTest, UnreadableFilesAreNamedInTheError) {
    try {
        host::PlanningReader(scene.hostScene(), "/nonexistent/planning.json").ReadFile();
        FAIL() << "no error";
    } catch (const host::InputError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "/nonexistent/planning.json: cannot read the planning: No such file or directory");
    }
}

} // namespace
