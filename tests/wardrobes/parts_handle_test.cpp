// The handle: whether the chosen handle is built into its assembly name, the assembly, and the
// height and default height position of the handle part built below it.
#include "parts_scene.h"

#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

namespace wardrobetest {
namespace {

class Handle : public PartsScene {
protected:
    // A wardrobe of construction type ct whose handle choice (538) is handle; the handle is
    // built by the host with the assembly "_griff", below a front call or a carcass module.
    CPO_ZR* Prepared(const std::string& ct, const std::string& handle,
                     const std::string& moduleDrawerFronts = "<none>") {
        po = Owner("MEVR");
        po->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        po->AddLong(VAR_ZR_TYPGRUPPE_L, 66);
        scene.defineFinish("MEVR", VI_GRIFF, 538);
        po->AddString(538, handle, true);
        CPO_ZR* above = Platform(po, 10, 0);
        if (moduleDrawerFronts != "<none>") {
            above = Platform(above, 33, 1, CLASSID_ZR_BG_AUFRUF);
            above->AddKey(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
            above->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, moduleDrawerFronts, true);
        }
        CPO_ZR* h = Part(above, CLASSID_BRAKVEL_CL_GRIFF);
        h->SetDim(20, 30, 300);
        h->AddString(VAR_ZR_TEIL_BG_S, "_griff", true);
        scene.ctp(CTP_BRAKVEL_ECKSCHRANK_GRIFF_SUFFIX_S, "66", "G7", "_eck");
        return h;
    }

    CPO_ZR* po = nullptr;
};

TEST_F(Handle, ANewHandleCarriesItsClass) {
    CPO_ZR* raw = scene.mc().CreateLibraryObject(CLASSID_BRAKVEL_CL_GRIFF);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->GetTypeText(), "C_BRAKVEL_CL_GRIFF");
    EXPECT_TRUE(raw->IfIsKey(CLASSID_BRAKVEL_CL_GRIFF));
    platform::DestroyObject(raw);
}

TEST_F(Handle, AFunctionWardrobesHandleIsBuiltIntoTheAssembly) {
    CPO_ZR* h = Prepared("ct_schra_ga_2dt", "G7");
    FinishCatalogue();
    h->Run();
    CPO_ZR* call = At(h, AUFRUF_BG_GRIFF);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetStringLocal(VAR_ZR_BG_S, ""), "_griffG7_eck");
    EXPECT_EQ(call->GetDimZ(), 300);
    EXPECT_TRUE(h->IfIsKey(538));
    EXPECT_TRUE(h->ChildRunRequested());
}

// The drawer-front code: a function wardrobe's, a module's over it, a cabinet form's over both.
struct BuiltInCase {
    const char* name;
    std::string ct;
    std::string module; // the module's drawer-front code; "<none>" without a module
    std::string cft;
    std::string handle;
    bool builtIn;
};

void PrintTo(const BuiltInCase& c, std::ostream* os) { *os << c.name; }

class HandleBuiltIn : public Handle, public ::testing::WithParamInterface<BuiltInCase> {};

