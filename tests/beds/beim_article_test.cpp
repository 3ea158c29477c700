// The console assembly's article number from the programme table: the mode, the schemes by
// construction type and by class with their variant fields and type group, the alternatives,
// and the console's recompute writing the result into its ERP number.
#include "beim_fixture.h"

#include "beds/BrakvelBedNumbers.h"
#include "beds/BrakvelConsoleArticle.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using beimtest::BeimTest;
using brakvel_da::ConsoleArticleInputs;

// Selector under which ByClass writes its schemes, so a scheme written with it belongs to the
// class key and not to the construction type's key.
constexpr char kKlasse[] = "C_BRAKVEL_BEIM_SOLO_BG_PO";
// The console's type group, copied into in.typeGroup by SetUp; only rules written with it can
// answer a search that carries the type group.
constexpr long kTg = 7;
constexpr long kOtherTg = 5; // a rule of another type group: only a search for any finds it

// Each test starts from one console and a full set of inputs. The helpers write catalogue rows,
// and Art runs the lookup over them.
class ConsoleArticle : public BeimTest {
protected:
    // Every finish field gets its own token ("v513", "fam515", ...), so the article a rule answers
    // with shows which field the search carried. The sizes 500, 400 and 600 fall inside the ranges
    // of the sized rule further down.
    void SetUp() override {
        console = Console();
        in.manufacturer = "brakvel";
        in.programme = "NK10";
        in.ct = "ct_nako";
        in.typeGroup = kTg;
        in.dx = 500;
        in.dy = 400;
        in.dz = 600;
        in.carcassFinish = "weiss";
        in.finish510 = "v510";
        in.finish513 = "v513";
        in.finish515 = "v515";
        in.finish515Family = "fam515";
        in.finish528Family = "fam528";
        in.finish530 = "v530";
        in.finish532 = "v532";
        in.finish533 = "v533";
        in.finish533Family = "fam533";
        in.finish534 = "v534";
        in.finish538 = "v538";
        in.finish545 = "v545";
        in.finish548 = "v548";
        in.var3 = "var3";
        in.var4 = "var4";
    }
    void Mode(const std::string& mode) {
        // The mode is keyed by in.ct first and the selector second; the scheme setters below take
        // the selector first.
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, in.ct, SEL_PROGSCHALTER, mode);
    }
    void ByConstruction(const std::string& scheme) {
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, in.ct, scheme);
    }
    void ByClass(const std::string& scheme) {
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, kKlasse, scheme);
    }
    void Rule(const std::vector<std::string>& vars, long tg, const std::string& article) {
        // Writes for in.programme as it is at the call, so a test that changes in.programme first
        // writes its rule for that programme.
        BeimTest::Rule(in.programme, CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, vars, tg, article);
    }
    // A rule of another type group ahead of every other: a search for any type group finds it
    // first, a search with the console's type group never does.
    void OtherTypeGroupFirst(const std::vector<std::string>& vars) {
        // seq "0" passed as an extra sorts this row ahead of the default seq "1" rows.
        RuleRow(vars, kOtherTg, "OTHER-TG", {{"seq", "0"}});
    }
    void RuleRow(const std::vector<std::string>& vars, long tg, const std::string& article,
                 const platform::Row& extra) {
        // Extra entries are applied after these defaults and replace any key they share.
        platform::Row r = {{"manufacturer", "brakvel"},
                           {"programme", in.programme},
                           {"seq", "1"},
                           {"class_id", Zr2String(CLASSID_BRAKVEL_BEIM_SOLO_BG_PO)},
                           {"type_group", Zr2String(tg)},
                           {"article", article}};
        // Fills var1 to var9 from vars in order and leaves the rest empty; {"v530"} gives var1
        // "v530" and var2 to var9 "".
        for (size_t i = 0; i < 9; ++i)
            r["var" + std::to_string(i + 1)] = i < vars.size() ? vars[i] : "";
        for (const auto& [k, v] : extra)
            r[k] = v;
        scene.row("prog_article_rule", r);
    }
    void Alternative(const std::string& s1, const std::string& s2, const std::string& article) {
        scene.ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, s1, s2, article);
    }
    std::string Art(const std::string& start = "START") {
        // start is the article the console would keep without a match; getting "START" back means
        // no rule and no alternative answered.
        return brakvel_da::ConsoleArticleNumber(console, start, in);
    }

    CPO_ZR* console = nullptr;
    ConsoleArticleInputs in;
};

TEST_F(ConsoleArticle, WithoutParametersOnlyTheLastAlternativeCounts) {
    // With no mode and no scheme the start article comes back as it is; the alternative keyed by
    // it and "ArtikelNrAlternativ" then replaces it.
    EXPECT_EQ(Art(), "START");
    Alternative("START", "ArtikelNrAlternativ", "ALT");
    EXPECT_EQ(Art(), "ALT");
}

