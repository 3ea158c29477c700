#include "fixture.h"
#include "host_fake_plugin.h"

#include "HostLimits.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

const char* kCatalogue = R"(
    CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key,
                               dx, dy, dz, px, py, pz, rz, sub_assembly);
    INSERT INTO assembly_item VALUES
      ('KORPUS', 2, 8300102, 'brakvel', 2, 0, 'DX - 2*19', '(DY)', '19', '19', '0', 'DZ-19', '', 'KORPUS_OB'),
      ('KORPUS', 1, 30016, '_global', 1, 0, '', '', '', '', '', '', '90', ''),
      ('KORPUS', 3, 30010, '_global', 3, 0, 'DX/', 'DY', 'DZ', 'nonsense', '0', '0', '', ''),
      ('FRONT', 1, 30013, '_global', 5, 0, 'DX', '2', 'DZ', '0', '-2', '0', '', 'FRONT_1'),
      ('LOOP', 1, 30000, '_global', 1, 0, '', '', '', '', '', '', '', '');
    CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);
    INSERT INTO assembly_item_value VALUES
      ('KORPUS', 2, 'S', '500', 'weiss'), ('KORPUS', 2, 'L', '10504', '66'),
      ('KORPUS', 2, 'D', '-6021', '12.5'), ('KORPUS', 2, 'FS', 'FN_A_S', 'glatt'),
      ('KORPUS', 2, 'FL', 'FN_B_L', '4'), ('KORPUS', 2, 'FD', 'FN_C_D', '0.5'),
      ('KORPUS', 2, 'K', '8300879', ''), ('KORPUS', 2, 'K', '', '8300880'),
      ('KORPUS', 1, 'X', '1', '1'), ('KORPUS', 1, 'S', 'abc', '1'),
      ('LOOP', 1, 'S', '1000', 'LOOP');
)";

class AssemblyExpanderTest : public fixture::SceneTest {
protected:
    void SetUp() override {
        scene.useFactory(hostfake::CreateInstance, hostfake::DeleteInstance);
        scene.loadCatalog(kCatalogue);
        owner = scene.add(30012).dim(1000, 600, 2000);
        call = scene.child(owner, 10, 0, CLASSID_ZR_BG_AUFRUF).dim(1000, 600, 2000);
    }
    bool Traced(const std::string& part) const {
        for (const auto& t : platform::GetSinks().trace)
            if (t.text.find(part) != std::string::npos)
                return true;
        return false;
    }
    CPO_ZR* owner = nullptr;
    CPO_ZR* call = nullptr;
};

TEST_F(AssemblyExpanderTest, ItemsAreSizedPlacedAndFilledFromTheCatalogue) {
    call->AddString(VAR_ZR_BG_S, "KORPUS", true);
    scene.recompute(owner);
    ASSERT_EQ(call->GetChildren().size(), 3u);
    EXPECT_EQ(call->GetChildren()[0].main, 1); // item order (by seq)

    CPO_ZR* body = call->CheckIfChildIsBorn(1, 0);
    EXPECT_EQ(body->GetClassId(), CLASSID_ZR_KOLLISIONSKOERPER);
    EXPECT_TRUE(
        body->IfIsKey(CLASSID_ZR_KOLLISIONSKOERPER)); // a "_global" child keeps its class key
    EXPECT_EQ(body->GetDimX(), 1000);                 // empty size rules: the call's size
    EXPECT_EQ(body->GetDimZ(), 2000);
    EXPECT_EQ(body->GetRotZ(), 90);

    CPO_ZR* top = call->CheckIfChildIsBorn(2, 0);
    EXPECT_EQ(top->GetTypeText(), "C_FAKE_PART"); // made by the plug-in's factory
    EXPECT_EQ(top->GetDimX(), 962);
    EXPECT_EQ(top->GetDimY(), 600);
    EXPECT_EQ(top->GetDimZ(), 19);
    EXPECT_EQ(top->GetPosX(), 19);
    EXPECT_EQ(top->GetPosZ(), 1981);
    EXPECT_TRUE(top->IfIsKey(KEY_ZR_BG_TEIL));
    EXPECT_EQ(top->GetStringLocal(VAR_ZR_TEIL_BG_S, ""), "KORPUS_OB");
    EXPECT_EQ(top->GetStringLocal(500, ""), "weiss");
    EXPECT_EQ(top->GetLongLocal(10504, 0), 66);
    EXPECT_EQ(top->GetDoubleLocal(-6021, 0), 12.5);
    EXPECT_EQ(top->F_GS("FN_A_S", "", 0), "glatt");
    EXPECT_EQ(top->F_GL("FN_B_L", 0, 0), 4);
    EXPECT_EQ(top->F_GD("FN_C_D", 0, 0), 0.5);
    EXPECT_TRUE(top->IfIsKey(8300879));
    EXPECT_TRUE(top->IfIsKey(8300880));
    EXPECT_EQ(top->RunCounterGetRunCounterThisSession(), 1); // recomputed in the same pass

    // Malformed rules and values are trace lines; the item still comes, with defaults.
    CPO_ZR* pos = call->CheckIfChildIsBorn(3, 0);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->GetDimX(), 1000);
    EXPECT_EQ(pos->GetPosX(), 0);
    EXPECT_TRUE(Traced("assembly 'KORPUS' item 3 dx: malformed rule 'DX/'"));
    EXPECT_TRUE(Traced("assembly 'KORPUS' item 3 px: malformed rule 'nonsense'"));
    EXPECT_TRUE(Traced("assembly 'KORPUS' item 1: unknown value kind 'X'"));
    EXPECT_TRUE(Traced("assembly 'KORPUS' item 1: variable index 'abc' is not a number"));
    EXPECT_EQ(scene.loop().Assemblies().ExpandedName(call), "KORPUS");
}

