// The entry points: the class factory over all 48 classes, what each constructor leaves on its
// object, the ids outside the table, the null cases and the controller hand-over.
#include "plugin_support.h"

#include "ZrSceneLib/CPO_Bases.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/TestHooks.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_MASTERPO.h"
#include "plugin/BrakvelEntry.h"
#include "plugin/C_BRAKVEL_CL.h"
#include "plugin/C_BRAKVEL_MASTERPO.h"
#include "wardrobes/C_BRAKVEL_GA_SCHRA_MASTERPO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using plugintest::CreateThroughEntry;
using plugintest::PluginObject;

// Picks the base class the test checks with dynamic_cast for each row of the table.
enum class Kind { Planning, Component, FittingInsert };

// One row of what CreateInstanceLO's constructor for that id must leave on the new object.
struct ClassCase {
    long id;
    const char* typeText;
    Kind kind;
    std::vector<long> keys; // in the order the constructors add them
    const char* nameSuffix; // "" when the class sets none
};

// Lets googletest print a failing parameter by its type text instead of as raw bytes.
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.typeText; }

// What the constructor of each class leaves on its object.
const std::vector<ClassCase> kClasses = {
    {8300102, "C_BRAKVEL_SCHRA_CL_KOR_OBERBODEN", Kind::Component, {}, ""},
    {8300103, "C_BRAKVEL_SCHRA_CL_KOR_SOCKELBODEN", Kind::Component, {}, ""},
    {8300104, "C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND", Kind::Component, {}, ""},
    {8300105, "C_BRAKVEL_SCHRA_CL_KOR_FRONT_DT", Kind::Component, {}, ""},
    {8300106, "C_BRAKVEL_SCHRA_CL_KOR_SEITE_LI", Kind::Component, {}, ""},
    {8300107, "C_BRAKVEL_SCHRA_CL_KOR_SEITE_RE", Kind::Component, {}, ""},
    {8300108, "C_BRAKVEL_SCHRA_CL_KOR_SEITE_MI", Kind::Component, {}, ""},
    {8300109, "C_BRAKVEL_MSCHRANK_PO", Kind::Planning, {8300109, 8300878}, ""},
    {8300110, "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK", Kind::Component, {8300110}, ""},
    {8300111, "C_BRAKVEL_MSCHRANK_CL_FRONT", Kind::Component, {8300111}, ""},
    {8300112, "C_BRAKVEL_MSCHRANK_CL_MODUL_INNENAUSSTATTUNG", Kind::Component, {8300112}, ""},
    {8300113, "C_BRAKVEL_MSCHRANK_FITTING_INSERT_SCHRANK", Kind::FittingInsert, {8300113}, ""},
    {8300114, "C_BRAKVEL_BEIM_PO", Kind::Planning, {8300114}, "_beim"},
    {8300115, "C_BRAKVEL_BETT_PO", Kind::Planning, {8300115}, "_bett"},
    {8300116, "C_BRAKVEL_BEIM_HAENGEELEMENT_PO", Kind::Planning, {8300116}, "_beim"},
    {8300117, "C_BRAKVEL_BETT_BB_PO", Kind::Planning, {8300117}, "_bett"},
    {8300118, "C_BRAKVEL_BETT_CL_BETTSEITE", Kind::Component, {8300118}, ""},
    {8300119, "C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL", Kind::Component, {8300119}, ""},
    {8300120, "C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG", Kind::Component, {8300120}, ""},
    {8300121, "C_BRAKVEL_MSCHRANK_CL_SK_FRONT_BAUTEIL", Kind::Component, {8300121}, ""},
    {8300122, "C_BRAKVEL_CL_PPRAHMEN", Kind::Component, {8300122}, ""},
    {8300123, "C_BRAKVEL_MSCHRANK_STS_PO", Kind::Planning, {8300123}, ""},
    {8300124, "C_BRAKVEL_ECKSCHRANK_PO", Kind::Planning, {8300124, 8300878}, ""},
    {8300125, "C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO", Kind::Planning, {8300125}, "_beim"},
    {8300126, "C_BRAKVEL_MSCHRANK_CL_FRONT_STS", Kind::Component, {8300126}, ""},
    {8300127, "C_BRAKVEL_BETT_SOLO_PO", Kind::Planning, {8300127}, ""},
    {8300128, "C_BRAKVEL_BEIM_SOLO_PO", Kind::Planning, {8300128}, ""},
    {8300129, "C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO", Kind::Planning, {8300129}, ""},
    {8300130, "C_BRAKVEL_GA_SCHRA_PO", Kind::Planning, {31010, 8300130, 8300878}, ""},
    {8300131, "C_BRAKVEL_CL_BELEUCHTUNG", Kind::Component, {8300131}, ""},
    {8300132, "C_BRAKVEL_MSCHRANK_STS_CL_SEITE", Kind::Component, {8300132}, ""},
    {8300133, "C_BRAKVEL_START_PO", Kind::Planning, {8300133}, ""},
    {8300134, "C_BRAKVEL_BETT_SOLO_BG_PO", Kind::Planning, {8300134}, "_bett"},
    {8300135, "C_BRAKVEL_BEIM_SOLO_BG_PO", Kind::Planning, {8300135}, "_beim"},
    {8300136, "C_BRAKVEL_CL_LATTENROST", Kind::Component, {8300136}, ""},
    {8300137, "C_BRAKVEL_MSCHRANK_CL_LED_LICHTBLENDE", Kind::Component, {8300137}, ""},
    {8300138, "C_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL_ZUB1", Kind::Component, {}, ""},
    {8300139, "C_BRAKVEL_REGALELEMENT_PO", Kind::Planning, {8300139, 8300878}, ""},
    {8300140, "C_BRAKVEL_DT_MIT_TIEFENVERSATZ_PO", Kind::Planning, {8300140}, ""},
    {8300141, "C_BRAKVEL_MSCHRANK_FITTING_INSERT_FRONT", Kind::FittingInsert, {8300141}, ""},
    {8300142, "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN", Kind::Component, {8300142}, ""},
    {8300143, "C_BRAKVEL_BETT_CL_BETTSCHUBKASTEN_LIRE", Kind::Component, {8300143}, "_bett"},
    {8300144, "C_BRAKVEL_CL_GRIFF", Kind::Component, {8300144}, ""},
    {8300145, "C_BRAKVEL_SCHRA_GENKRANZ", Kind::Component, {}, ""},
    {8300146, "_C_BRAKVEL_SCHRA_BG_GENKRANZ", Kind::Component, {8300146}, ""},
    {8300147, "C_BRAKVEL_BEIM_CL_ABDECKPLATTE", Kind::Component, {8300147}, ""},
    {8300148, "C_BRAKVEL_BEIM_PLANUNGSLUECKE", Kind::Planning, {8300148}, ""},
    {8300149, "C_BRAKVEL_SCHRA_CL_KRANZ_BEL", Kind::Component, {}, ""},
};

