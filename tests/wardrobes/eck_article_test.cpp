// The corner wardrobe's frame or cornice and cornice strip with their articles, its main
// assembly, the corner front finish, and the ERP article number: the general lookup and each
// recipe with the exact 19 lookup arguments, the fallback and the cut to three characters.
#include "eck_scene.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelCorniceCodes.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "recorded_calls.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

namespace wardrobetest {
namespace {

using Strings = std::vector<std::string>;
// Call-log name of the programme-table lookup whose recorded arguments the tests compare.
constexpr char kLookup[] = "CZRArtikelTools::GetArtikelNrFromProgTable";

// The 19 arguments of a lookup of the 1200 x 1200 x 2200 corner wardrobe of programme p.
Strings Lookup19(const std::string& var1, const std::string& var2, long tg,
                 const std::string& hinge, const std::string& p = "VQ10") {
    // Only Var1, Var2, the type group, the hinge and the programme vary; the marker and Var7 and
    // Var8 stay empty for the corner wardrobe.
    return {"BRAKVEL",     p,     "1200", "1200", "2200", "8300124", var1, var2, "", "", "",
            Zr2String(tg), hinge, "null", "",     "",     "",        "",   ""};
}

// Fixture: each test starts from a VQ10 corner wardrobe 1200 x 1200 x 2200 with construction type
// "ct_eck", own article "ECK1200" and carcass "weiss", and changes it before RunCorner.
class CornerArticle : public CornerScene {
protected:
    void SetUp() override {
        CornerScene::SetUp();
        Prepare("VQ10");
    }
    void Prepare(const std::string& programme) {
        Corner(1200, 1200, 2200, programme);
        corner->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_eck");
        corner->AddString(VAR_ZR_ARTIKELNR_S, "ECK1200", true);
        Finish(VI_KORPUS, "weiss");
    }
    // A range-table row of name covering the corner wardrobe's width and height.
    void Range(const std::string& name, const std::string& article) {
        // Both ranges span 0 to 5000, so the row matches the corner's width 1200 and height 2200.
        Range2(name, 0, 5000, 0, 5000, article);
    }
    // The range-table names looked up, in order.
    static Strings RangeNames() {
        // Checks that every range lookup went to the two-range table by width and height, and
        // keeps its name.
        Strings out;
        for (const auto& lookup : recorded::Of<recorded::RangeLookup>()) {
            EXPECT_EQ(lookup.Suffix(), "-zwei_bereichs_tabelle");
            EXPECT_EQ(lookup.A(), "1200"); // width
            EXPECT_EQ(lookup.B(), "2200"); // height
            out.push_back(lookup.Table());
        }
        return out;
    }
    // An article position as (text, quantity, kind; "-" when not written).
    Strings Position(const ChildSlot& slot) const {
        // "<no position>" when nothing sits at the slot; the kind shows "-" when its temporary
        // value is missing and the default -1 comes back.
        const CPO_ZR* pos = Child(slot);
        if (!pos)
            return {"<no position>"};
        const long kind = pos->GetLongLocalTemp(TMP_ZR_POS_ART_L, -1);
        return {PosText(pos), Zr2String(pos->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, -1)),
                kind < 0 ? "-" : Zr2String(kind)};
    }
    // True only for a pick box made on the corner itself for that variable.
    bool PickBoxFor(long var) const {
        for (const auto& box : recorded::Of<recorded::PickBoxMade>())
            if (box.Object() == corner->I(false) && box.Variable() == Zr2String(var))
                return true;
        return false;
    }
};

// Both an empty and an "ohne" frame type build nothing; the log is cleared each pass so Asked sees
// that run only, and the stale "old" finish is cleared.
TEST_F(CornerArticle, NoFrameChosenBuildsNoFrameAndClearsItsFinish) {
    for (const char* frame : {"", "ohne"}) {
        SCOPED_TRACE(frame);
        platform::TestHooks::Get().calls.clear();
        Finish(VI_PP_KRANZ_TYP, frame);
        corner->AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S, "old", true);
        Range("ohne", "PR0");
        RunCorner();
        EXPECT_FALSE(Asked(AUFRUF_BG_PP_KRANZ));
        EXPECT_FALSE(Asked(AUFRUF_POS_ECK_PP_KRANZ));
        EXPECT_EQ(Str(VAR_BRAKVEL_PP_KRANZ_AUSF_S), "");
    }
}