TEST_F(AssemblyExpanderTest, AnUnchangedNameKeepsTheItemsAChangedOneReplacesThem) {
    call->AddString(VAR_ZR_BG_S, "KORPUS", true);
    scene.recompute(owner);
    CPO_ZR* top = call->CheckIfChildIsBorn(2, 0);
    const long topId = top->GetInstanzIdent();
    top->AddString(777, "state the item made", true);
    scene.recompute(owner);
    scene.recompute(owner);
    ASSERT_EQ(call->CheckIfChildIsBorn(2, 0), top);
    EXPECT_EQ(top->GetInstanzIdent(), topId);
    EXPECT_EQ(top->GetStringLocal(777, ""), "state the item made");
    EXPECT_EQ(top->RunCounterGetRunCounterThisSession(), 3);

    // A child the library made itself beside the items stays.
    CPO_ZR* own = scene.child(call, 99, 0, 12345);
    call->AddString(VAR_ZR_BG_S, "FRONT", true);
    scene.recompute(owner);
    ASSERT_EQ(call->GetChildren().size(), 2u);
    EXPECT_EQ(call->CheckIfChildIsBorn(99, 0), own);
    CPO_ZR* front = call->CheckIfChildIsBorn(5, 0);
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetDimY(), 2);
    EXPECT_EQ(front->GetPosY(), -2);
    EXPECT_EQ(front->GetStringLocal(VAR_ZR_TEIL_BG_S, ""), "FRONT_1");
}

