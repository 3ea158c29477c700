// Module division: module children made through the factory from the AP lists, their records,
// the drawer-front code and suffix, the shortening places and the wardrobe's limits.
#include "plugin_support.h"

#include "BrakvelUtil.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"

#include "PikrelTrace/Sinks.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests for the module division of a hinged-door wardrobe. Each test adds AP-table rows and CTP
// values for the fixture's wardrobe, calls AufTeilungsModul through Divide, and then reads the
// module children by their slot, the records on them and the values written back to the wardrobe.
// Division can be run again: a second call finds the same children, and some values it writes only
// reach the modules at the following call, so the tests that check them call Divide more than
// once.
constexpr char PROG[] = "VQ10";
constexpr char ARTICLE[] = "FS200";

// The constructor adds the wardrobe that every test divides, 1200 wide and of programme PROG and
// article ARTICLE, so each ApList row and each Module lookup refers to it.
class ModuleDivision : public plugintest::PluginSceneTest {
protected:
    ModuleDivision() {
        wardrobe = scene.add(CLASSID_BRAKVEL_GA_SCHRA_PO)
                       .dim(1200, 600, 2200)
                       .str(VAR_ZR_PROGRAMM_S, PROG)
                       .str(VAR_ZR_ARTIKELNR_S, ARTICLE);
    }

    // One AP-table list of the wardrobe's article, in the order given.
    void ApList(long entry, const std::vector<std::string>& values) {
        // seq is pre-incremented, so rows are numbered 1, 2, … in the order given; {"600", "500"}
        // gives seq 1 to 600 and seq 2 to 500, which the tests find as module 1 and module 2.
        long seq = 0;
        for (const std::string& v : values)
            scene.row("ap_list", {{"manufacturer", brakvel},
                                  {"programme", PROG},
                                  {"article", ARTICLE},
                                  {"entry", std::to_string(entry)},
                                  {"seq", std::to_string(++seq)},
                                  {"value", v}});
    }

    // Two modules 600 and 500 wide, with a middle side of 19.
    void TwoModules() {
        // The 19 mm middle side is what places module 2 at x 619, that is 600 plus 19.
        scene.ctp(CTP_ZR_MITTELSEITE_DICKE_D, "", "", "19");
        ApList(AP_ZR_MODUL_BREITEN, {"600", "500"});
    }

    CPO_ZR* Module(long i) const {
        // The index is the 1-based module number. The result is null when no child is born in that
        // slot, as in the test whose slot the controller does not give.
        const ChildSlot slot = AUFRUF_MODUL.WithIndex(i);
        return wardrobe->CheckIfChildIsBorn(slot.main, slot.index);
    }

    bool Divide() { return GetBrakvelUtil()->AufTeilungsModul(wardrobe); }

    // A shortening place below module, its first corner at x in the module.
    CPO_ZR* ShorteningPlace(CPO_ZR* module, long index, double x) {
        // The places sit in slot 500 under the module. The shortening test later deletes the one
        // at (500, 1), so each index must be used only once per module.
        return scene.child(module, 500, index, CLASSID_ZR_BG_AUFRUF)
            .key(KEY_BRAKVEL_KUERZUNGSSTELLE)
            .dim(10, 10, 10)
            .pos(x, 0, 0);
    }

    // Set in the constructor, so it is non-null in every test.
    CPO_ZR* wardrobe = nullptr;
};

