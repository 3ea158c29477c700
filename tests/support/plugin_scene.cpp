#include "plugin_scene.h"

#include "plugin/BrakvelEntry.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace plugintest {

namespace {
constexpr char MANUFACTURER[] = "brakvel";
}

void PluginScene::SetUp() {
    platform::ResetAll();
    platform::GetCatalog().Clear();
    _SetZrMc(&mc);
    CPO_ZR::_SetZrMcIntern(&mc);
    mc.SetCreateInstanceHook(CreateInstanceLO, DeleteInstanceLO);
}

void PluginScene::TearDown() {
    mc.Clear();
    _SetZrMc(nullptr);
    CPO_ZR::_SetZrMcIntern(nullptr);
    platform::GetCatalog().Clear();
    platform::ResetAll();
}

CPO_ZR* PluginScene::AddLibraryObject(long classId, double dx, double dy, double dz, double x,
                                      double y, double z) {
    CPO_ZR* o = mc.CreateLibraryObject(classId);
    if (!o)
        return nullptr;
    o->SetDim(dx, dy, dz);
    o->SetPos(x, y, z);
    mc.AddTopLevel(o);
    return o;
}

CPO_ZR* PluginScene::AddGenericObject(long classId, bool planningObject, double dx, double dy,
                                      double dz, double x, double y, double z) {
    CPO_ZR* o = CZrMc::CreateGenericObject(classId, planningObject);
    o->SetDim(dx, dy, dz);
    o->SetPos(x, y, z);
    o->AddString(VAR_ZR_HERSTELLER_S, MANUFACTURER, true);
    mc.AddTopLevel(o);
    return o;
}

CPO_ZR* PluginScene::AddChild(CPO_ZR* parent, long main, long index, long classId, long key) {
    CPO_ZR* child = parent->AddLO(CZrMc::CreateGenericObject(classId, false), main, index);
    if (child && key != 0)
        child->AddKey(key);
    return child;
}

void PluginScene::Ctp(const std::string& key, const std::string& sel1, const std::string& sel2,
                      const std::string& value) {
    platform::GetCatalog().AddRow("ctp",
                                  {{"key", key}, {"sel1", sel1}, {"sel2", sel2}, {"value", value}});
}

void PluginScene::ApList(const std::string& programme, const std::string& article, long entry,
                         const std::vector<std::string>& values) {
    long seq = 0;
    for (const std::string& v : values)
        platform::GetCatalog().AddRow("ap_list", {{"manufacturer", MANUFACTURER},
                                                  {"programme", programme},
                                                  {"article", article},
                                                  {"entry", Zr2String(entry)},
                                                  {"seq", Zr2String(++seq)},
                                                  {"value", v}});
}

void PluginScene::ProgTable(const std::string& programme, const std::string& article, long col,
                            const std::string& value) {
    platform::GetCatalog().AddRow("prog_table", {{"manufacturer", MANUFACTURER},
                                                 {"programme", programme},
                                                 {"article", article},
                                                 {"col", Zr2String(col)},
                                                 {"value", value}});
}

void PluginScene::DefineFinish(const std::string& programme, long n, long index) {
    const std::string name = programme + "-progproperties";
    const long row = m_finishRows++;
    auto cell = [&](long col, const std::string& v) {
        platform::GetCatalog().AddRow("named_table", {{"manufacturer", MANUFACTURER},
                                                      {"name", name},
                                                      {"row", Zr2String(row)},
                                                      {"col", Zr2String(col)},
                                                      {"value", v}});
    };
    cell(0, Zr2String(n));
    cell(2, Zr2String(index));
}

void PluginScene::ArticleRule(const std::string& programme,
                              const std::vector<std::pair<std::string, std::string>>& columns) {
    platform::Row row{{"manufacturer", MANUFACTURER}, {"programme", programme}};
    for (const auto& [name, value] : columns)
        row[name] = value;
    platform::GetCatalog().AddRow("prog_article_rule", row);
}

void PluginScene::FinishCatalogue() { platform::GetCatalog().Finish(); }

} // namespace plugintest