// Each call finds its own expansion whatever order the calls come in (a pass mostly asks in the
// order of the one before, but not always): nothing is built again, and an unknown name is
// traced once. A renamed call replaces only its own items.
TEST_F(AssemblyExpanderTest, CallsInAnyOrderKeepTheirOwnItems) {
    CPO_ZR* other = scene.child(owner, 11, 0, CLASSID_ZR_BG_AUFRUF).dim(1000, 600, 2000);
    call->AddString(VAR_ZR_BG_S, "KORPUS", true);
    other->AddString(VAR_ZR_BG_S, "NOPE", true);
    host::AssemblyExpander& expander = scene.loop().Assemblies();
    expander.Expand(call);
    expander.Expand(other);
    CPO_ZR* top = call->CheckIfChildIsBorn(2, 0);
    ASSERT_NE(top, nullptr);
    const long topId = top->GetInstanzIdent();
    auto unknownTraced = [] {
        long n = 0;
        for (const auto& t : platform::GetSinks().trace)
            n += t.text.find("unknown assembly 'NOPE'") != std::string::npos;
        return n;
    };
    const std::vector<std::vector<CPO_ZR*>> orders = {
        {other, call}, {call, call, other}, {other, other}, {call, other}};
    for (size_t k = 0; k < orders.size(); ++k) {
        for (CPO_ZR* c : orders[k])
            expander.Expand(c);
        ASSERT_EQ(call->GetChildren().size(), 3u) << k;
        EXPECT_TRUE(other->GetChildren().empty()) << k;
        EXPECT_EQ(call->CheckIfChildIsBorn(2, 0)->GetInstanzIdent(), topId) << k;
        EXPECT_EQ(expander.ExpandedName(other), "NOPE") << k;
        EXPECT_EQ(unknownTraced(), 1) << k;
    }
    other->AddString(VAR_ZR_BG_S, "KORPUS", true);
    call->SetDim(800, 600, 1500);
    expander.Expand(other);
    expander.Expand(call);
    EXPECT_EQ(expander.ExpandedName(other), "KORPUS");
    EXPECT_EQ(expander.ExpandedName(call), "KORPUS");
    ASSERT_EQ(other->GetChildren().size(), 3u);
    EXPECT_EQ(other->CheckIfChildIsBorn(2, 0)->GetDimX(), 962);
    ASSERT_EQ(call->CheckIfChildIsBorn(2, 0)->GetInstanzIdent(), topId);
    EXPECT_EQ(call->CheckIfChildIsBorn(2, 0)->GetDimX(), 762);
}

TEST_F(AssemblyExpanderTest, AResizedCallMovesItsItemsAndKeepsThem) {
    call->AddString(VAR_ZR_BG_S, "KORPUS", true);
    scene.recompute(owner);
    CPO_ZR* top = call->CheckIfChildIsBorn(2, 0);
    call->SetDim(800, 600, 1500); // a later pass cut the piece
    scene.recompute(owner);
    ASSERT_EQ(call->CheckIfChildIsBorn(2, 0), top);
    EXPECT_EQ(top->GetDimX(), 762);
    EXPECT_EQ(top->GetPosZ(), 1481);
}

TEST_F(AssemblyExpanderTest, UnknownEmptyAndSelfContainingAssembliesBuildNothing) {
    call->AddString(VAR_ZR_BG_S, "NO_SUCH", true);
    scene.recompute(owner);
    EXPECT_TRUE(call->GetChildren().empty());
    EXPECT_TRUE(Traced("unknown assembly 'NO_SUCH'"));

    CPO_ZR* unnamed = scene.child(owner, 11, 0, CLASSID_ZR_BG_AUFRUF);
    scene.recompute(owner);
    EXPECT_TRUE(unnamed->GetChildren().empty());
    EXPECT_TRUE(Traced("names no assembly"));

    // LOOP holds a call named LOOP: expanding it again would never end.
    call->AddString(VAR_ZR_BG_S, "LOOP", true);
    scene.recompute(owner);
    CPO_ZR* inner = call->CheckIfChildIsBorn(1, 0);
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->GetChildren().empty());
    EXPECT_TRUE(Traced("assembly 'LOOP' on"));
    EXPECT_TRUE(Traced("lies inside itself"));
}

// ApplyValues says whether it changed the object: a value it gives, or one the object held
// otherwise; the same values given again change nothing.
TEST(AssemblyItemValues, SayWhetherTheyChangedTheObject) {
    fixture::Scene scene;
    struct Value {
        const char* kind;
        const char* idOrName;
        const char* value;
        std::function<void(CPO_ZR*)> changeIt;
    };
    const std::vector<Value> values = {
        {"S", "500", "weiss", [](CPO_ZR* o) { o->AddString(500, "eiche", true); }},
        {"L", "10504", "66", [](CPO_ZR* o) { o->AddLong(10504, 67, true); }},
        {"D", "-6021", "12.5", [](CPO_ZR* o) { o->AddDouble(-6021, 12.25, true); }},
        {"FS", "FN_A_S", "glatt", [](CPO_ZR* o) { o->F_SS("FN_A_S", "rau"); }},
        {"FL", "FN_B_L", "4", [](CPO_ZR* o) { o->F_SL("FN_B_L", 5); }},
        {"FD", "FN_C_D", "0.5", [](CPO_ZR* o) { o->F_SD("FN_C_D", 0.25); }},
        {"FL", "FN_D_L", "4", [](CPO_ZR* o) { o->F_SS("FN_D_L", "4"); }}, // another type
        {"K", "8300879", "", [](CPO_ZR* o) { o->DelKey(8300879); }},
    };
    for (const Value& v : values) {
        SCOPED_TRACE(std::string(v.kind) + " " + v.idOrName);
        platform::AssemblyItem item;
        item.values.push_back({v.kind, v.idOrName, v.value});
        CPO_ZR* obj = scene.add(30016);
        EXPECT_TRUE(host::AssemblyExpander::ApplyValues(obj, item, "test"));
        EXPECT_FALSE(host::AssemblyExpander::ApplyValues(obj, item, "test"));
        v.changeIt(obj);
        EXPECT_TRUE(host::AssemblyExpander::ApplyValues(obj, item, "test"));
        EXPECT_FALSE(host::AssemblyExpander::ApplyValues(obj, item, "test"));
    }
}

