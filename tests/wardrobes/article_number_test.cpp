// The article number of a hinged-door wardrobe: each programme-table scheme with the exact 19
// lookup arguments, the translation and cut of the number, and the ERP number.
#include "wardrobe_scene.h"

#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelNumbers.h"
#include "wardrobes/BrakvelWardrobeKeys.h"
#include "wardrobes/BrakvelWardrobeNumbers.h"

#include <functional>

namespace wardrobetest {
namespace {

using Args = std::vector<std::string>;
// Call-log name of the programme-table lookup; LookupArgs collects the recorded arguments of each
// call under it, in call order.
constexpr char kLookup[] = "CZRArtikelTools::GetArtikelNrFromProgTable";

// The 19 arguments of a lookup of a 1000 x 600 x 2200 wardrobe of programme P.
Args Lookup19(const std::string& p, const std::string& var1, const std::string& var2, long tg,
              const std::string& hinge, const std::string& marker, const std::string& var7 = "",
              const std::string& var8 = "") {
    // Only the programme, Var1, Var2, the type group, the hinge, the marker, Var7 and Var8 vary;
    // the rest stay fixed. The type group travels as text, so 12 becomes "12".
    return {"BRAKVEL",          p,     "1000", "600",  "2200", "8300130", var1, var2, "", "", "",
            std::to_string(tg), hinge, "null", marker, "",     var7,      var8, ""};
}

// Fixture holding one wardrobe w and the inputs in for its search; Prepare must run before Find or
// LookupArgs, since both work on w.
class ArticleNumber : public WardrobeScene {
protected:
    // A wardrobe with finish families 508/509 "fam8"/"fam9", front families 504/505 "fb4"/"fb5",
    // front finish "front1", 535 "f535", 550 "f550", 551 "f551", article "GA100".
    C_BRAKVEL_GA_SCHRA_PO* Prepare(const std::string& p = "VQ10") {
        // Defines a value for each finish number of programme p: the value is "e" followed by the
        // number, and the family is "fam8" only for the number 508, "fam9" for every other.
        for (long n : {VI_AUSF_508, VI_AUSF_509, VI_FRONT, VI_AUSF_535, VI_AUSF_550, VI_AUSF_551})
            scene.defineFinishValue(p, n, "e" + std::to_string(n), n == 508 ? "fam8" : "fam9");
        // The wardrobe sits at x 0, sized 1000 x 600 x 2200, the dimensions Lookup19 fixes.
        w = Wardrobe(0, 1000, 600, 2200, p);
        // Own article "GA100": a fallback cuts it to "GA1", as the BOY2 and front-less cases
        // expect.
        w->AddString(VAR_ZR_ARTIKELNR_S, "GA100", true);
        w->AddString(VI_AUSF_508, "e508", true);
        w->AddString(VI_AUSF_509, "e509", true);
        w->AddString(VI_FRONT, "front1", true);
        w->AddString(VI_AUSF_535, "f535", true);
        w->AddString(VI_AUSF_550, "f550", true);
        w->AddString(VI_AUSF_551, "f551", true);
        w->AddString(VAR_BRAKVEL_AUSF504_FAMILIE_S, "fb4", true);
        w->AddString(VAR_BRAKVEL_AUSF505_FAMILIE_S, "fb5", true);
        // The inputs repeat the programme; the carcass "weiss" is what each expected ERP number
        // starts with, e.g. "weissGA1".
        in.manufacturer = "BRAKVEL";
        in.programme = p;
        in.hinge = "L";
        in.front = "front1";
        in.carcass = "weiss";
        return w;
    }
    // The call log is switched on only after the catalogue is finished, so the recorded lookups
    // are those of this search.
    std::string Find() {
        FinishCatalogue();
        platform::TestHooks::Get().callLog = true;
        return w->FindArticleNumber(in);
    }
    // Empty when no scheme ran a lookup.
    std::vector<Args> LookupArgs() const {
        std::vector<Args> out;
        for (const auto& c : Calls(kLookup))
            out.push_back(c.args);
        return out;
    }