TEST_P(HandleBuiltIn, FollowsTheDrawerFrontCode) {
    const BuiltInCase& c = GetParam();
    CPO_ZR* h = Prepared(c.ct, c.handle, c.module);
    po->F_SS(ZR_CFT, c.cft);
    FinishCatalogue();
    h->Run();
    EXPECT_EQ(Assembly(h, AUFRUF_BG_GRIFF), c.builtIn ? "_griff" + c.handle + "_eck" : "_griff");
    EXPECT_EQ(h->IfIsKey(538), c.builtIn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandleBuiltIn,
    ::testing::Values(BuiltInCase{"OneDoor", "ct_schra_ga_1dt", "<none>", "", "G7", true},
                      BuiltInCase{"FoldingDoor", "ct_schra_ga_ft", "<none>", "", "G7", true},
                      BuiltInCase{"OtherType", "ct_schra_dt", "<none>", "", "G7", false},
                      BuiltInCase{"ModuleWithDrawerFront", "ct_schra_ga_2dt", "2Z", "", "G7",
                                  false},
                      BuiltInCase{"ModuleWithoutOne", "ct_schra_dt", "0Z", "", "G7", true},
                      BuiltInCase{"ModuleWithoutCode", "ct_schra_ga_2dt", "", "", "G7", false},
                      BuiltInCase{"CabinetForm2", "ct_schra_dt", "2Z", "2", "G7", true},
                      BuiltInCase{"CabinetForm6", "ct_schra_dt", "<none>", "6", "G7", true},
                      BuiltInCase{"CabinetForm2BS", "ct_schra_dt", "<none>", "2_BS", "G7", true},
                      BuiltInCase{"OtherCabinetForm", "ct_schra_dt", "<none>", "3", "G7", false},
                      BuiltInCase{"NoHandleChosen", "ct_schra_ga_2dt", "<none>", "1", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The nearest and the farther module: the farther one's code is the last in the search list.
TEST_F(Handle, TheLastModuleOfTheSearchListDecides) {
    CPO_ZR* h = Prepared("ct_schra_dt", "G7", "0Z");
    CPO_ZR* inner = Platform(h->GetParentLO(), 5, 0);
    inner->AddKey(CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK);
    inner->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, "2Z", true);
    CPO_ZR* deeper = Part(inner, CLASSID_BRAKVEL_CL_GRIFF);
    deeper->AddString(VAR_ZR_TEIL_BG_S, "_griff", true);
    FinishCatalogue();
    deeper->Run();
    EXPECT_EQ(Assembly(deeper, AUFRUF_BG_GRIFF), "_griffG7_eck");
}

// The handle part the host builds below the handle gives its height; the last one decides.
TEST_F(Handle, TheBuiltPartsGiveTheHeightFeatures) {
    CPO_ZR* h = Prepared("ct_schra_ga_2dt", "G7");
    scene.ctp(CTP_BRAKVEL_GRIFF_DEFAULT_POSZ_D, "proginfo", "_griffG7_eck", "1050");
    FinishCatalogue();
    h->Run();
    // Nothing built below it yet.
    EXPECT_FALSE(h->HasLocalFeature(FN_BRAKVEL_GRIFF_DZ_D));
    EXPECT_FALSE(h->HasLocalFeature(FN_BRAKVEL_GRIFF_POSZ_D));

    CPO_ZR* call = At(h, AUFRUF_BG_GRIFF);
    CPO_ZR* first = Platform(call, 1, 0, 7000);
    first->AddKey(KEY_ZR_BG_TEIL);
    first->SetDimZ(30);
    CPO_ZR* second = Platform(call, 2, 0, 7000);
    second->AddKey(KEY_ZR_BG_TEIL);
    second->SetDimZ(45);
    Platform(call, 3, 0, 7000)->SetDimZ(99); // not a built part
    h->Run();
    EXPECT_EQ(h->F_GD(FN_BRAKVEL_GRIFF_DZ_D, 0), 45);
    EXPECT_EQ(h->F_GD(FN_BRAKVEL_GRIFF_POSZ_D, 0), 1050);

    // A null entry last in every search list is passed over: the last part still decides.
    platform::TestHooks::Get().nullEntryAt = 2;
    platform::TestHooks::Get().nullEntryOnce = false;
    h->Run();
    EXPECT_EQ(h->F_GD(FN_BRAKVEL_GRIFF_DZ_D, 0), 45);
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

TEST_F(Handle, AMissingAssemblyEndsTheRecomputeBeforeTheFeatures) {
    CPO_ZR* h = Prepared("ct_schra_ga_2dt", "G7");
    h->F_SD(FN_BRAKVEL_GRIFF_DZ_D, 30);
    FinishCatalogue();
    NoChildAt(h, AUFRUF_BG_GRIFF);
    h->Run();
    EXPECT_FALSE(h->ChildRunRequested());
    EXPECT_EQ(h->F_GD(FN_BRAKVEL_GRIFF_DZ_D, 0), 30);
}

// A handle finish the programme does not define adds no key 0.
TEST_F(Handle, AnUndefinedHandleFinishAddsNoKey) {
    po = Owner("MEVR");
    po->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_ga_2dt");
    po->AddString(0, "G7", true);
    CPO_ZR* h = Part(Platform(po, 10, 0), CLASSID_BRAKVEL_CL_GRIFF);
    h->AddString(VAR_ZR_TEIL_BG_S, "_griff", true);
    FinishCatalogue();
    h->Run();
    EXPECT_FALSE(h->IfIsKey(0));
    EXPECT_TRUE(h->ChildRunRequested());
}

TEST_F(Handle, ALooseHandleBuildsWithoutAWardrobe) {
    CPO_ZR* h = Loose(CLASSID_BRAKVEL_CL_GRIFF, 20, 30, 300);
    h->AddString(VAR_ZR_TEIL_BG_S, "_griff", true);
    FinishCatalogue();
    EXPECT_NO_THROW(h->Run());
    EXPECT_EQ(Assembly(h, AUFRUF_BG_GRIFF), "_griff");
    EXPECT_TRUE(h->ChildRunRequested());
    EXPECT_TRUE(platform::GetSinks().catches.empty());
}

} // namespace
} // namespace wardrobetest