// A feature a result could not give back to the planning reader is not set: one without a name
// (nothing, or a type suffix alone), or one whose suffix names another type than its kind.
TEST(AssemblyItemValues, SetNoFeatureThePlanningReaderWouldRefuse) {
    fixture::Scene scene;
    platform::AssemblyItem item;
    item.values = {{"FS", "", "x"},        {"FS", "_S", "x"},       {"FL", "_L", "1"},
                   {"FL", "FN_X_S", "1"},  {"FD", "FN_Y_L", "1.5"}, {"FS", "FN_Z_D", "x"},
                   {"FS", "FN_OK_S", "x"}, {"FL", "FN_PLAIN", "2"}};
    CPO_ZR* obj = scene.add(30016);
    host::AssemblyExpander::ApplyValues(obj, item, "test");
    std::vector<std::string> set;
    for (const auto& [name, value] : obj->Features())
        set.push_back(name);
    EXPECT_EQ(set, (std::vector<std::string>{"FN_OK_S", "FN_PLAIN"}));
    long traced = 0;
    for (const auto& t : platform::GetSinks().trace)
        traced += t.text.find("feature") != std::string::npos;
    EXPECT_EQ(traced, 6);
}

// Assemblies whose items are plain objects (count of them) or, with next, calls of the assembly
// named next: the catalogue of the trees below.
struct Level {
    std::string name;
    long items;
    std::string next; // empty: plain objects
};

// Fills the catalogue with the assemblies of levels (rows added directly: there are many).
void TreeCatalogue(const std::vector<Level>& levels) {
    platform::Catalog& catalog = platform::GetCatalog();
    catalog.Clear();
    for (const Level& l : levels)
        for (long i = 1; i <= l.items; ++i) {
            const std::string seq = std::to_string(i);
            catalog.AddRow("assembly_item", {{"assembly", l.name},
                                             {"seq", seq},
                                             {"class_id", l.next.empty() ? "30016" : "30000"},
                                             {"name", "_global"},
                                             {"main_key", "1"},
                                             {"index_key", seq},
                                             {"dx", "10"},
                                             {"dy", "10"},
                                             {"dz", "10"}});
            if (!l.next.empty())
                catalog.AddRow("assembly_item_value", {{"assembly", l.name},
                                                       {"seq", seq},
                                                       {"kind", "S"},
                                                       {"id_or_name", "1000"},
                                                       {"value", l.next}});
        }
    catalog.Finish();
}

// The limit on objects of one assembly is counted per call with everything its items expand
// into, so a scene of many calls is not refused by their sum; one tree that fans out or nests
// without end still is, and says which assembly it stopped at.
struct TreeCase {
    const char* what;
    std::vector<Level> levels;
    long calls;          // top-level calls of levels[0]
    const char* failure; // empty: every call expands
    const char* place;
};

void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.what; }

class AssemblyTreeLimit : public ::testing::TestWithParam<TreeCase> {};