// TearDown clears the registered controller before the reset because the tests register a
// CZrMcHost that lives on their own stack and is gone once the test ends.
class PluginTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetAll(); }
    void TearDown() override {
        _SetZrMc(nullptr);
        platform::ResetAll();
    }
};

class FactoryClass : public ::testing::TestWithParam<ClassCase> {
protected:
    void SetUp() override { platform::ResetAll(); }
};

TEST_P(FactoryClass, CreatesTheObjectWithItsIdTypeTextAndKeys) {
    const ClassCase& c = GetParam();
    CPO_ZR* raw = nullptr;
    // The second argument is not read.
    ASSERT_EQ(CreateInstanceLO(&raw, 12345, c.id), 1);
    ASSERT_NE(raw, nullptr);
    PluginObject object(raw);

    EXPECT_EQ(object->m_ClassId, c.id);
    EXPECT_EQ(object->GetTypeText(), c.typeText);
    // Compared as a vector, so order counts: 8300130 must give 31010 first, then its own id, then
    // 8300878.
    EXPECT_EQ(object->GetKeys(), c.keys);

    // Only planning objects and components are also checked with IsPlanningObject; fitting inserts
    // must derive from CQ_FITTING_MASTER and must not derive from C_BRAKVEL_CL.
    switch (c.kind) {
    case Kind::Planning:
        EXPECT_NE(dynamic_cast<C_BRAKVEL_MASTERPO*>(object.get()), nullptr);
        EXPECT_TRUE(object->IsPlanningObject());
        break;
    case Kind::Component:
        EXPECT_NE(dynamic_cast<C_BRAKVEL_CL*>(object.get()), nullptr);
        EXPECT_FALSE(object->IsPlanningObject());
        break;
    case Kind::FittingInsert:
        EXPECT_NE(dynamic_cast<CQ_FITTING_MASTER*>(object.get()), nullptr);
        EXPECT_EQ(dynamic_cast<C_BRAKVEL_CL*>(object.get()), nullptr);
        break;
    }

    // Everything but the fitting inserts carries the manufacturer, as name and as variable.
    const bool hasManufacturer = c.kind != Kind::FittingInsert;
    EXPECT_EQ(object->GetManufacturerName(), hasManufacturer ? "brakvel" : "");
    EXPECT_EQ(object->GetStringLocal(10499, ""), hasManufacturer ? "brakvel" : "");
    EXPECT_EQ(object->HasString(10499), hasManufacturer);

    const std::string suffix = c.nameSuffix;
    // For example 8300114 must hold "_beim" in 14114, while 8300109, whose suffix is empty, must
    // not hold the string at all.
    EXPECT_EQ(object->GetStringLocal(14114, ""), suffix);
    EXPECT_EQ(object->HasString(14114), !suffix.empty());
    for (long cleared : {14115L, 14116L, 14117L})
        EXPECT_FALSE(object->HasString(cleared)) << cleared;

    // The row wardrobe's base marks it for the platform; the two wardrobe bases sit where
    // they belong.
    EXPECT_EQ(object->GetLongLocal(21209, 0), c.id == 8300130 ? 7 : 0);
    // 8300124 and 8300139 carry the same key 8300878 as 8300109 and must still not derive from the
    // modular wardrobe base.
    EXPECT_EQ(dynamic_cast<C_BRAKVEL_GA_SCHRA_MASTERPO*>(object.get()) != nullptr, c.id == 8300130);
    EXPECT_EQ(dynamic_cast<C_BRAKVEL_MSCHRANK_MASTERPO*>(object.get()) != nullptr,
              c.id == 8300109 || c.id == 8300123);
}