// ---- the mode

TEST_F(ConsoleArticle, ModesChooseTheFirstFieldAndTheTypeGroup) {
    struct Case {
        const char* mode;
        std::vector<std::string> vars;
        long ruleTg;
        const char* art;
    };
    const Case cases[] = {
        {"Ausf_Front", {"v513"}, kOtherTg, "A-FRONT"},
        {"Ausf_Front_Typgr", {"v513"}, kTg, "A-FRONT-TG"},
        {"Ausf_Front_Beim_Fam", {"fam515"}, kOtherTg, "A-FAM"},
        {"Ausf_Front_Beim_Fam_Typgr", {"fam515"}, kTg, "A-FAM-TG"},
        {"anderer", {"v510"}, kOtherTg, "A-510"},
    };
    // The catalogue is cleared for each case so that rows from earlier cases cannot answer. For
    // the two Typgr modes a decoy of the other type group goes first, so c.art can only be found
    // by a search carrying kTg. For the other modes the rule has kOtherTg and answers only because
    // those searches take any type group.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        platform::GetCatalog().Clear();
        Mode(c.mode);
        if (c.ruleTg == kTg)
            OtherTypeGroupFirst(c.vars);
        Rule(c.vars, c.ruleTg, c.art);
        EXPECT_EQ(Art(), c.art);
    }
}

// The search carries the console's width, depth and height: a rule for its sizes answers, one
// for other sizes does not.
TEST_F(ConsoleArticle, TheSearchCarriesTheConsolesSizes) {
    Mode("anderer");
    const struct {
        const char* fall;
        double dx, dy, dz;
        const char* art;
    } faelle[] = {{"its sizes", 500, 400, 600, "A-SIZED"},
                  {"wider", 700, 400, 600, "START"},
                  {"deeper", 500, 700, 600, "START"},
                  {"higher", 500, 400, 900, "START"}};
    // Console sizes 500/400/600 lie inside 450–550, 350–450 and 550–650. Each later case pushes
    // one size out of its range (700 > 550, 700 > 450, 900 > 650), and START comes back.
    RuleRow({"v510"}, kTg, "A-SIZED",
            {{"dx_min", "450"},
             {"dx_max", "550"},
             {"dy_min", "350"},
             {"dy_max", "450"},
             {"dz_min", "550"},
             {"dz_max", "650"}});
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        in.dx = f.dx;
        in.dy = f.dy;
        in.dz = f.dz;
        EXPECT_EQ(Art(), f.art);
    }
}

TEST_F(ConsoleArticle, ModeWithTypeGroupTakesTheSecondAnswerEvenWhenEmpty) {
    Mode("Ausf_Front_Typgr");
    // Only a rule of the other type group exists. The type-group search finds nothing, and that
    // empty answer stands instead of A-ANY.
    Rule({"v513"}, kOtherTg, "A-ANY");
    EXPECT_EQ(Art(), "START");
}

TEST_F(ConsoleArticle, FamilyModeWithTypeGroupRenamesTwoFamiliesInKz40AndWritesVariable515) {
    // In KZ40 the family "fhavanna" is searched as "fkieselgrau"; finish 515 itself ("v515") is
    // written into the console's variable 515.
    Mode("Ausf_Front_Beim_Fam_Typgr");
    in.programme = "KZ40";
    in.finish515Family = "fhavanna";
    OtherTypeGroupFirst({"fkieselgrau"});
    Rule({"fkieselgrau"}, kTg, "A-KIESEL");
    EXPECT_EQ(Art(), "A-KIESEL");
    EXPECT_EQ(console->GetStringLocal(VAR_BRAKVEL_BEIM_AUSF515_S, ""), "v515");

    in.finish515Family = "fghavanna";
    // The first rule is still in the table, but "fghavanna" is searched as "fgkieselgrau", so only
    // the new rule matches.
    Rule({"fgkieselgrau"}, kTg, "A-GKIESEL");
    EXPECT_EQ(Art(), "A-GKIESEL");

    // Elsewhere the family is searched as it is; a carcass family gives the carcass value.
    in.programme = "NK10";
    in.finish515Family = "fkorpus";
    Rule({"fkorpus"}, kTg, "A-KORPUS");
    EXPECT_EQ(Art(), "A-KORPUS");
    EXPECT_EQ(console->GetStringLocal(VAR_BRAKVEL_BEIM_AUSF515_S, ""), "weiss");
}

// ---- the schemes

