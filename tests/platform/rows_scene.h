// A small scene for the room, roof, range-in and row-placement tests: a controller, planning
// objects by class id with sizes and placement, an empty catalogue, clean hooks.
#pragma once

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rows_test {

class RowScene : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetAll();
        platform::GetCatalog().Clear();
        _SetZrMc(&mc);
    }
    void TearDown() override {
        mc.Clear();
        _SetZrMc(nullptr);
        platform::GetCatalog().Clear();
        platform::ResetAll();
    }

    // A top-level planning object of the manufacturer "brakvel".
    CPO_ZR* Place(long classId, double dx, double dy, double dz, double x = 0, double y = 0,
                  double rotZ = 0) {
        CPO_ZR* o = CZrMc::CreateGenericObject(classId, true);
        o->SetDim(dx, dy, dz);
        o->SetPos(x, y, 0);
        o->SetRotZ(rotZ);
        o->AddString(VAR_ZR_HERSTELLER_S, "brakvel", true);
        mc.AddTopLevel(o);
        return o;
    }

    // A child planning object under parent.
    CPO_ZR* PlaceChild(CPO_ZR* parent, long main, double dx, double dy, double dz) {
        CPO_ZR* o = CZrMc::CreateGenericObject(30012, true);
        o->SetDim(dx, dy, dz);
        parent->AddLO(o, main, 0);
        return o;
    }

    static void ExpectPoint(const CZrPoint& p, double x, double y, double z) {
        EXPECT_NEAR(p.x(), x, 1e-6);
        EXPECT_NEAR(p.y(), y, 1e-6);
        EXPECT_NEAR(p.z(), z, 1e-6);
    }
    static void ExpectSamePoint(const CZrPoint& a, const CZrPoint& b) {
        ExpectPoint(a, b.x(), b.y(), b.z());
    }

    CZrMcHost mc;
};

// Unit direction of a z rotation in degrees.
inline double Cos(double deg) { return std::cos(deg * M_PI / 180.0); }
inline double Sin(double deg) { return std::sin(deg * M_PI / 180.0); }

} // namespace rows_test