// One Run of a freshly made object must reach the platform base exactly once, write nothing to the
// trace sink and leave the count of caught errors at zero.
TEST_P(FactoryClass, RecomputeRunsThePlatformBaseOnce) {
    PluginObject object = CreateThroughEntry(GetParam().id);
    ASSERT_NE(object, nullptr);
    object->Run();
    EXPECT_EQ(object->GetBaseRunCount(), 1);
    EXPECT_TRUE(platform::GetSinks().trace.empty());
    EXPECT_EQ(CZRErrorBaseXII::m_CatchCount, 0);
}

// Each instance is named by its class id instead of its index in the table, so a failure names the
// class.
INSTANTIATE_TEST_SUITE_P(AllClasses, FactoryClass, ::testing::ValuesIn(kClasses),
                         [](const ::testing::TestParamInfo<ClassCase>& info) {
                             return std::to_string(info.param.id);
                         });

// Each of the 48 ids from 8300102 to 8300149 must appear exactly once; with 48 rows in the table,
// no row can then lie outside that range.
TEST_F(PluginTest, EveryIdOfTheRangeIsInTheTableOnce) {
    std::vector<long> ids;
    for (const ClassCase& c : kClasses)
        ids.push_back(c.id);
    for (long id = 8300102; id <= 8300149; ++id)
        EXPECT_EQ(std::count(ids.begin(), ids.end(), id), 1) << id;
}

// 8300101 and 8300150 sit just below and just above the table; the others are zero, a negated
// table id and an id that is not a plugin class. The stack sentinel shows the out pointer is left
// as it was.
TEST_F(PluginTest, IdsOutsideTheTableGiveZeroAndLeaveTheOutPointer) {
    CPO_CL sentinel;
    for (long id : {8300101L, 8300150L, 0L, -8300130L, 30000L}) {
        CPO_ZR* out = &sentinel;
        EXPECT_EQ(CreateInstanceLO(&out, 0, id), 0) << id;
        EXPECT_EQ(out, &sentinel) << id;
    }
}

// The null out pointer gives 0 both for ids in the table and for one outside it.
TEST_F(PluginTest, NullOutPointerGivesZero) {
    for (long id : {8300102L, 8300130L, 8300150L})
        EXPECT_EQ(CreateInstanceLO(nullptr, 0, id), 0) << id;
}

// Passes when the null object is ignored without a crash.
TEST_F(PluginTest, DeleteInstanceIgnoresNull) { DeleteInstanceLO(nullptr); }