struct FrameCase {
    const char* name;
    const char* cft;         // feature ZR_CFT
    const char* frameFinish; // VI_PP_KRANZ_AUSF
    const char* altFrame;    // CTP_BRAKVEL_KRANZ_PP_ALTERNATIV_S for "pprahmen_dt_ecke_aus"
    const char* altArticle;  // CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S for PR1
    const char* lookedUp;    // range table asked for
    const char* assembly;    // built at (97, 0)
    const char* text;        // of (777783, 1)
    const char* ausf;        // 8300853
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

// CFT "2" turns the name into "pprahmen_dt_ecke_aus" (article PR2), "2_BS" keeps it, the
// alternative frame replaces that corner name, the alternative article maps PR1 and the finish to
// PR9, and "fkorpus" writes the carcass "weiss".
const FrameCase kFrames[] = {
    {"Plain", "", "eiche", "", "", "pprahmen_dt", "pprahmen_dt", "weissPR1", "eiche"},
    {"EndsAtTheCorner", "2", "eiche", "", "", "pprahmen_dt_ecke_aus", "pprahmen_dt_ecke_aus",
     "weissPR2", "eiche"},
    {"OtherFormsKeepTheName", "2_BS", "eiche", "", "", "pprahmen_dt", "pprahmen_dt", "weissPR1",
     "eiche"},
    {"AlternativeFrame", "2", "eiche", "pprahmen_alt", "", "pprahmen_alt", "pprahmen_alt",
     "weissPR3", "eiche"},
    {"AlternativeArticle", "", "eiche", "", "PR9", "pprahmen_dt", "pprahmen_dt", "weissPR9",
     "eiche"},
    {"InCarcassColour", "", "fkorpus", "", "", "pprahmen_dt", "pprahmen_dt", "weissPR1", "weiss"},
};

class CornerFrame : public CornerArticle, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(CornerFrame, TheFrameOfTheChosenFinishWithItsArticle) {
    const FrameCase& c = GetParam();
    Finish(VI_PP_KRANZ_TYP, "pprahmen_dt");
    Finish(VI_PP_KRANZ_AUSF, c.frameFinish);
    corner->F_SS(ZR_CFT, c.cft);
    Range("pprahmen_dt", "PR1");
    Range("pprahmen_dt_ecke_aus", "PR2");
    Range("pprahmen_alt", "PR3");
    // An empty field leaves the alternative unset.
    if (*c.altFrame)
        scene.ctp(CTP_BRAKVEL_KRANZ_PP_ALTERNATIV_S, "ct_eck", "pprahmen_dt_ecke_aus", c.altFrame);
    if (*c.altArticle)
        scene.ctp(CTP_BRAKVEL_KRANZ_PP_ARTIKEL_NR_ALTERNATIV_S, "PR1", c.frameFinish, c.altArticle);
    RunCorner();
    EXPECT_EQ(RangeNames(), (Strings{c.lookedUp}));
    EXPECT_EQ(Assembly(Child(AUFRUF_BG_PP_KRANZ)), c.assembly);
    // Position text is carcass plus article, quantity 1, and no kind written.
    EXPECT_EQ(Position(AUFRUF_POS_ECK_PP_KRANZ), (Strings{c.text, "1", "-"}));
    EXPECT_EQ(Str(VAR_BRAKVEL_PP_KRANZ_AUSF_S), c.ausf);
    // The frame is no cornice strip: that position is not asked for.
    EXPECT_FALSE(Asked(AUFRUF_POS_ECK_KRANZLEISTE));
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerFrame, ::testing::ValuesIn(kFrames),
                         [](const auto& info) { return std::string(info.param.name); });

// A frame type without a range row builds no assembly and no position and clears the frame finish.
TEST_F(CornerArticle, AFrameWithoutArticleBuildsNothing) {
    Finish(VI_PP_KRANZ_TYP, "pprahmen_dt");
    Finish(VI_PP_KRANZ_AUSF, "eiche");
    RunCorner();
    EXPECT_EQ(RangeNames(), (Strings{"pprahmen_dt"}));
    EXPECT_FALSE(Asked(AUFRUF_BG_PP_KRANZ));
    EXPECT_FALSE(Asked(AUFRUF_POS_ECK_PP_KRANZ));
    EXPECT_EQ(Str(VAR_BRAKVEL_PP_KRANZ_AUSF_S), "");
}

struct StripCase {
    const char* name;
    const char* programme;
    const char* cornice; // VI_KRANZ_TYP (BOY2, GARV) or local 8300813 (others)
    const char* strip;   // range table and assembly ("" = none)
    bool pickBox;
};

void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

// BOY2 and GARV take the cornice from VI_KRANZ_TYP and map it to a corner strip, so
// "kranzleiste_led" becomes "kranzleiste_eckschrank_led"; another cornice gives no strip. Other
// programmes take their own choice as the strip name and offer it in a pick box.
const StripCase kStrips[] = {
    {"Boy2Lit", "BOY2", "kranzleiste_led", "kranzleiste_eckschrank_led", false},
    {"GarvPlain", "GARV", "kranzleiste", "kranzleiste_eckschrank", false},
    {"Boy2OtherCornice", "BOY2", "kranz_gross", "", false},
    {"OwnChoice", "VQ10", "kranzleiste_eck", "kranzleiste_eck", true},
    {"OwnChoiceNone", "VQ10", "", "", true},
};

class CornerStrip : public CornerArticle, public ::testing::WithParamInterface<StripCase> {};

TEST_P(CornerStrip, TheCorniceStripWithItsArticle) {
    const StripCase& c = GetParam();
    // Overwrites the programme Prepare set for this case.
    corner->AddString(VAR_ZR_PROGRAMM_S, c.programme, true);
    Finish(VI_KORPUS, "weiss");
    const bool fromFinish = std::string(c.programme) != "VQ10";
    if (fromFinish)
        Finish(VI_KRANZ_TYP, c.cornice);
    else
        corner->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, c.cornice, true);
    // With no strip a row still exists under the empty name, so the empty RangeNames proves no
    // lookup was made.
    Range(c.strip, "KL1");
    RunCorner();
    if (*c.strip) {
        EXPECT_EQ(RangeNames(), (Strings{c.strip}));
        EXPECT_EQ(Assembly(Child(AUFRUF_BG_PP_KRANZ)), c.strip);
        EXPECT_EQ(Position(AUFRUF_POS_ECK_KRANZLEISTE), (Strings{"weissKL1", "1", "-"}));
    } else {
        EXPECT_TRUE(RangeNames().empty());
        EXPECT_FALSE(Asked(AUFRUF_BG_PP_KRANZ));
        EXPECT_FALSE(Asked(AUFRUF_POS_ECK_KRANZLEISTE));
    }
    EXPECT_EQ(PickBoxFor(VAR_BRAKVEL_PP_KRANZ_TYP_S), c.pickBox);
    // VI_KRANZ_TYP is a key only where the cornice came from that finish.
    EXPECT_EQ(corner->IfIsKey(VI_KRANZ_TYP), fromFinish);
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerStrip, ::testing::ValuesIn(kStrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerArticle, ThePickBoxOfTheCorniceTypeCoversTheWholeWardrobe) {
    RunCorner();
    std::vector<Strings> boxes;
    for (const auto& box : recorded::Of<recorded::PickBoxMade>())
        if (box.Variable() == Zr2String(VAR_BRAKVEL_PP_KRANZ_TYP_S))
            boxes.push_back(box.Args());
    // The pick box spans the whole wardrobe: origin 0, 0, 0 and size 1200, 1200, 2200.
    EXPECT_EQ(boxes, (std::vector<Strings>{
                         {corner->I(false), "8300813", "0", "0", "0", "1200", "1200", "2200"}}));
}

// The strip's name takes the shared assembly call, while the frame and the strip each keep a
// position of their own.
TEST_F(CornerArticle, AFrameAndAStripShareTheAssemblyCallAndBothAreCharged) {
    Finish(VI_PP_KRANZ_TYP, "pprahmen_dt");
    Finish(VI_PP_KRANZ_AUSF, "eiche");
    corner->AddString(VAR_BRAKVEL_PP_KRANZ_TYP_S, "kranzleiste_eck", true);
    Range("pprahmen_dt", "PR1");
    Range("kranzleiste_eck", "KL1");
    RunCorner();
    EXPECT_EQ(Assembly(Child(AUFRUF_BG_PP_KRANZ)), "kranzleiste_eck");
    EXPECT_EQ(Position(AUFRUF_POS_ECK_PP_KRANZ), (Strings{"weissPR1", "1", "-"}));
    EXPECT_EQ(Position(AUFRUF_POS_ECK_KRANZLEISTE), (Strings{"weissKL1", "1", "-"}));
}

TEST_F(CornerArticle, AFrameNoLongerChosenIsNotAskedForAgain) {
    Finish(VI_PP_KRANZ_TYP, "pprahmen_dt");
    Finish(VI_PP_KRANZ_AUSF, "eiche");
    Range("pprahmen_dt", "PR1");
    RunCorner();
    CPO_ZR* call = Child(AUFRUF_BG_PP_KRANZ);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(Str(VAR_BRAKVEL_PP_KRANZ_AUSF_S), "eiche");

    // Unchoosing the frame; the call log is cleared so Asked sees only this Run.
    corner->AddString(VI_PP_KRANZ_TYP, "ohne", true);
    platform::TestHooks::Get().calls.clear();
    corner->Run();
    EXPECT_FALSE(Asked(AUFRUF_BG_PP_KRANZ));
    EXPECT_FALSE(Asked(AUFRUF_POS_ECK_PP_KRANZ));
    EXPECT_EQ(Str(VAR_BRAKVEL_PP_KRANZ_AUSF_S), "");
    // A bare Run removes nothing; the host's recompute, which no longer asks for the frame's
    // call and position either, removes them.
    EXPECT_EQ(Child(AUFRUF_BG_PP_KRANZ), call);
    EXPECT_FALSE(call->IsMarkedForDeletion());
    Recompute(corner);
    EXPECT_EQ(Child(AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(Child(AUFRUF_POS_ECK_PP_KRANZ), nullptr);
}

// The controller returns null for the frame call and the own assembly; the frame position, the
// frame finish and the ERP number "weissECK" are still written, and a child run is requested.
TEST_F(CornerArticle, CallsTheControllerDoesNotGiveSkipOnlyThemselves) {
    Finish(VI_PP_KRANZ_TYP, "pprahmen_dt");
    Finish(VI_PP_KRANZ_AUSF, "eiche");
    Range("pprahmen_dt", "PR1");
    corner->F_SS(FN_BRAKVEL_SCHRA_PO_BG_S, "eckschrank_dts");
    auto& nulls = platform::TestHooks::Get().nullSlots;
    nulls.insert({corner, AUFRUF_BG_PP_KRANZ.main, AUFRUF_BG_PP_KRANZ.index});
    nulls.insert({corner, AUFRUF_BG_ECKSCHRANK.main, AUFRUF_BG_ECKSCHRANK.index});
    RunCorner();
    EXPECT_EQ(Child(AUFRUF_BG_PP_KRANZ), nullptr);
    EXPECT_EQ(Child(AUFRUF_BG_ECKSCHRANK), nullptr);
    EXPECT_EQ(Position(AUFRUF_POS_ECK_PP_KRANZ), (Strings{"weissPR1", "1", "-"}));
    EXPECT_EQ(Str(VAR_BRAKVEL_PP_KRANZ_AUSF_S), "eiche");
    EXPECT_EQ(Str(VAR_ZR_ERP_ARTIKELNR_S), "weissECK");
    EXPECT_TRUE(corner->ChildRunRequested());
}

// The own assembly is a call of the corner's full size at its own slot, and the standard slot is
// not asked for.
TEST_F(CornerArticle, TheOwnAssemblyAtItsOwnSlot) {
    corner->F_SS(FN_BRAKVEL_SCHRA_PO_BG_S, "eckschrank_dts");
    RunCorner();
    CPO_ZR* call = Child(AUFRUF_BG_ECKSCHRANK);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetClassId(), CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(Assembly(call), "eckschrank_dts");
    EXPECT_EQ(call->GetDimX(), 1200);
    EXPECT_EQ(call->GetDimY(), 1200);
    EXPECT_EQ(call->GetDimZ(), 2200);
    EXPECT_FALSE(Asked(AUFRUF_BG_STANDARD));

    // Without an assembly name nothing is asked for.
    corner->FeatureDelFeature(FN_BRAKVEL_SCHRA_PO_BG_S);
    platform::TestHooks::Get().calls.clear();
    corner->Run();
    EXPECT_FALSE(Asked(AUFRUF_BG_ECKSCHRANK));
    EXPECT_EQ(Assembly(Child(AUFRUF_BG_ECKSCHRANK)), "eckschrank_dts");
}

// The front finish comes from a row keyed by the own article.
TEST_F(CornerArticle, TheCornerFrontFinishByArticle) {
    scene.ctp(CTP_BRAKVEL_BG_AUSF_ECKSCHRA_FRONT_S, "ECK1200", "EckschrankFrontAusf", "front_glas");
    RunCorner();
    EXPECT_EQ(Str(VAR_BRAKVEL_ECK_FRONT_AUSF_S), "front_glas");

    // None for another article: what was written stays.
    corner->AddString(VAR_ZR_ARTIKELNR_S, "ECK900", true);
    corner->Run();
    EXPECT_EQ(Str(VAR_BRAKVEL_ECK_FRONT_AUSF_S), "front_glas");
}

struct GeneralCase {
    const char* name;
    const char* mode;      // CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S
    const char* frontAusf; // corner front finish
    const char* var1;      // local VAR_ZR_VAR1_S
    const char* expected;  // Var1 of the lookup
};

void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.name; }

// "JA" takes the 512 finish as Var1, "Ausf_Front" the front unless the corner front finish is "s",
// and a local Var1 "spiegel" replaces both.
const GeneralCase kGeneral[] = {
    {"ByFinish512", "JA", "", "", "a512"},
    {"ByFront", "Ausf_Front", "", "", "front1"},
    {"ByFrontOfAnotherFinish", "Ausf_Front", "glas", "", "front1"},
    {"OwnFrontKeeps512", "Ausf_Front", "s", "", "a512"},
    {"Mirror", "JA", "", "spiegel", "spiegel"},
    {"MirrorBeatsTheFront", "Ausf_Front", "", "spiegel", "spiegel"},
};

class CornerGeneral : public CornerArticle, public ::testing::WithParamInterface<GeneralCase> {};

TEST_P(CornerGeneral, TheGeneralLookupAndItsVar1) {
    const GeneralCase& c = GetParam();
    Finish(VI_AUSF_512, "a512");
    Finish(VI_FRONT, "front1");
    // The type group 66 is passed on as "66".
    corner->AddLong(VAR_ZR_TYPGRUPPE_L, 66, true);
    corner->AddString(VAR_ZR_VAR1_S, c.var1, true);
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_eck", "progschalter", c.mode);
    if (*c.frontAusf)
        scene.ctp(CTP_BRAKVEL_BG_AUSF_ECKSCHRA_FRONT_S, "ECK1200", "EckschrankFrontAusf",
                  c.frontAusf);
    ArticleRule("VQ10", {{"var1", c.expected}, {"article", "EK5"}});
    RunCorner();
    EXPECT_EQ(ArgsOf(kLookup), (std::vector<Strings>{Lookup19(c.expected, "", 66, "")}));
    EXPECT_EQ(Str(VAR_ZR_ERP_ARTIKELNR_S), "weissEK5");
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerGeneral, ::testing::ValuesIn(kGeneral),
                         [](const auto& info) { return std::string(info.param.name); });

// No switch means no lookup: "ECK1200" is cut to "ECK", and one alternative lookup is made for it.
TEST_F(CornerArticle, WithoutALookupTheOwnArticleCutToThreeCharacters) {
    RunCorner();
    EXPECT_TRUE(ArgsOf(kLookup).empty());
    EXPECT_EQ(Str(VAR_ZR_ERP_ARTIKELNR_S), "weissECK");
    // The alternative is asked for the article (more than two characters).
    EXPECT_EQ(
        CtpLookups(CTP_BRAKVEL_ARTNR_ALTERNATIV_S),
        (std::vector<std::pair<std::string, std::string>>{{"ECK1200", "ArtikelNrAlternativ"}}));
}

// With no rule the lookup answers nothing, the own article stays, and the alternative "ZX7000"
// replaces it before the cut to "ZX7".
TEST_F(CornerArticle, ALookupWithoutAnswerKeepsTheOwnArticleAndTheAlternativeReplacesIt) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_eck", "progschalter", "JA");
    scene.ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, "ECK1200", "ArtikelNrAlternativ", "ZX7000");
    RunCorner();
    EXPECT_EQ(ArgsOf(kLookup).size(), 1u);
    EXPECT_EQ(Str(VAR_ZR_ERP_ARTIKELNR_S), "weissZX7");
}