    // Null until Prepare builds the wardrobe.
    C_BRAKVEL_GA_SCHRA_PO* w = nullptr;
    C_BRAKVEL_GA_SCHRA_PO::ArticleInputs in;
};

// No scheme switch is set, so no lookup runs; "GA1" is already three characters, so the cut keeps
// it, and both the ERP number and the alternative number carry it.
TEST_F(ArticleNumber, NoSchemeKeepsTheOwnArticleAndWritesTheErpNumber) {
    Prepare();
    w->AddString(VAR_ZR_ARTIKELNR_S, "GA1", true);
    EXPECT_EQ(Find(), "GA1");
    EXPECT_TRUE(LookupArgs().empty());
    EXPECT_EQ(Erp(w), "weissGA1");
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "?"), "GA1");
}

// Scheme one for a function wardrobe: the switch "JA" for its construction type makes Var1 the two
// carcass families joined by '_', "fam8_fam9", and passes the type group 12.
TEST_F(ArticleNumber, SchemeOneFunctionWardrobeByTheCarcassFamilies) {
    Prepare();
    in.constrType = "ct_schra_funk";
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 12, true);
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_funk", "progschalter", "JA");
    ArticleRule("VQ10", {{"var1", "fam8_fam9"}, {"article", "F10"}});
    EXPECT_EQ(Find(), "F10");
    EXPECT_EQ(LookupArgs(), (std::vector<Args>{Lookup19("VQ10", "fam8_fam9", "", 12, "", "")}));
}

// For BOY2, Var1 is the front families "fb4_fb5" instead; no type group is set, so 0 is passed. No
// rule answers, so the own article is kept and one message is written.
TEST_F(ArticleNumber, SchemeOneFunctionWardrobeOfBoy2ByTheFrontFamiliesWithItsMessage) {
    Prepare("BOY2");
    in.constrType = "ct_schra_funk";
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_funk", "progschalter", "JA");
    EXPECT_EQ(Find(), "GA1"); // none found: the own article, cut to three characters
    EXPECT_EQ(LookupArgs(), (std::vector<Args>{Lookup19("BOY2", "fb4_fb5", "", 0, "", "")}));
    EXPECT_EQ(Messages(w, "NichtInFrontAusfuehrungsKombiLieferbar"), 1);
}

// Scheme one for another wardrobe: Var1 is the front families, Var2 the basic/add-on marker "G",
// and the hinge comes from in.hinge.
TEST_F(ArticleNumber, SchemeOneOtherWardrobeByFrontFamiliesMarkerAndHinge) {
    Prepare();
    in.constrType = "ct_schra_dt";
    w->AddString(VAR_ZR_GRUNDANBAU_S, "G", true);
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 12, true); // not passed: the type group is 0 here
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_dt", "progschalter", "JA");
    ArticleRule("VQ10", {{"var1", "fb4_fb5"}, {"var2", "G"}, {"hinge", "L"}, {"article", "D20"}});
    EXPECT_EQ(Find(), "D20");
    EXPECT_EQ(LookupArgs(), (std::vector<Args>{Lookup19("VQ10", "fb4_fb5", "G", 0, "L", "")}));
}

struct SchemeTwoCase {
    const char* name;
    const char* programme;
    const char* frontAusf; // local 8300857
    const char* var1;      // global 10781
    const char* front;     // expected Var1 of the lookup
    long typeGroup;        // expected type group
};

// gtest prints a case by its name alone.
void PrintTo(const SchemeTwoCase& c, std::ostream* os) { *os << c.name; }

// The front finish of the wardrobe unless a local front finish is set; in KZ10 and KZ20 a havanna
// finish is swapped for the kieselgrau one, in VQ10 it stays; a global Var1 of "spiegel" replaces
// either.
const SchemeTwoCase kSchemeTwo[] = {
    {"FrontFinish", "VQ10", "", "", "front1", 12},
    {"FrontAusfWins", "VQ10", "fweiss", "", "fweiss", 12},
    {"KzHavanna", "KZ10", "fhavanna", "", "fdkieselgrau", 12},
    {"KzGlossHavanna", "KZ20", "fghavanna", "", "fgkieselgrau", 12},
    {"HavannaElsewhere", "VQ10", "fhavanna", "", "fhavanna", 12},
    {"Mirror", "VQ10", "fweiss", "spiegel", "spiegel", 12},
};

class SchemeTwo : public ArticleNumber, public ::testing::WithParamInterface<SchemeTwoCase> {};