TEST_F(ModuleDivision, ModulesSitSideBySideWithTheirRecords) {
    TwoModules();
    ApList(AP_ZR_MODUL_ANSCHLAG, {"L", "D"});
    ApList(AP_ZR_MODUL_FRONT_TYP, {"T1", ""});
    ApList(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, {"1", "3"});
    // With no shortening places, this standard width comes back unchanged as DX_MIN, 1200.
    wardrobe->AddDouble(VAR_ZR_DX_STANDARD_D, 1200, true);

    EXPECT_TRUE(Divide());

    EXPECT_EQ(wardrobe->GetLongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0), 2);
    EXPECT_DOUBLE_EQ(wardrobe->GetDoubleLocal(VAR_ZR_DX_MIN_D, 0), 1200);
    EXPECT_FALSE(wardrobe->HasDouble(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D));
    // Module 2 starts after module 1 and the middle side: 600 + 19 = 619.
    const double xs[] = {0, 619};
    const double widths[] = {600, 500};
    const long locks[] = {1, 3};
    for (long i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        CPO_ZR* m = Module(i);
        ASSERT_NE(m, nullptr);
        // Made as the library's own carcass module through the factory.
        EXPECT_EQ(m->GetClassId(), CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
        EXPECT_EQ(m->GetTypeText(), "C_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK");
        EXPECT_DOUBLE_EQ(m->GetPosX(), xs[i - 1]);
        EXPECT_DOUBLE_EQ(m->GetDimX(), widths[i - 1]);
        EXPECT_DOUBLE_EQ(m->GetDimY(), 600);
        EXPECT_DOUBLE_EQ(m->GetDimZ(), 2200);
        EXPECT_EQ(m->GetLongLocal(VAR_BRAKVEL_MODUL_INDEX_L, 0), i);
        EXPECT_EQ(m->GetLongLocal(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, -1), locks[i - 1]);
        EXPECT_DOUBLE_EQ(m->GetDoubleLocal(VAR_BRAKVEL_MODUL_BREITE_D, 0), widths[i - 1]);
        EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D));
        EXPECT_FALSE(m->HasDouble(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D));
    }
    EXPECT_EQ(Module(1)->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), "L");
    EXPECT_EQ(Module(2)->GetStringLocal(VAR_ZR_ANSCHLAG_S, ""), "D");
    EXPECT_EQ(Module(1)->GetStringLocal(VAR_BRAKVEL_MODUL_FRONT_TYP_S, ""), "T1");
    // An empty entry writes nothing.
    EXPECT_FALSE(Module(2)->HasString(VAR_BRAKVEL_MODUL_FRONT_TYP_S));

    const auto& journal = platform::GetSinks().journal;
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front().text, "Hallo_Welt");
    EXPECT_EQ(journal.front().func, "BrakvelUtil::AufTeilungsModul");

    // A recompute finds the same modules again.
    CPO_ZR* first = Module(1);
    EXPECT_TRUE(Divide());
    EXPECT_EQ(Module(1), first);
    // Only two children after the second division: the existing slots are reused and no modules
    // are added.
    EXPECT_EQ(wardrobe->GetChildren().size(), 2u);
}

TEST_F(ModuleDivision, DrawerFrontCodeAndSuffix) {
    struct Case {
        const char* value;
        const char* alternative; // catalogue replacement, "" for none
        const char* code;        // module 8300711, nullptr: not written
        const char* suffix;      // wardrobe 8300812 afterwards
    };
    // "2S_ko" splits at the underscore into code 2S and suffix ko. "3S_" gives an empty suffix.
    // "0Z" has no underscore and keeps the earlier suffix. "1S" is replaced by its catalogue
    // alternative "4S_ab". An empty value writes no code.
    const Case cases[] = {
        {"2S_ko", "", "2S", "ko"},   {"0Z", "", "0Z", "before"},  {"3S_", "", "3S", ""},
        {"1S", "4S_ab", "4S", "ab"}, {"", "", nullptr, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The wardrobe and its module persist across cases, so the suffix is reset and the
        // module's code removed before each division.
        platform::GetCatalog().Clear();
        ApList(AP_ZR_MODUL_BREITEN, {"600"});
        ApList(AP_ZR_MODUL_ANZAHL_FRONT_SK, {c.value});
        if (*c.alternative)
            scene.ctp(CTP_BRAKVEL_ANZAHL_FRONT_SK_ALTERNATIV_S, PROG, c.value, c.alternative);
        wardrobe->AddString(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, "before", true);
        if (CPO_ZR* m = Module(1))
            m->DelString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S);

        ASSERT_TRUE(Divide());
        CPO_ZR* m = Module(1);
        ASSERT_NE(m, nullptr);
        if (c.code)
            EXPECT_EQ(m->GetStringLocal(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, "-"), c.code);
        else
            EXPECT_FALSE(m->HasString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S));
        EXPECT_EQ(wardrobe->GetStringLocal(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, "-"), c.suffix);
    }
}

TEST_F(ModuleDivision, ShorteListsLeaveTheMissingModulesAlone) {
    TwoModules();
    ApList(AP_ZR_MODUL_ANSCHLAG, {"R"});
    ApList(AP_ZR_MODUL_ANZAHL_FRONT_SK, {"2S_ko"});
    ApList(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, {"3"});

    ASSERT_TRUE(Divide());
    ASSERT_NE(Module(2), nullptr);
    EXPECT_EQ(Module(1)->GetLongLocal(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, -1), 3);
    // No lock entry for the second module: no lock.
    EXPECT_EQ(Module(2)->GetLongLocal(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, -1), 0);
    EXPECT_FALSE(Module(2)->HasString(VAR_ZR_ANSCHLAG_S));
    EXPECT_FALSE(Module(2)->HasString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S));
    // The suffix comes from module 1's "2S_ko"; the missing second entry does not clear it.
    EXPECT_EQ(wardrobe->GetStringLocal(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, ""), "ko");
}

