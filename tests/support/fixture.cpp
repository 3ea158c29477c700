/*
 * Builds test scenes for the plugin tests. Scene resets the platform and the catalogue, registers
 * a new host scene and creates its run loop at once or on first use. add and child create objects
 * through the scene controller's library factory when one is installed and it yields an object,
 * otherwise a generic object, and wrap them in ObjectBuilder, whose setters each return the
 * builder so calls chain. The catalogue helpers add rows directly or through the named-table
 * layout, and SceneTest's roof helpers set or clear the roof scripted in the test hooks.
 */
#include "fixture.h"

#include "CatalogLoader.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"

#include <algorithm>

namespace fixture {

ObjectBuilder& ObjectBuilder::dim(double x, double y, double z) {
    m_obj->SetDim(x, y, z);
    return *this;
}
ObjectBuilder& ObjectBuilder::pos(double x, double y, double z) {
    m_obj->SetPos(x, y, z);
    return *this;
}
ObjectBuilder& ObjectBuilder::rotz(double degrees) {
    m_obj->SetRotZ(degrees);
    return *this;
}
ObjectBuilder& ObjectBuilder::lng(long index, long value) {
    m_obj->AddLong(index, value, true);
    return *this;
}
ObjectBuilder& ObjectBuilder::dbl(long index, double value) {
    m_obj->AddDouble(index, value, true);
    return *this;
}
ObjectBuilder& ObjectBuilder::str(long index, const std::string& value) {
    m_obj->AddString(index, value, true);
    return *this;
}
ObjectBuilder& ObjectBuilder::feature(const std::string& name, const std::string& value) {
    m_obj->F_SS(name, value);
    return *this;
}
ObjectBuilder& ObjectBuilder::feature(const std::string& name, const char* value) {
    // Forwards a string literal to the std::string overload.
    return feature(name, std::string(value));
}
ObjectBuilder& ObjectBuilder::feature(const std::string& name, double value) {
    m_obj->F_SD(name, value);
    return *this;
}
ObjectBuilder& ObjectBuilder::feature(const std::string& name, long value) {
    m_obj->F_SL(name, value);
    return *this;
}
ObjectBuilder& ObjectBuilder::key(long k) {
    m_obj->AddKey(k);
    return *this;
}
ObjectBuilder& ObjectBuilder::guid(const std::string& g) {
    m_obj->SetGUID(g);
    return *this;
}

// Resetting before the scene is built leaves nothing from an earlier test. With FromStart the run
// loop exists at once; otherwise loop() creates it when first asked.
Scene::Scene(HostRecompute install) {
    platform::ResetAll();
    platform::GetCatalog().Clear();
    m_scene = std::make_unique<host::HostScene>();
    m_scene->RegisterWithPlatform();
    if (install == HostRecompute::FromStart)
        loop();
}

// The loop is created once on the scene and reused on later calls.
host::RunLoop& Scene::loop() {
    if (!m_loop)
        m_loop = std::make_unique<host::RunLoop>(*m_scene);
    return *m_loop;
}

Scene::~Scene() {
    // The loop is built on *m_scene, so it is destroyed first, before the scene it refers to.
    m_loop.reset();
    m_scene.reset();
    platform::GetCatalog().Clear();
}

void Scene::useFactory(platform::CreateInstanceFn create, platform::DeleteInstanceFn del) {
    mc().SetCreateInstanceHook(create, del);
}

ObjectBuilder Scene::add(long classId, const std::string& name) {
    // Without a factory, or when it yields null, a generic planning object is made (true).
    CPO_ZR* obj = mc().HasFactory() ? mc().CreateLibraryObject(classId) : nullptr;
    if (!obj)
        obj = CZrMc::CreateGenericObject(classId, true);
    mc().AddTopLevel(obj);
    // An empty name leaves the object unnamed.
    if (!name.empty())
        m_scene->SetName(obj, name);
    return ObjectBuilder(obj);
}

ObjectBuilder Scene::addGeneric(long classId, bool planningObject) {
    // Always generic, bypassing any installed factory.
    CPO_ZR* obj = CZrMc::CreateGenericObject(classId, planningObject);
    mc().AddTopLevel(obj);
    return ObjectBuilder(obj);
}

ObjectBuilder Scene::child(CPO_ZR* parent, long main, long index, long classId) {
    CPO_ZR* obj = mc().HasFactory() ? mc().CreateLibraryObject(classId) : nullptr;
    if (!obj)
        obj = CZrMc::CreateGenericObject(classId, false);
    parent->AddLO(obj, main, index);
    return ObjectBuilder(obj);
}

void Scene::loadCatalog(const std::string& sql) { host::CatalogLoader::LoadSqlText(sql); }

void Scene::defineFinish(const std::string& programme, long n, long index,
                         const std::string& manufacturer) {
    defineFinishValue(programme, n, "", "", false, index, manufacturer);
}

void Scene::defineFinishValue(const std::string& programme, long n, const std::string& value,
                              const std::string& family, bool isDefault, long index,
                              const std::string& manufacturer) {
    auto& catalog = platform::GetCatalog();
    const std::string name = programme + "-progproperties";
    const auto table = catalog.namedTables.find({platform::Catalog::Lower(manufacturer), name});
    // The new row's number is the table's current row count, or 0 when it does not exist yet, so
    // repeated calls append rows. The lookup uses the lowercased manufacturer.
    const long row = table == catalog.namedTables.end() ? 0 : table->second.GetRowCount();
    // Six cells: number, family, index (n again when index is negative), an empty cell, value and
    // the default flag.
    const std::string cells[] = {Zr2String(n), family, Zr2String(index < 0 ? n : index),
                                 "",           value,  isDefault ? "1" : ""};
    // Each cell becomes its own catalogue row, addressed by row and column.
    for (long col = 0; col < 6; ++col)
        catalog.AddRow("named_table", {{"manufacturer", manufacturer},
                                       {"name", name},
                                       {"row", Zr2String(row)},
                                       {"col", Zr2String(col)},
                                       {"value", cells[col]}});
}

void Scene::row(const std::string& table, const platform::Row& row) {
    platform::GetCatalog().AddRow(table, row);
    // Finish follows every single row added here, which defineFinishValue's rows do not get.
    platform::GetCatalog().Finish();
}

void Scene::ctp(const std::string& key, const std::string& sel1, const std::string& sel2,
                const std::string& value) {
    row("ctp", {{"key", key}, {"sel1", sel1}, {"sel2", sel2}, {"value", value}});
}

void Scene::progInfo(const std::string& programme, const std::string& key, const std::string& value,
                     const std::string& manufacturer) {
    row("prog_info",
        {{"manufacturer", manufacturer}, {"programme", programme}, {"key", key}, {"value", value}});
}

void SceneTest::RoofForAll(long type, long low, double l1, double l2, double l3, double l4,
                           double a, double b, double c, double d) {
    platform::ScriptedRoof roof;
    // Marks the roof as hit and copies the four lengths and four values into the hook's arrays.
    roof.hit = true;
    roof.type = type;
    roof.low = low;
    const double lengths[4] = {l1, l2, l3, l4};
    const double values[4] = {a, b, c, d};
    std::copy(lengths, lengths + 4, roof.l);
    std::copy(values, values + 4, roof.values);
    platform::TestHooks::Get().scriptedRoofAll = roof;
}

// A default-constructed ScriptedRoof replaces any roof set before.
void SceneTest::NoRoof() { platform::TestHooks::Get().scriptedRoofAll = platform::ScriptedRoof(); }

} // namespace fixture
