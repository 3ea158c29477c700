/*
 * Sets up and tears down one controller per test with the plug-in's factory, and writes catalogue
 * rows through the platform catalogue. SetUp must run before any Add or Child. Row finishes the
 * catalogue after each row, and PropertiesRow spreads one programme property over six cells of
 * named_table, numbering rows per table name.
 */
#include "plugin_scene.h"

#include "plugin/BrakvelEntry.h"
#include "plugin/BrakvelKeys.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace plugintest {

// Platform and catalogue are emptied before the controller is installed, both globally and as
// CPO_ZR's pointer; only then is the factory hooked in.
void PluginScene::SetUp() {
    platform::ResetAll();
    platform::GetCatalog().Clear();
    _SetZrMc(&mc);
    CPO_ZR::_SetZrMcIntern(&mc);
    mc.SetCreateInstanceHook(CreateInstanceLO, DeleteInstanceLO);
}

void PluginScene::TearDown() {
    // Objects are cleared while the controller is still installed; the pointers are dropped and
    // the platform reset only afterwards.
    mc.Clear();
    _SetZrMc(nullptr);
    CPO_ZR::_SetZrMcIntern(nullptr);
    platform::GetCatalog().Clear();
    platform::ResetAll();
}

CPO_ZR* PluginScene::Add(long classId) {
    CPO_ZR* obj = mc.CreateLibraryObject(classId);
    // A class the factory doesn't know falls back to a generic planning object.
    if (!obj)
        obj = CZrMc::CreateGenericObject(classId, true);
    mc.AddTopLevel(obj);
    return obj;
}

CPO_ZR* PluginScene::Child(CPO_ZR* parent, long main, long index, long classId) {
    // Tried first under the name brakvel, then under NAME_ZR_GLOBAL when that yields no object.
    if (CPO_ZR* obj = mc.CreateOrGetChildLO(main, index, parent, classId, brakvel, nullptr))
        return obj;
    return mc.CreateOrGetChildLO(main, index, parent, classId, NAME_ZR_GLOBAL, nullptr);
}

void PluginScene::Programme(CPO_ZR* obj, const std::string& programme) {
    obj->AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
    obj->AddString(VAR_ZR_PROGRAMM_S, programme, true);
}

void PluginScene::Row(const std::string& table, const platform::Row& row) {
    platform::GetCatalog().AddRow(table, row);
    // The catalogue is finished after each single row rather than once at the end.
    platform::GetCatalog().Finish();
}

void PluginScene::PropertiesRow(const std::string& programme, long n, long index,
                                const std::string& value, const std::string& flag) {
    const std::string name = programme + SUFFIX_PROGPROPERTIES;
    // Rows are counted per table name starting at 0, so a programme's successive finishes land on
    // rows 0, 1, 2 and so on.
    const long row = m_propertyRows[name]++;
    // The six cells are n, empty, index (n when index is negative), empty, value and flag; each
    // cell becomes its own named_table row, keyed by row and col.
    const std::string cells[] = {Zr2String(n), "",    Zr2String(index < 0 ? n : index),
                                 "",           value, flag};
    for (long col = 0; col < 6; ++col)
        Row("named_table", {{"manufacturer", brakvel},
                            {"name", name},
                            {"row", Zr2String(row)},
                            {"col", Zr2String(col)},
                            {"value", cells[col]}});
}

void PluginScene::Finish(const std::string& programme, long n, long index) {
    // A bare finish leaves value and flag empty; FinishValue fills them, with flag "1" for the
    // default and "0" otherwise.
    PropertiesRow(programme, n, index, "", "");
}

void PluginScene::FinishValue(const std::string& programme, long n, const std::string& value,
                              bool isDefault, long index) {
    PropertiesRow(programme, n, index, value, isDefault ? "1" : "0");
}

void PluginScene::Ctp(const std::string& key, const std::string& sel1, const std::string& sel2,
                      const std::string& value) {
    Row("ctp", {{"key", key}, {"sel1", sel1}, {"sel2", sel2}, {"value", value}});
}

void PluginScene::ProgInfo(const std::string& programme, const std::string& key,
                           const std::string& value) {
    Row("prog_info",
        {{"manufacturer", brakvel}, {"programme", programme}, {"key", key}, {"value", value}});
}

} // namespace plugintest