// Two characters are below the limit: no alternative is looked up, and no cut applies.
TEST_F(CornerArticle, AnArticleOfTwoCharactersIsNeitherReplacedNorCut) {
    corner->AddString(VAR_ZR_ARTIKELNR_S, "E1", true);
    scene.ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, "E1", "ArtikelNrAlternativ", "ZX7000");
    RunCorner();
    EXPECT_TRUE(CtpLookups(CTP_BRAKVEL_ARTNR_ALTERNATIV_S).empty());
    EXPECT_EQ(Str(VAR_ZR_ERP_ARTIKELNR_S), "weissE1");
}

struct RecipeCase {
    const char* name;
    const char* recipe;
    long typeGroup;
    const char* var1Local; // local VAR_ZR_VAR1_S
    const char* jn;        // CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_JN_S ("" = none)
    Strings expected;      // Var1, Var2, hinge
};

void PrintTo(const RecipeCase& c, std::ostream* os) { *os << c.name; }

// "527Var1_513Var2" gives the 527 family and the front family, but under type group 99 no Var2;
// "521Var1Alternativ" maps "v521" to "alt521" unless the switch says "NEIN"; "528Var1_Fam" ignores
// "spiegel"; "_Anschlag" adds the hinge "R".
const RecipeCase kRecipes[] = {
    {"Var2From533", "533Var2", 66, "", "", {"", "f533", ""}},
    {"AlternativeOf521", "521Var1Alternativ", 66, "", "", {"alt521", "", ""}},
    {"AlternativeOf521Switched", "521Var1Alternativ", 66, "", "JA", {"alt521", "", ""}},
    {"AlternativeOf521Off", "521Var1Alternativ", 66, "", "NEIN", {"", "", ""}},
    {"Families527And513", "527Var1_513Var2", 66, "", "", {"f527", "flack", ""}},
    {"Families527And513TypeGroup99", "527Var1_513Var2", 99, "", "", {"f527", "", ""}},
    {"Value521", "527Var1", 66, "", "", {"v521", "", ""}},
    {"StsFamily", "528Var1_Fam", 66, "spiegel", "", {"fsts", "", ""}},
    {"StsFront", "528Var1", 66, "", "", {"sts1", "", ""}},
    {"StsFrontMirror", "528Var1", 66, "spiegel", "", {"spiegel", "", ""}},
    {"Front", "513Var1", 66, "", "", {"front1", "", ""}},
    {"FrontMirror", "513Var1", 66, "spiegel", "", {"spiegel", "", ""}},
    {"StsFrontAndHinge", "528_Var1_Anschlag", 66, "", "", {"sts1", "", "R"}},
    {"StsFrontMirrorAndHinge", "528_Var1_Anschlag", 66, "spiegel", "", {"spiegel", "", "R"}},
    {"FrontAndHinge", "513Var1_Anschlag", 66, "", "", {"front1", "", "R"}},
    {"FrontMirrorAndHinge", "513Var1_Anschlag", 66, "spiegel", "", {"spiegel", "", "R"}},
};