// The switch "JA_GA" runs scheme one and then scheme two; only the second lookup carries the front
// as Var1, the hinge, and the marker "A" from VAR_BRAKVEL_GRUNDANBAU_S, while VAR_ZR_GRUNDANBAU_S
// holds "G".
TEST_P(SchemeTwo, BasicOrAddOnUnitByFrontFinish) {
    const SchemeTwoCase& c = GetParam();
    Prepare(c.programme);
    in.constrType = "ct_schra_ga_1dt";
    in.var1 = c.var1;
    w->AddString(VAR_BRAKVEL_FRONT_AUSF_S, c.frontAusf, true);
    w->AddString(VAR_ZR_GRUNDANBAU_S, "G", true);
    w->AddString(VAR_BRAKVEL_GRUNDANBAU_S, "A", true);
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 12, true);
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_ga_1dt", "progschalter", "JA_GA");
    ArticleRule(c.programme,
                {{"var1", c.front}, {"hinge", "L"}, {"marker", "A"}, {"article", "R40"}});
    EXPECT_EQ(Find(), "R40");
    const auto calls = LookupArgs();
    // ASSERT rather than EXPECT, so calls[1] is never read out of range.
    ASSERT_EQ(calls.size(), 2u); // scheme 1 first, then scheme 2
    EXPECT_EQ(calls[1], Lookup19(c.programme, c.front, "", c.typeGroup, "L", "A"));
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Wardrobe, SchemeTwo, ::testing::ValuesIn(kSchemeTwo),
                         [](const auto& info) { return std::string(info.param.name); });

// The table maps hinge and type group "L12" to the type group 14, which both the scheme-two lookup
// and the third lookup, the scheme-four recipe "513Var7_535Var8", then use. The rule asks for Var7
// "front1", so only the third lookup matches and yields "S77".
TEST_F(ArticleNumber, SchemeTwoAlternativeTypeGroupForTheHingeCarriesIntoSchemeFour) {
    Prepare();
    in.constrType = "ct_schra_ga_1dt";
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 12, true);
    w->AddString(VAR_ZR_GRUNDANBAU_S, "G", true);
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_ga_1dt", "progschalter", "JA_GA");
    scene.ctp(CTP_BRAKVEL_GA_1DT_ANSCHLAG_WECHSEL_TG_ALTERNATIV_L, "ct_schra_ga_1dt", "L12", "14");
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S, "ct_schra_ga_1dt", "VQ10", "513Var7_535Var8");
    ArticleRule("VQ10", {{"var7", "front1"},
                         {"type_group", "14"},
                         {"hinge", "L"},
                         {"marker", "G"},
                         {"article", "S77"}});
    EXPECT_EQ(Find(), "S77");
    const auto calls = LookupArgs();
    ASSERT_EQ(calls.size(), 3u);
    // The marker defaults to the platform's when the row base wrote none.
    EXPECT_EQ(calls[1], Lookup19("VQ10", "front1", "", 14, "L", "G"));
    EXPECT_EQ(calls[2], Lookup19("VQ10", "", "", 14, "L", "G", "front1", ""));
}

// Without any switch, a wardrobe whose right neighbour is a function wardrobe is looked up as an
// add-on unit: Var2 "A" and the hinge.
TEST_F(ArticleNumber, SchemeThreeLooksUpAWardrobeLeftOfAFunctionWardrobeAsAddOnUnit) {
    Prepare();
    in.constrType = "ct_schra_dt";
    in.rightConstrType = "ct_schra_funk";
    ArticleRule("VQ10", {{"var1", "fb4_fb5"}, {"var2", "A"}, {"hinge", "L"}, {"article", "A30"}});
    EXPECT_EQ(Find(), "A30");
    EXPECT_EQ(LookupArgs(), (std::vector<Args>{Lookup19("VQ10", "fb4_fb5", "A", 0, "L", "")}));

    // A function wardrobe beside a function wardrobe is not.
    platform::TestHooks::Get().calls.clear();
    in.constrType = "ct_schra_funk";
    w->FindArticleNumber(in);
    EXPECT_TRUE(LookupArgs().empty());
}

struct SchemeFourCase {
    const char* name;
    const char* division; // feature FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S
    const char* col29;    // programme-table column 29 of the article
    const char* frontAusf;
    const char* var7;
    const char* var8;
};

void PrintTo(const SchemeFourCase& c, std::ostream* os) { *os << c.name; }