// With the factory registered as the controller's create hook, CreateOrGetChildLO builds the
// module through CreateInstanceLO. The GUIDs are copied first because both pointers dangle once
// the wardrobe is deleted, and neither object can be found afterwards.
TEST_F(PluginTest, DeleteInstanceDestroysTheObjectAndItsChildren) {
    CZrMcHost mc;
    _SetZrMc(&mc);
    mc.SetCreateInstanceHook(&CreateInstanceLO, &DeleteInstanceLO);
    CPO_ZR* wardrobe = nullptr;
    ASSERT_EQ(CreateInstanceLO(&wardrobe, 0, 8300109), 1);
    const std::string guid = wardrobe->GetGUID();
    CPO_ZR* module = mc.CreateOrGetChildLO(33, 1, wardrobe, 8300110, "brakvel", nullptr);
    ASSERT_NE(module, nullptr);
    const std::string moduleGuid = module->GetGUID();
    ASSERT_EQ(platform::FindObjectByGuid(moduleGuid), module);
    DeleteInstanceLO(wardrobe);
    EXPECT_EQ(platform::FindObjectByGuid(guid), nullptr);
    EXPECT_EQ(platform::FindObjectByGuid(moduleGuid), nullptr);
}

// The light at slot 3333, 0 is built by the plugin's own factory, so it has the plugin's type text
// and the wardrobe as parent, and asking at that slot again returns the same object.
TEST_F(PluginTest, OwnChildrenAreMadeThroughTheFactoryAndFoundAgain) {
    CZrMcHost mc;
    _SetZrMc(&mc);
    mc.SetCreateInstanceHook(&CreateInstanceLO, &DeleteInstanceLO);
    PluginObject wardrobe = CreateThroughEntry(8300130);
    ASSERT_NE(wardrobe, nullptr);
    CPO_ZR* light = mc.CreateOrGetChildLO(3333, 0, wardrobe.get(), 8300131, "brakvel", nullptr);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetTypeText(), "C_BRAKVEL_CL_BELEUCHTUNG");
    EXPECT_EQ(light->GetParentLO(), wardrobe.get());
    EXPECT_EQ(mc.CreateOrGetChildLO(3333, 0, wardrobe.get(), 8300131, "brakvel", nullptr), light);
    // An id outside the table gives no child.
    EXPECT_EQ(mc.CreateOrGetChildLO(3334, 0, wardrobe.get(), 8300150, "brakvel", nullptr), nullptr);
}

// Clearing the log between the two calls makes each count belong to one call only: with a
// controller, both the free function and the object-side setter run once; with null, only the free
// function runs, with the argument "null".
TEST_F(PluginTest, SetZrMcPointerRegistersTheControllerAndNullOnlyWithTheFreeFunction) {
    auto& hooks = platform::TestHooks::Get();
    hooks.callLog = true;

    CZrMcHost mc;
    SetZrMcPointer(&mc);
    EXPECT_EQ(GetZrMc(), &mc);
    EXPECT_EQ(hooks.CallsOf("_SetZrMc").size(), 1u);
    EXPECT_EQ(hooks.CallsOf("CPO_ZR::_SetZrMcIntern").size(), 1u);

    hooks.calls.clear();
    SetZrMcPointer(nullptr);
    EXPECT_EQ(GetZrMc(), nullptr);
    ASSERT_EQ(hooks.CallsOf("_SetZrMc").size(), 1u);
    EXPECT_EQ(hooks.CallsOf("_SetZrMc")[0].args, std::vector<std::string>{"null"});
    EXPECT_TRUE(hooks.CallsOf("CPO_ZR::_SetZrMcIntern").empty());
}

// The generic child added at slot 10, 0 holds no 10499 of its own, so the manufacturer it reads
// through GetStringGlobal comes from the frame above it.
TEST_F(PluginTest, ComponentCarriesTheManufacturerForItsChildren) {
    PluginObject frame = CreateThroughEntry(8300122);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetManufacturerName(), "brakvel");
    EXPECT_EQ(frame->GetStringLocal(10499, ""), "brakvel");
    // A child reads it through the parent chain.
    CPO_ZR* child = frame->AddLO(CZrMc::CreateGenericObject(30000, false), 10, 0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetStringGlobal(10499, "", 0), "brakvel");
}

} // namespace