class CornerRecipe : public CornerArticle, public ::testing::WithParamInterface<RecipeCase> {};

TEST_P(CornerRecipe, TheRecipesLookupArgumentsAndItsAnswer) {
    const RecipeCase& c = GetParam();
    // Value and family of each finish the recipes read.
    Finish(VI_AUSF_533, "v533", "f533");
    Finish(VI_AUSF_521, "v521");
    Finish(VI_AUSF_527, "v527", "f527");
    Finish(VI_FRONT, "front1", "flack");
    Finish(VI_FRONT_STS, "sts1", "fsts");
    corner->AddString(VAR_ZR_ANSCHLAG_S, "R", true);
    corner->AddLong(VAR_ZR_TYPGRUPPE_L, c.typeGroup, true);
    corner->AddString(VAR_ZR_VAR1_S, c.var1Local, true);
    // The recipe is keyed by the class name, and exactly one such lookup is expected.
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_ECKSCHRANK_PO",
              c.recipe);
    scene.ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S, "v521", "Var1", "alt521");
    if (*c.jn)
        scene.ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_JN_S, "proginfo", Zr2String(c.typeGroup), c.jn);
    ArticleRule("VQ10", {{"var1", c.expected[0]},
                         {"var2", c.expected[1]},
                         {"hinge", c.expected[2]},
                         {"article", "RZ9XYZ"}});
    RunCorner();
    EXPECT_EQ(ArgsOf(kLookup), (std::vector<Strings>{Lookup19(c.expected[0], c.expected[1],
                                                              c.typeGroup, c.expected[2])}));
    // "RZ9XYZ" is cut to "RZ9".
    EXPECT_EQ(Str(VAR_ZR_ERP_ARTIKELNR_S), "weissRZ9");
    EXPECT_EQ(CtpLookups(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S),
              (std::vector<std::pair<std::string, std::string>>{
                  {"progschalter", "C_BRAKVEL_ECKSCHRANK_PO"}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, CornerRecipe, ::testing::ValuesIn(kRecipes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CornerArticle, ARecipeThatFindsNothingFallsBackToTheOwnArticle) {
    // The general lookup finds an article; the recipe's empty answer replaces it all the same.
    Finish(VI_FRONT, "front1");
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_eck", "progschalter", "JA");
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_ECKSCHRANK_PO",
              "513Var1");
    ArticleRule("VQ10", {{"var1", ""}, {"article", "GEN1"}});
    corner->AddString(VAR_ZR_ARTIKELNR_S, "LOC4711", true);
    RunCorner();
    // The general lookup answers "GEN1", then the recipe's empty answer overrides it, so the own
    // "LOC4711" is cut to "LOC".
    EXPECT_EQ(ArgsOf(kLookup).size(), 2u);
    EXPECT_EQ(Calls(kLookup)[0].result, "GEN1");
    EXPECT_EQ(Calls(kLookup)[1].result, "");
    EXPECT_EQ(Str(VAR_ZR_ERP_ARTIKELNR_S), "weissLOC");
}

TEST_F(CornerArticle, AnUnknownRecipeLeavesTheArticleOfTheGeneralLookup) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_eck", "progschalter", "JA");
    // "513var1" with a lower-case v is no known recipe, so only the general lookup runs and "GEN1"
    // is cut to "GEN".
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_ECKSCHRANK_PO",
              "513var1");
    ArticleRule("VQ10", {{"article", "GEN1"}});
    RunCorner();
    EXPECT_EQ(ArgsOf(kLookup).size(), 1u);
    EXPECT_EQ(Str(VAR_ZR_ERP_ARTIKELNR_S), "weissGEN");
}

} // namespace
} // namespace wardrobetest
