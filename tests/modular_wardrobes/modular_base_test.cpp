// The pre-run of the modular wardrobes: alternative interior finish, row-placement kind of the
// modular programmes, front division of sliding-door fronts by type group.
#include "plugin_support.h"
#include "recorded_calls.h"

#include "modular_wardrobes/BrakvelModularKeys.h"
#include "plugin/BrakvelFinishNumbers.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

namespace {

constexpr long kModular = 8300109;
constexpr long kSliding = 8300123;

class ModularBase : public plugintest::PluginSceneTest {
protected:
    CPO_ZR* Wardrobe(const std::string& programme, long classId = kModular) {
        CPO_ZR* w = scene.add(classId).dim(1000, 600, 2200);
        Programme(w, programme);
        return w;
    }
};

TEST_F(ModularBase, RowKindOnlyForTheModularProgrammes) {
    struct Case {
        const char* programme;
        bool setDefault;
        const char* defaultKind;
        const char* expected; // "<none>": 10901 not written
    } cases[] = {
        {"VQ10", false, "", "DT"},       // no default given: "DT"
        {"EW20", true, "DTX", "DTX"},    // the default given
        {"VQ50", true, "", "<none>"},    // an empty default writes nothing
        {"VQ30", true, "DTX", "<none>"}, // outside the group
        {"vq10", false, "", "<none>"},   // compared with the whole text as stored
    };
    for (const auto& c : cases) {
        CPO_ZR* w = Wardrobe(c.programme);
        if (c.setDefault)
            w->AddString(VAR_ZR_GA_TYP_VORGABE_S, c.defaultKind, true);
        w->Run();
        EXPECT_EQ(w->GetStringLocal(VAR_ZR_GA_TYP_S, "<none>"), c.expected) << c.programme;
    }
}

TEST_F(ModularBase, AlternativeInteriorFinishReplacesTheFinishItself) {
    scene.defineFinish("VQ10", VI_KORPUS_INNEN);
    scene.ctp(CTP_BRAKVEL_AUSF_KOR_INNEN_ALTERNATIV_S, "proginfo", "weiss", "weiss_matt");
    CPO_ZR* w = Wardrobe("VQ10");
    w->AddString(VI_KORPUS_INNEN, "weiss", true);
    w->Run();
    EXPECT_EQ(w->GetStringLocal(VI_KORPUS_INNEN, ""), "weiss_matt");

    CPO_ZR* other = Wardrobe("VQ10");
    other->AddString(VI_KORPUS_INNEN, "eiche", true); // no alternative for it
    other->Run();
    EXPECT_EQ(other->GetStringLocal(VI_KORPUS_INNEN, ""), "eiche");

    // An undefined interior finish has no variable to write to.
    scene.ctp(CTP_BRAKVEL_AUSF_KOR_INNEN_ALTERNATIV_S, "proginfo", "", "weiss_matt");
    CPO_ZR* undefined = Wardrobe("RX10");
    undefined->Run();
    EXPECT_FALSE(undefined->HasString(0));
}

TEST_F(ModularBase, SlidingFrontDivisionByTypeGroupOnlyWhenTheSwitchIsJA) {
    scene.row("ap_value", {{"manufacturer", "brakvel"},
                           {"programme", "VQ20"},
                           {"article", "0"},
                           {"entry", FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S},
                           {"col", "5"},
                           {"value", "2-3"}});
    scene.row("ap_value", {{"manufacturer", "brakvel"},
                           {"programme", "VQ20"},
                           {"article", "66"},
                           {"entry", FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S},
                           {"col", "5"},
                           {"value", "3-3"}});
    scene.ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_STS_FRONT_S, "VQ20", "proginfo", "JA");

    CPO_ZR* zero = Wardrobe("VQ20", kSliding); // type group 0 is looked up as "0"
    zero->Run();
    EXPECT_EQ(zero->F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "<none>"), "2-3");

    CPO_ZR* grouped = Wardrobe("VQ20", kSliding);
    grouped->AddLong(VAR_ZR_TYPGRUPPE_L, 66, true);
    grouped->Run();
    EXPECT_EQ(grouped->F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "<none>"), "3-3");

    // No AP value: the feature keeps what it had.
    CPO_ZR* none = Wardrobe("VQ20", kSliding);
    none->AddLong(VAR_ZR_TYPGRUPPE_L, 77, true);
    none->F_SS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "old");
    none->Run();
    EXPECT_EQ(none->F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "<none>"), "old");

    // "ja" is not "JA": no lookup.
    scene.ctp(CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_STS_FRONT_S, "VQ20", "proginfo", "ja");
    CPO_ZR* lower = Wardrobe("VQ20", kSliding);
    lower->Run();
    EXPECT_EQ(lower->F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "<none>"), "<none>");
}

TEST_F(ModularBase, AFailureIsCaughtUnderItsOwnNameAndSkipsTheRest) {
    platform::ThrowSpec failure;
    failure.when = platform::ThrowSpec::When::Nth;
    // The base recompute asks the parameter table first; let the first own lookup fail (the
    // wardrobe's own steps ask more after it).
    CPO_ZR* probe = Wardrobe("VQ10");
    platform::TestHooks::Get().callLog = true;
    probe->Run();
    const auto lookups = recorded::Of<recorded::CtpLookup>();
    long firstOwn = 0;
    while (firstOwn < static_cast<long>(lookups.size()) &&
           lookups[static_cast<size_t>(firstOwn)].Key() != CTP_BRAKVEL_AUSF_KOR_INNEN_ALTERNATIV_S)
        ++firstOwn;
    ASSERT_LT(firstOwn, static_cast<long>(lookups.size()));
    failure.n = firstOwn + 1;
    platform::TestHooks::Get().ThrowOn("CZrInfoCenter::CtpTableGetInfoValue", failure);
    CPO_ZR* w = Wardrobe("VQ10");
    w->Run();
    EXPECT_EQ(w->GetStringLocal(VAR_ZR_GA_TYP_S, "<none>"), "<none>");
    const auto& trace = platform::GetSinks().trace;
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().func, "C_BRAKVEL_MSCHRANK_MASTERPO::Run");
    EXPECT_EQ(trace.back().text.rfind("CATCH: [injected failure]", 0), 0u);
}

} // namespace
