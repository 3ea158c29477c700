#include "bed_fixture.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelEntry.h"
#include "plugin/BrakvelKeys.h"

#include <algorithm>
#include <map>

namespace bedtest {

namespace {
// Next free row of each programme-properties table.
std::map<std::string, long> g_propertyRows;

void Cell(const std::string& table, long row, long col, const std::string& value) {
    platform::GetCatalog().AddRow("named_table", {{"manufacturer", "brakvel"},
                                                  {"name", table},
                                                  {"row", std::to_string(row)},
                                                  {"col", std::to_string(col)},
                                                  {"value", value}});
}
} // namespace

void BedScene::SetUp() {
    platform::ResetAll();
    platform::GetCatalog().Clear();
    g_propertyRows.clear();
    _SetZrMc(&mc);
    CPO_ZR::_SetZrMcIntern(&mc);
    mc.SetCreateInstanceHook(CreateInstanceLO, DeleteInstanceLO);
    platform::TestHooks::Get().callLog = true;
}

void BedScene::Recompute(CPO_ZR* obj) {
    if (!loop)
        loop = std::make_unique<host::RunLoop>(hostScene);
    loop->Recompute(obj);
}

void BedScene::TearDown() {
    loop.reset();
    mc.Clear();
    _SetZrMc(nullptr);
    CPO_ZR::_SetZrMcIntern(nullptr);
    platform::GetCatalog().Clear();
    platform::ResetAll();
}

CPO_ZR* BedScene::Make(long classId, double w, double d, double h, const std::string& programme) {
    CPO_ZR* obj = mc.CreateLibraryObject(classId);
    EXPECT_NE(obj, nullptr) << classId;
    if (!obj)
        return nullptr;
    mc.AddTopLevel(obj);
    obj->SetDim(w, d, h);
    obj->AddString(VAR_ZR_PROGRAMM_S, programme, true);
    return obj;
}

CPO_ZR* BedScene::MakeChild(CPO_ZR* parent, long classId, ChildSlot slot) {
    CPO_ZR* obj = mc.CreateOrGetChildLO(slot.main, slot.index, parent, classId, brakvel, nullptr);
    EXPECT_NE(obj, nullptr) << classId;
    return obj;
}

void BedScene::Ctp(const std::string& key, const std::string& sel1, const std::string& sel2,
                   const std::string& value) {
    platform::GetCatalog().AddRow("ctp",
                                  {{"key", key}, {"sel1", sel1}, {"sel2", sel2}, {"value", value}});
}

void BedScene::Range(const std::string& name, const std::string& aMin, const std::string& aMax,
                     const std::string& bMin, const std::string& bMax, const std::string& value,
                     const std::string& programme) {
    auto& c = platform::GetCatalog();
    c.AddRow("range2", {{"programme", programme},
                        {"name", name},
                        {"a_min", aMin},
                        {"a_max", aMax},
                        {"b_min", bMin},
                        {"b_max", bMax},
                        {"value", value}});
    c.Finish();
}

void BedScene::ProgInfo(const std::string& key, const std::string& value,
                        const std::string& programme) {
    platform::GetCatalog().AddRow(
        "prog_info",
        {{"manufacturer", "brakvel"}, {"programme", programme}, {"key", key}, {"value", value}});
}

void BedScene::ApValue(const std::string& article, const std::string& entry,
                       const std::string& value, const std::string& programme) {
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
    const std::string table = programme + "-progproperties";
    for (long n : numbers) {
        const long row = g_propertyRows[table]++;
        Cell(table, row, 0, std::to_string(n));
        Cell(table, row, 2, std::to_string(AK(n)));
    }
}

void BedScene::Family(long n, const std::string& value, const std::string& family,
                      const std::string& programme) {
    const std::string table = programme + "-progproperties";
    const long row = g_propertyRows[table]++;
    Cell(table, row, 1, family);
    Cell(table, row, 2, std::to_string(AK(n)));
    Cell(table, row, 4, value);
}

CPO_ZR* BedScene::Child(CPO_ZR* parent, ChildSlot slot) {
    return parent->CheckIfChildIsBorn(slot.main, slot.index);
}

std::string BedScene::Bg(CPO_ZR* parent, ChildSlot slot) {
    CPO_ZR* c = Child(parent, slot);
    return c ? c->GetStringLocal(VAR_ZR_BG_S, "") : "<none>";
}

std::string BedScene::PosText(CPO_ZR* parent, ChildSlot slot) {
    CPO_ZR* c = Child(parent, slot);
    return c ? c->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, "") : "<none>";
}

long BedScene::PosKind(CPO_ZR* parent, ChildSlot slot) {
    CPO_ZR* c = Child(parent, slot);
    return c ? c->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1) : -1;
}

const platform::PickBox* BedScene::PickBoxOf(const CPO_ZR* obj, long var) {
    for (const auto& b : obj->GetPickBoxes())
        if (b.var == var)
            return &b;
    return nullptr;
}

bool BedScene::HasPickBox(const CPO_ZR* obj, long var) { return PickBoxOf(obj, var) != nullptr; }

bool BedScene::Posted(const CPO_ZR* obj, const std::string& key) {
    const auto& r = obj->GetRedBoxEntries();
    return std::find(r.begin(), r.end(), key) != r.end();
}

std::vector<std::string> BedScene::RangeLookups() {
    std::vector<std::string> out;
    for (const auto& c :
         platform::TestHooks::Get().CallsOf("CZrInfoCenter::ZweiBereicheTableGetInfoValue"))
        out.push_back(c.args.at(2) + "|" + c.args.at(3) + "|" + c.args.at(4));
    return out;
}

std::vector<std::vector<std::string>> BedScene::ArticleSearches() {
    std::vector<std::vector<std::string>> out;
    for (const auto& c :
         platform::TestHooks::Get().CallsOf("CZRArtikelTools::GetArtikelNrFromProgTable"))
        out.push_back(c.args);
    return out;
}

void BedScene::Choose(CPO_ZR* obj, const Choices& choices) {
    for (const auto& [var, value] : choices)
        obj->AddString(var, value, true);
}

void BedScene::ExpectEachMissingCallEnds(const std::function<CPO_ZR*()>& make,
                                         const Choices& choices,
                                         std::initializer_list<ChildSlot> slots) {
    for (ChildSlot missing : slots) {
        CPO_ZR* obj = make();
        Choose(obj, choices);
        platform::TestHooks::Get().nullSlots.insert({obj, missing.main, missing.index});
        obj->Run();
        EXPECT_FALSE(ChildRunAsked(obj)) << missing.main << "|" << missing.index;
    }
}

} // namespace bedtest
