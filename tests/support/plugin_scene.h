// A small scene for the plug-in's tests: the controller registered, the plug-in's factory
// installed, an empty catalogue, clean hooks and sinks. Objects of the library come from the
// factory; catalogue rows go in one line each.
//
//   class MyTest : public plugintest::PluginScene {};
//   TEST_F(MyTest, X) {
//       CPO_ZR* piece = Add(CLASSID_BRAKVEL_START_PO);
//       Programme(piece, "VQ10");
//       Finish("VQ10", 500);                 // finish 500 held in string variable 500
//       Ctp("CTP_...", "proginfo", "VQ10", "OFF");
//       piece->Run();
//   }
#pragma once

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CZrMc.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace plugintest {

class PluginScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A top-level object: a library class through the factory, any other class a generic
    // planning object. Owned by the controller.
    CPO_ZR* Add(long classId);
    // A child at (main, index): a library class through the factory, any other a generic object.
    CPO_ZR* Child(CPO_ZR* parent, long main, long index, long classId);
    // Sets the manufacturer "brakvel" and the programme code on an object.
    static void Programme(CPO_ZR* obj, const std::string& programme);

    // One row of a catalogue table (column name -> text).
    static void Row(const std::string& table, const platform::Row& row);
    // Finish n of a programme, held in string variable index (default n); a value and the
    // default flag make it a value row of the properties table.
    void Finish(const std::string& programme, long n, long index = -1);
    void FinishValue(const std::string& programme, long n, const std::string& value, bool isDefault,
                     long index = -1);
    static void Ctp(const std::string& key, const std::string& sel1, const std::string& sel2,
                    const std::string& value);
    static void ProgInfo(const std::string& programme, const std::string& key,
                         const std::string& value);

    CZrMc mc;

private:
    void PropertiesRow(const std::string& programme, long n, long index, const std::string& value,
                       const std::string& flag);
    std::map<std::string, long> m_propertyRows; // rows per properties table
};

} // namespace plugintest
