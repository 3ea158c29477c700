// A small scene and catalogue in a few lines, for every test folder.
//
//   fixture::Scene scene;                       // platform reset, controller registered
//   scene.loadCatalog("CREATE TABLE ctp(...); INSERT INTO ctp VALUES (...);");
//   scene.defineFinish("VQ10", 546);            // finish 546 held in string variable 546
//   scene.ctp("CTP_...", "proginfo", "VQ10", "OFF");  // or one row of any table: scene.row(...)
//   CPO_ZR* row = scene.add(8300130).dim(1000, 600, 2200).str(VAR_ZR_PROGRAMM_S, "VQ10");
//   CPO_ZR* part = scene.child(row, 10, 0, CLASSID_ZR_BG_AUFRUF).str(VAR_ZR_BG_S, "KORPUS");
//   scene.recompute(row);                       // the host's recompute, children included
//
// Objects of a class the installed factory knows are made by it; any other class gives a generic
// platform object (a planning object at top level, a component below).
#pragma once

#include "HostScene.h"
#include "RunLoop.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CZrMcHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace fixture {

// Sets an object's values in one chain; converts to the object.
class ObjectBuilder {
public:
    explicit ObjectBuilder(CPO_ZR* obj) : m_obj(obj) {}
    ObjectBuilder& dim(double x, double y, double z);
    ObjectBuilder& pos(double x, double y, double z);
    ObjectBuilder& rotz(double degrees);
    ObjectBuilder& lng(long index, long value);
    ObjectBuilder& dbl(long index, double value);
    ObjectBuilder& str(long index, const std::string& value);
    ObjectBuilder& feature(const std::string& name, const std::string& value);
    ObjectBuilder& feature(const std::string& name, const char* value);
    ObjectBuilder& feature(const std::string& name, double value);
    ObjectBuilder& feature(const std::string& name, long value);
    ObjectBuilder& key(long k);
    ObjectBuilder& guid(const std::string& g);
    CPO_ZR* get() const { return m_obj; }
    operator CPO_ZR*() const { return m_obj; }
    CPO_ZR* operator->() const { return m_obj; }

private:
    CPO_ZR* m_obj;
};

// When the host's recompute joins the controller. From the start, every HSRun an object asks for
// reaches the host, as in the host's own scene. On the first recompute(), an object's own Run()
// stays alone (its HSRun calls are only recorded) until the test recomputes through the host.
enum class HostRecompute { FromStart, OnFirstRecompute };

class Scene {
public:
    explicit Scene(HostRecompute install = HostRecompute::FromStart);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    CZrMcHost& mc() { return m_scene->Mc(); }
    host::HostScene& hostScene() { return *m_scene; }
    // The host's run loop (installed now when it waits for the first recompute).
    host::RunLoop& loop();

    // Makes create/del the controller's factory (the plug-in's CreateInstanceLO and
    // DeleteInstanceLO, or a test's own).
    void useFactory(platform::CreateInstanceFn create, platform::DeleteInstanceFn del);

    // A top-level object; name, when given, is its handle for FindByRef.
    ObjectBuilder add(long classId, const std::string& name = "");
    // A generic object with the planning flag as given.
    ObjectBuilder addGeneric(long classId, bool planningObject);
    // A child at (main, index) under parent.
    ObjectBuilder child(CPO_ZR* parent, long main, long index, long classId);

    // The catalogue from SQL text (replaces what was loaded).
    void loadCatalog(const std::string& sql);
    // Declares finish n of a programme in its properties table (P + "-progproperties"), held in
    // string variable index (default n).
    void defineFinish(const std::string& programme, long n, long index = -1,
                      const std::string& manufacturer = "brakvel");
    // A value of finish n with its family (and whether it is the default).
    void defineFinishValue(const std::string& programme, long n, const std::string& value,
                           const std::string& family, bool isDefault = false, long index = -1,
                           const std::string& manufacturer = "brakvel");

    // One catalogue row (column name -> text), added to what is loaded.
    void row(const std::string& table, const platform::Row& row);
    // A per-object parameter: (key, sel1, sel2) -> value.
    void ctp(const std::string& key, const std::string& sel1, const std::string& sel2,
             const std::string& value);
    // A programme setting of the manufacturer.
    void progInfo(const std::string& programme, const std::string& key, const std::string& value,
                  const std::string& manufacturer = "brakvel");

    // The host's recompute of one object (children included); a pass over the scene.
    void recompute(CPO_ZR* obj) { loop().Recompute(obj); }
    void pass(long n = 1) { loop().Passes(n); }

private:
    std::unique_ptr<host::HostScene> m_scene;
    std::unique_ptr<host::RunLoop> m_loop;
};

// A GoogleTest fixture holding a Scene.
class SceneTest : public ::testing::Test {
protected:
    explicit SceneTest(HostRecompute install = HostRecompute::FromStart) : scene(install) {}

    // A roof that meets every object's roof test: its type, low-point bits (1, 2, 4, 8), the
    // lengths l1..l4 and the four roof values.
    static void RoofForAll(long type, long low, double l1 = 0, double l2 = 0, double l3 = 0,
                           double l4 = 0, double a = 0, double b = 0, double c = 0, double d = 0);
    // No roof meets any object.
    static void NoRoof();

    Scene scene;
};

} // namespace fixture