// Var7 is the front "e513", replaced by the local front finish and, with no division, by a
// column-29 "spiegel". Var8 follows the division: none without one, the 535 finish for "2DT",
// "fkorpus" for a "_ko" door, Var7 again for "_sp", and "3DT" takes Var7 and Var8 from 550 and
// 551.
const SchemeFourCase kSchemeFour[] = {
    {"NoDivision", "", "", "", "e513", ""},
    {"NoDivisionMirrorArticle", "", "spiegel", "", "spiegel", ""},
    {"FrontAusf", "", "", "fblau", "fblau", ""},
    {"OtherDivision", "2DT", "", "", "e513", "e535"},
    {"OneDoorCarcass", "1DT_ko", "", "", "e513", "fkorpus"},
    {"TwoDoorsCarcass", "2DT_ko", "spiegel", "", "e513", "fkorpus"},
    {"OneDoorMirror", "1DT_sp", "", "fblau", "fblau", "fblau"},
    {"TwoDoorsMirror", "2DT_sp", "", "", "e513", "e513"},
    {"ThreeDoors", "3DT", "spiegel", "fblau", "e550", "e551"},
};

class SchemeFour : public ArticleNumber, public ::testing::WithParamInterface<SchemeFourCase> {};

// Only the scheme-four switch is set, so a single lookup runs, with empty Var1 and Var2, the type
// group 3 and the marker "G".
TEST_P(SchemeFour, ByTheFinishesOfTheFrontColumns) {
    const SchemeFourCase& c = GetParam();
    Prepare();
    in.constrType = "ct_schra_dt";
    w->AddString(VAR_ZR_GRUNDANBAU_S, "G", true);
    // Overwrites the "front1" written by Prepare, so Var7 can be told apart from in.front.
    w->AddString(VI_FRONT, "e513", true);
    w->AddString(VI_AUSF_535, "e535", true);
    w->AddString(VI_AUSF_550, "e550", true);
    w->AddString(VI_AUSF_551, "e551", true);
    w->AddString(VAR_BRAKVEL_FRONT_AUSF_S, c.frontAusf, true);
    w->AddLong(VAR_ZR_TYPGRUPPE_L, 3, true);
    // An empty string in the table means the feature or table cell is not set at all.
    if (*c.division)
        w->F_SS(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S, c.division);
    if (*c.col29)
        ProgTable("VQ10", "GA100", 29, c.col29);
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S, "ct_schra_dt", "VQ10", "513Var7_535Var8");
    ArticleRule(
        "VQ10",
        {{"var7", c.var7}, {"var8", c.var8}, {"hinge", "L"}, {"marker", "G"}, {"article", "K55"}});
    EXPECT_EQ(Find(), "K55");
    EXPECT_EQ(LookupArgs(),
              (std::vector<Args>{Lookup19("VQ10", "", "", 3, "L", "G", c.var7, c.var8)}));
    EXPECT_TRUE(w->GetRedBoxEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, SchemeFour, ::testing::ValuesIn(kSchemeFour),
                         [](const auto& info) { return std::string(info.param.name); });

// No rule answers the scheme-four lookup: the search returns "", writes one message, and removes
// the ERP number and alternative number an earlier search left.
TEST_F(ArticleNumber, SchemeFourWithoutARowLeavesNoArticleAndNoStaleNumber) {
    Prepare();
    in.constrType = "ct_schra_dt";
    // An earlier recompute found an article.
    w->AddString(VAR_ZR_ERP_ARTIKELNR_S, "weissK55", true);
    w->F_SS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "K55");
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S, "ct_schra_dt", "VQ10", "513Var7_535Var8");
    EXPECT_EQ(Find(), "");
    EXPECT_EQ(Messages(w, "NichtInAusfuehrungLieferbar"), 1);
    EXPECT_FALSE(w->HasString(VAR_ZR_ERP_ARTIKELNR_S));
    EXPECT_EQ(w->F_GS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "?"), "");
}

TEST_F(ArticleNumber, SchemeFourSkipsAWardrobeWithoutFront) {
    Prepare();
    in.constrType = "ct_schra_dt";
    // A front of "ofront" skips scheme four: no lookup runs, and the own article cut to "GA1"
    // comes back.
    in.front = "ofront";
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S, "ct_schra_dt", "VQ10", "513Var7_535Var8");
    EXPECT_EQ(Find(), "GA1");
    EXPECT_TRUE(LookupArgs().empty());
}