struct SchemeCase {
    bool byClass;
    const char* scheme;
    std::vector<std::string> vars; // the fields the search must carry
    bool typeGroup;                // the console's type group, else any
};

// Prints the scheme string as the parameter in gtest messages.
void PrintTo(const SchemeCase& c, std::ostream* os) { *os << c.scheme; }

class ConsoleArticleScheme : public ConsoleArticle,
                             public ::testing::WithParamInterface<SchemeCase> {};

// Each scheme must search with exactly its listed fields in order; an empty entry means that field
// is searched empty. The red box must stay empty when a rule answers.
TEST_P(ConsoleArticleScheme, SearchesWithTheFieldsItNames) {
    const SchemeCase& c = GetParam();
    if (c.byClass)
        ByClass(c.scheme);
    else
        ByConstruction(c.scheme);
    // A rule of another type group answers only a search for any; a search with the type group
    // passes over it.
    if (c.typeGroup)
        OtherTypeGroupFirst(c.vars);
    Rule(c.vars, c.typeGroup ? kTg : kOtherTg, "FOUND");
    EXPECT_EQ(Art(), "FOUND");
    EXPECT_TRUE(console->GetRedBoxEntries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConsoleArticleScheme,
    ::testing::Values(
        SchemeCase{false, "530Var1_513Var2_545Var3", {"v530", "v513", "v545"}, true},
        SchemeCase{false, "530Var1_515Var2_545Var3", {"v530", "v515", "v545"}, true},
        SchemeCase{false, "530Var1_545Var3", {"v530", "", "v545"}, true},
        SchemeCase{false, "513Var1", {"v513"}, true},
        SchemeCase{false, "534Var1_533Var2", {"v534", "v533"}, true},
        SchemeCase{false, "534Var1_533famVar2", {"v534", "fam533"}, true},
        SchemeCase{false, "534Var1", {"v534"}, true},
        SchemeCase{false, "534Var1_515Var2", {"v534", "v515"}, true},
        SchemeCase{false, "534Var1_513Var2", {"v534", "v513"}, true},
        SchemeCase{false, "548Var1", {"v548"}, true}, SchemeCase{false, "515Var1", {"v515"}, true},
        SchemeCase{false, "530Var1", {"v530"}, true},
        SchemeCase{false, "515Var1_533Var2", {"v515", "v533"}, true},
        SchemeCase{false, "515Var1_533Var2_534Var3", {"v515", "v533", "v534"}, true},
        SchemeCase{true, "515Var1_548Var2", {"v515", "v548"}, true},
        SchemeCase{true, "533Var2", {"", "fam533"}, true},
        SchemeCase{true, "530Var1", {"v530"}, true}, SchemeCase{true, "532Var1", {"v532"}, true},
        SchemeCase{true, "528Var1_Fam", {"fam528"}, true},
        SchemeCase{true, "515Var1_538Var2_Var3_Var4", {"v515", "v538", "var3", "var4"}, false},
        SchemeCase{true, "533Var2_532Var3", {"", "v533", "v532"}, true}),
    [](const auto& info) {
        // "K1_" marks the construction type's key and "K2_" the class key; the first case is named
        // K1_530Var1_513Var2_545Var3.
        return std::string(info.param.byClass ? "K2_" : "K1_") + info.param.scheme;
    });

TEST_F(ConsoleArticle, ASchemeOfTheWrongKeyIsNotRun) {
    // Under the class key this scheme is not run, so the rule that would answer it is never asked.
    ByClass("534Var1"); // a scheme of the construction type's key only
    Rule({"v534"}, kTg, "FOUND");
    EXPECT_EQ(Art(), "START");
}

TEST_F(ConsoleArticle, BothKeysRunTheClassesAnswerLast) {
    ByConstruction("530Var1");
    ByClass("532Var1");
    Rule({"v530"}, kTg, "K1");
    // Only the construction type's rule exists so far, so its answer stands; once the class rule
    // is added, the class scheme runs later and K2 wins.
    EXPECT_EQ(Art(), "K1");
    Rule({"v532"}, kTg, "K2");
    EXPECT_EQ(Art(), "K2");
}

TEST_F(ConsoleArticle, AnEmptySchemeAnswerKeepsTheModesAnswer) {
    Mode("Ausf_Front");
    ByConstruction("548Var1");
    // The mode finds A-FRONT. Scheme 548Var1 finds no rule carrying "v548", and its empty answer
    // leaves A-FRONT in place.
    Rule({"v513"}, kOtherTg, "A-FRONT");
    EXPECT_EQ(Art(), "A-FRONT");
}

TEST_F(ConsoleArticle, WithoutAnArticleTheSchemes515And533SearchAgainWithoutVar1) {
    for (const char* scheme : {"515Var1_533Var2", "515Var1_533Var2_534Var3"}) {
        SCOPED_TRACE(scheme);
        platform::GetCatalog().Clear();
        Finishes("NK10");
        ByConstruction(scheme);
        OtherTypeGroupFirst({"", "v533"});
        // No rule carries "v515" in var1, so the first search fails. The repeat search with var1
        // empty and var2 "v533" answers, and the decoy shows that this repeat still carries the
        // type group.
        Rule({"", "v533"}, kTg, "OHNE-515");
        EXPECT_EQ(Art(), "OHNE-515");
    }
}

// ---- alternatives

TEST_F(ConsoleArticle, AlternativeOfScheme513ByTypeGroupOrInZoqpByArticle) {
    ByConstruction("513Var1");
    // For scheme 513 the alternative is keyed by the type group ("7" = kTg) and finish 513.
    Alternative("7", "v513", "ALT-TG");
    EXPECT_EQ(Art(), "ALT-TG");
    EXPECT_TRUE(console->GetRedBoxEntries().empty());

    in.programme = "ZOQP";
    // In ZOQP the alternative is keyed by the article instead, so the type-group row no longer
    // applies and the red box gets the not-deliverable message.
    EXPECT_EQ(Art(), "START"); // nothing for the article "START"
    EXPECT_THAT(console->GetRedBoxEntries(), ::testing::ElementsAre("NichtInAusfuehrungLieferbar"));
    // Cleared so that the next check sees only the entries of the next run.
    console->ClearRedBox();
    Alternative("START", "v513", "ALT-ART");
    EXPECT_EQ(Art(), "ALT-ART");
    EXPECT_TRUE(console->GetRedBoxEntries().empty());

    // Found in the table, the article names the alternative; no message.
    BeimTest::Rule("ZOQP", CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, {"v513"}, kTg, "Z-1");
    EXPECT_EQ(Art(), "Z-1");
    EXPECT_TRUE(console->GetRedBoxEntries().empty());
}

TEST_F(ConsoleArticle, AlternativeOfScheme515ByArticleAndFinish) {
    ByConstruction("515Var1");
    Rule({"v515"}, kTg, "A-515");
    // For scheme 515 the alternative is keyed by the article the rule found and by finish 515.
    Alternative("A-515", "v515", "ALT-515");
    EXPECT_EQ(Art(), "ALT-515");
}

TEST_F(ConsoleArticle, AlternativeOfScheme515548OnlyWhenBothFollowTheCarcass) {
    ByClass("515Var1_548Var2");
    in.finish515 = "fkorpus";
    Rule({"fkorpus", "v548"}, kTg, "A-C");
    Alternative("A-C", "515Var1_548Var2", "ALT-C");
    // Only finish 515 is "fkorpus" here, so the alternative keyed by the found article and the
    // scheme name is not taken.
    EXPECT_EQ(Art(), "A-C");
    in.finish548 = "fkorpus";
    Rule({"fkorpus", "fkorpus"}, kTg, "A-C");
    EXPECT_EQ(Art(), "ALT-C");
}

// ---- through the recompute

TEST_F(BeimTest, ConsoleRecomputeWritesTheArticleIntoItsErpNumber) {
    // The full recompute: finishes 534 "eiche" and 533 "glas", mapped by Family to "fglas" in
    // NK10. Scheme 534Var1_533famVar2 therefore searches {"eiche","fglas"}, and the ERP number
    // becomes "weiss" followed by NK-EG.
    CPO_ZR* console = Console()
                          .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_nako")
                          .lng(VAR_ZR_TYPGRUPPE_L, kTg)
                          .str(VI_AUSF_534, "eiche")
                          .str(VI_AUSF_533, "glas")
                          .str(VAR_ZR_VAR3_S, "drei")
                          .str(VAR_ZR_VAR4_S, "vier");
    Family("NK10", VI_AUSF_533, "glas", "fglas");
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, "ct_nako",
              "534Var1_533famVar2");
    Rule("NK10", CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, {"eiche", "fglas"}, kTg, "NK-EG");
    console->Run();
    EXPECT_EQ(Erp(console), "weissNK-EG");

    // Var3 and Var4 as the piece had them before its base recompute.
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, kKlasse,
              "515Var1_538Var2_Var3_Var4");
    // The class scheme searches any type group, so this kOtherTg rule with empty fields 1 and 2
    // answers; the class key runs last, so NK-34 replaces NK-EG.
    Rule("NK10", CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, {"", "", "drei", "vier"}, kOtherTg, "NK-34");
    console->Run();
    EXPECT_EQ(Erp(console), "weissNK-34");
}

} // namespace