TEST_P(AssemblyTreeLimit, CountsEachCallsTreeOnItsOwn) {
    const TreeCase& c = GetParam();
    fixture::Scene scene;
    scene.useFactory(hostfake::CreateInstance, hostfake::DeleteInstance);
    TreeCatalogue(c.levels);
    CPO_ZR* owner = scene.add(30012);
    std::vector<CPO_ZR*> calls;
    for (long i = 0; i < c.calls; ++i)
        calls.push_back(scene.child(owner, 10, i, CLASSID_ZR_BG_AUFRUF)
                            .dim(100, 100, 100)
                            .str(VAR_ZR_BG_S, c.levels[0].name));
    scene.recompute(owner);
    const host::AssemblyExpander& expander = scene.loop().Assemblies();
    if (std::string(c.failure).empty()) {
        EXPECT_EQ(expander.Failure(), "") << c.what;
        for (CPO_ZR* call : calls)
            EXPECT_EQ(static_cast<long>(call->GetChildren().size()), c.levels[0].items) << c.what;
    } else {
        EXPECT_NE(expander.Failure().find(c.failure), std::string::npos)
            << c.what << ": " << expander.Failure();
        EXPECT_EQ(expander.FailedPlace(), c.place) << c.what;
    }
}

constexpr long kLimit = host::MAX_ASSEMBLY_OBJECTS;

INSTANTIATE_TEST_SUITE_P(
    Trees, AssemblyTreeLimit,
    ::testing::Values(
        // 101 calls of a thousand items each: more than the limit together, each far below it.
        TreeCase{"many calls", {{"ROW", 1000, ""}}, kLimit / 1000 + 1, "", ""},
        // Two calls, each making 60 nested calls of a thousand items.
        TreeCase{"nested calls", {{"OUTER", 60, "INNER"}, {"INNER", 1000, ""}}, 2, "", ""},
        // One call fanning out ten times on five levels: 111,110 objects; nine of its ten
        // branches fill the limit exactly, so the tenth branch is refused.
        TreeCase{"fan-out",
                 {{"F0", 10, "F1"},
                  {"F1", 10, "F2"},
                  {"F2", 10, "F3"},
                  {"F3", 10, "F4"},
                  {"F4", 10, ""}},
                 1,
                 "of one call make more than 100000 objects",
                 "assembly F1"},
        // Calls nested deeper than the limit, one item each.
        TreeCase{"depth",
                 [] {
                     std::vector<Level> chain;
                     for (int i = 0; i < host::MAX_ASSEMBLY_DEPTH + 8; ++i)
                         chain.push_back({"D" + std::to_string(i), 1, "D" + std::to_string(i + 1)});
                     return chain;
                 }(),
                 1, "deeper than 32 levels", "assembly D32"}),
    [](const ::testing::TestParamInfo<TreeCase>& info) {
        std::string n;
        for (const char* p = info.param.what; *p; ++p)
            n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return n;
    });

// What a renamed call made goes, and with it what the calls among its items had expanded into:
// a tree counts what it holds now, so a call renamed pass after pass is never refused however
// much its renames made in all.
TEST(AssemblyTreeCount, RenamedCallsCountWhatTheirTreesHoldNow) {
    constexpr long kItems = 2000;
    constexpr long kRounds = kLimit / kItems + 1;
    fixture::Scene scene;
    scene.useFactory(hostfake::CreateInstance, hostfake::DeleteInstance);
    TreeCatalogue({{"BIG_A", kItems, ""},
                   {"BIG_B", kItems, ""},
                   {"OUTER_A", 1, "BIG_A"},
                   {"OUTER_B", 1, "BIG_B"}});
    CPO_ZR* owner = scene.add(30012);
    CPO_ZR* flat = scene.child(owner, 10, 0, CLASSID_ZR_BG_AUFRUF).dim(100, 100, 100);
    CPO_ZR* nested = scene.child(owner, 11, 0, CLASSID_ZR_BG_AUFRUF).dim(100, 100, 100);
    const host::AssemblyExpander& expander = scene.loop().Assemblies();
    for (long round = 0; round < kRounds; ++round) {
        const bool a = round % 2 == 0;
        flat->AddString(VAR_ZR_BG_S, a ? "BIG_A" : "BIG_B", true);
        nested->AddString(VAR_ZR_BG_S, a ? "OUTER_A" : "OUTER_B", true);
        scene.recompute(owner);
        ASSERT_EQ(expander.Failure(), "") << round;
        ASSERT_EQ(static_cast<long>(flat->GetChildren().size()), kItems) << round;
        ASSERT_EQ(nested->GetChildren().size(), 1u) << round;
        ASSERT_EQ(static_cast<long>(nested->GetChildren()[0].obj->GetChildren().size()), kItems)
            << round;
    }
}

} // namespace
