// A small scene for the plug-in's tests: a controller with the plug-in's factory installed (so
// library children are made through CreateInstanceLO), an empty catalogue and clean hooks, and a
// few one-line helpers for objects and catalogue rows.
#pragma once

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plugintest {

class PluginScene : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A top-level object of a library class made through the factory, of the manufacturer
    // "brakvel", with its size and position.
    CPO_ZR* AddLibraryObject(long classId, double dx, double dy, double dz, double x = 0.0,
                             double y = 0.0, double z = 0.0);
    // A top-level generic platform object (a planning object when flagged).
    CPO_ZR* AddGenericObject(long classId, bool planningObject, double dx, double dy, double dz,
                             double x = 0.0, double y = 0.0, double z = 0.0);
    // A generic child at (main, index) under parent, carrying key (when not 0).
    CPO_ZR* AddChild(CPO_ZR* parent, long main, long index, long classId, long key = 0);

    // Catalogue rows; call FinishCatalogue() after the last one.
    void Ctp(const std::string& key, const std::string& sel1, const std::string& sel2,
             const std::string& value);
    void ApList(const std::string& programme, const std::string& article, long entry,
                const std::vector<std::string>& values);
    void ProgTable(const std::string& programme, const std::string& article, long col,
                   const std::string& value);
    // Finish n of programme held in string variable index (programme-properties table).
    void DefineFinish(const std::string& programme, long n, long index);
    // An article rule of the programme table: the listed columns, others empty.
    void ArticleRule(const std::string& programme,
                     const std::vector<std::pair<std::string, std::string>>& columns);
    void FinishCatalogue();

    CZrMc mc;

private:
    long m_finishRows = 0;
};

} // namespace plugintest