TEST_F(ModuleDivision, AModuleTheControllerDoesNotGiveKeepsItsRoom) {
    TwoModules();
    const ChildSlot first = AUFRUF_MODUL.WithIndex(1);
    // The hook makes the controller give no child in module 1's slot.
    platform::TestHooks::Get().nullSlots.insert({wardrobe, first.main, first.index});

    EXPECT_TRUE(Divide());
    EXPECT_EQ(Module(1), nullptr);
    ASSERT_NE(Module(2), nullptr);
    // Module 2 keeps x 619, as if module 1 were there, and the count still reads 2.
    EXPECT_DOUBLE_EQ(Module(2)->GetPosX(), 619);
    EXPECT_EQ(Module(2)->GetLongLocal(VAR_BRAKVEL_MODUL_INDEX_L, 0), 2);
    EXPECT_EQ(wardrobe->GetLongLocal(VAR_BRAKVEL_MODUL_ANZAHL_L, 0), 2);
}

TEST_F(ModuleDivision, ShorteningPlacesWidenTheirModuleOnEitherSide) {
    ApList(AP_ZR_MODUL_BREITEN, {"600", "500"});
    ASSERT_TRUE(Divide());
    // One place near the first module's start, one far from it; the second module has one
    // exactly 50 mm from its start, which belongs to the right side.
    ShorteningPlace(Module(1), 1, 30);
    ShorteningPlace(Module(1), 2, 400);
    ShorteningPlace(Module(2), 1, 50);
    wardrobe->AddDouble(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, 20, true);
    wardrobe->AddDouble(VAR_ZR_DX_KUERZUNG_D, 60, true); // keeps 20 per place for three places

    // m1 has a place at 30 on its left and one at 400 on its right, each worth 20: 600 + 40 = 640.
    // m2's place at 50 counts on the right: 500 + 20 = 520, starting at 640 because no middle side
    // is set here.
    ASSERT_TRUE(Divide());
    CPO_ZR* m1 = Module(1);
    CPO_ZR* m2 = Module(2);
    EXPECT_DOUBLE_EQ(m1->GetDoubleLocal(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D, 0), 20);
    EXPECT_DOUBLE_EQ(m1->GetDoubleLocal(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D, 0), 20);
    EXPECT_DOUBLE_EQ(m1->GetDimX(), 640);
    EXPECT_FALSE(m2->HasDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D));
    EXPECT_DOUBLE_EQ(m2->GetDoubleLocal(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D, 0), 20);
    EXPECT_DOUBLE_EQ(m2->GetDimX(), 520);
    EXPECT_DOUBLE_EQ(m2->GetPosX(), 640);
    // The module's record is renewed on every division: a place that is gone leaves no side.
    m1->DeleteChild(m1->CheckIfChildIsBorn(500, 1));
    ASSERT_TRUE(Divide());
    EXPECT_FALSE(m1->HasDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D));
    // With the left place gone, m1 is 600 + 20 = 620.
    EXPECT_DOUBLE_EQ(m1->GetDimX(), 620);
}

TEST_F(ModuleDivision, TheShorteningPerPlaceReachesTheModulesAtTheNextDivision) {
    ApList(AP_ZR_MODUL_BREITEN, {"600"});
    scene.ctp(CTP_BRAKVEL_MSCHRANK_TUER_BKUERZUNG_DX_MAX_D, "", "", "100");
    wardrobe->AddDouble(VAR_ZR_DX_STANDARD_D, 2000, true);
    wardrobe->AddDouble(VAR_ZR_DX_KUERZUNG_D, 60, true);
    ASSERT_TRUE(Divide());
    for (long i = 1; i <= 3; ++i)
        ShorteningPlace(Module(1), i, 100.0 * i);

    ASSERT_TRUE(Divide());
    // 1700 equals 2000 less 100 for each of the three places, and 60 shared over three places
    // gives 20 per place.
    EXPECT_DOUBLE_EQ(wardrobe->GetDoubleLocal(VAR_ZR_DX_MIN_D, 0), 1700);
    EXPECT_DOUBLE_EQ(wardrobe->GetDoubleLocal(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, 0), 20);
    // This division still used the shortening per place of the one before (none).
    EXPECT_DOUBLE_EQ(Module(1)->GetDimX(), 600);
    ASSERT_TRUE(Divide());
    // Three places at 20 each give 600 + 60 = 660.
    EXPECT_DOUBLE_EQ(Module(1)->GetDimX(), 660);
}

TEST_F(ModuleDivision, NoWardrobeOrAFailureReturnsFalse) {
    // A null wardrobe returns false.
    EXPECT_FALSE(GetBrakvelUtil()->AufTeilungsModul(nullptr));

    // The CTP lookup now throws. The division catches the exception, records one catch under its
    // own name, returns false and writes no module count.
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue");
    EXPECT_FALSE(Divide());
    const auto& catches = platform::GetSinks().catches;
    ASSERT_EQ(catches.size(), 1u);
    EXPECT_EQ(catches[0].func, "BrakvelUtil::AufTeilungsModul");
    EXPECT_FALSE(wardrobe->HasLong(VAR_BRAKVEL_MODUL_ANZAHL_L));
}

} // namespace