struct CutCase {
    const char* name;
    const char* programme;
    const char* article;
    const char* checkLength; // CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S
    const char* translation; // CTP_ARTNR_ALPHA_NUM_UEBERSETZEN_S of the first three characters
    const char* expected;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

// Five characters are always cut to three, four only under the check "JA", and six are kept. In TJ
// programmes "ABC" is translated first: "ABC12" becomes "T4512" and then "T45", or "Q712", which
// stays unless checked, then "Q71". VQ10 translates nothing and gives "ABC".
const CutCase kCuts[] = {
    {"FiveWithX", "VQ10", "X1234", "", "", "123"},
    {"Five", "VQ10", "12345", "NEIN", "", "123"},
    {"FourChecked", "VQ10", "1234", "JA", "", "123"},
    {"FourNotChecked", "VQ10", "1234", "NEIN", "", "1234"},
    {"FourWithXChecked", "VQ10", "X123", "JA", "", "123"},
    {"Two", "VQ10", "12", "JA", "", "12"},
    {"Three", "VQ10", "123", "JA", "", "123"},
    {"Six", "VQ10", "123456", "", "", "123456"},
    {"TranslatedTj10", "TJ10", "ABC12", "", "T45", "T45"},
    {"TranslatedShortTj20", "TJ20", "ABC12", "JA", "Q7", "Q71"},
    {"TranslatedShortNotChecked", "TJ20", "ABC12", "", "Q7", "Q712"},
    {"NoTranslationElsewhere", "VQ10", "ABC12", "", "T45", "ABC"},
};

class NumberCut : public ArticleNumber, public ::testing::WithParamInterface<CutCase> {};

TEST_P(NumberCut, TranslationThenCutToThreeCharacters) {
    const CutCase& c = GetParam();
    Prepare(c.programme);
    w->AddString(VAR_ZR_ARTIKELNR_S, c.article, true);
    if (*c.checkLength)
        scene.ctp(CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S, c.programme, "", c.checkLength);
    if (*c.translation)
        scene.ctp(CTP_ARTNR_ALPHA_NUM_UEBERSETZEN_S, "proginfo", "ABC", c.translation);
    EXPECT_EQ(Find(), c.expected);
    // The ERP number is the carcass "weiss" followed by the cut result.
    EXPECT_EQ(Erp(w), std::string("weiss") + c.expected);
}

INSTANTIATE_TEST_SUITE_P(Wardrobe, NumberCut, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// Through the recompute: the hinge, the carcass finish and the right neighbour's construction
// type reach the search.
TEST_F(ArticleNumber, TheRecomputeHandsHingeFinishAndRightNeighbourToTheSearch) {
    Prepare();
    // Carcass finish "weiss", which the ERP number starts with.
    scene.defineFinishValue("VQ10", VI_KORPUS, "weiss", "", false, 600);
    w->AddString(600, "weiss", true);
    // The construction type reaches the search through the feature here, not through in.
    w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_dt");
    // The suffix "R" becomes the hinge, as the lookup and VAR_BRAKVEL_ARTNR_ANSCHLAG_S show.
    w->AddString(VAR_ZR_BG_SUFFIX_S, "R", true);
    // A function wardrobe at x 1050, right of w's 0 to 1000, makes scheme three look w up as
    // add-on unit "A"; the cast only marks it as unused.
    CPO_ZR* funk = Wardrobe(1050, 1000, 600, 2200, "VQ10", "ct_schra_funk");
    (void)funk;
    ArticleRule("VQ10", {{"var1", "fb4_fb5"}, {"var2", "A"}, {"hinge", "R"}, {"article", "A30"}});
    FinishCatalogue();
    platform::TestHooks::Get().callLog = true;
    // The full recompute, not FindArticleNumber, so the inputs come from the wardrobe and its
    // neighbours.
    w->Run();
    EXPECT_EQ(LookupArgs(), (std::vector<Args>{Lookup19("VQ10", "fb4_fb5", "A", 0, "R", "")}));
    EXPECT_EQ(Erp(w), "weissA30");
    EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_ARTNR_ANSCHLAG_S, ""), "R");
}

} // namespace
} // namespace wardrobetest
