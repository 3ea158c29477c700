// The sliding-door wardrobe's article number: the preset, key, type-group and front-division
// schemes with the variant values each passes to the programme-table search, the mirror codes of
// the doors, and what the article found is written to.
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "modular_wardrobes/BrakvelModularNumbers.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "recorded_calls.h"
#include "sts_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modultest {
namespace {

using namespace brakvel_da;

// Type group given to every wardrobe from Make. Type-group switches are keyed by "5" and searches
// are expected to pass "5", so both tie back to this value unless a test overwrites the type
// group.
constexpr long TG = 5;

// Fixture for the sliding-door article tests. Make builds the wardrobe and stores it in w. Switch
// and Rule add catalogue data, and Run executes w and returns the article searches it made. Call
// Make before Rule and Run, because both read w.
class StsArticle : public StsScene {
protected:
    // A wardrobe of programme prog, type group 5, article "ART", with a finish for each number
    // the schemes read (value and family).
    CPO_ZR* Make(const std::string& prog = "TONQ", double dx = 2400) {
        // Each Make replaces w, so Rule and Run always act on the wardrobe built last. Earlier
        // wardrobes stay in the scene but the fixture no longer tracks them.
        w = Sts(prog, CT_SCHRA_STS, dx, 0, group);
        w->AddLong(VAR_ZR_TYPGRUPPE_L, TG, true);
        // The base article that the ERP checks fall back to: tests expect "weissART" when no
        // search finds an article.
        w->AddString(VAR_ZR_ARTIKELNR_S, "ART", true);
        // Every value and every non-empty family here is distinct, so an expected register names
        // the finish it came from. For example, "fglas" is the front finish's value and "glas" is
        // its family.
        const struct {
            long n;
            const char *value, *family;
        } finishes[] = {
            {VI_FRONT, "fglas", "glas"},
            {VI_AUSF_508, "fholz", "holz"},
            {VI_AUSF_509, "fglas2", "glas2"},
            {VI_AUSF_505, "f505", "fam505"},
            {VI_AUSF_519, "fsys", "sys"},
            {VI_AUSF_521, "f521", ""},
            {VI_AUSF_516, "f516", ""},
            {VI_AUSF_533, "f533", "fam533"},
            {VI_AUSF_556, "f556", ""},
            {VI_AUSF_527, "2quer", "quer"},
            {VI_FRONT_STS, "fghavanna", "havanna"},
            {VI_FRONT_2, "f530", ""},
            {VI_FRONT_3, "f545", ""},
        };
        for (const auto& f : finishes)
            Ausf(w, f.n, f.value, f.family);
        return w;
    }
    // Writes one catalogue switch: a key, two selectors and a value. The key schemes use
    // "progschalter" and the wardrobe's class name as selectors, while the presets use the
    // construction type and "progschalter".
    void Switch(const char* key, const std::string& sel1, const std::string& sel2,
                const std::string& value) {
        scene.ctp(key, sel1, sel2, value);
    }
    // An article rule: Var1 to Var4 and type group (-1: any) give article.
    void Rule(const std::vector<std::string>& vars, long tg, const std::string& article) {
        // The programme is read from w, so Make must come first. The sequence number grows with
        // each rule, and the class id matches the one the search passes. A type group of -1
        // becomes the "-1" that the preset search sends.
        platform::Row row{{"manufacturer", "brakvel"},
                          {"programme", w->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0)},
                          {"seq", std::to_string(++m_seq)},
                          {"class_id", "8300123"},
                          {"type_group", Zr2String(tg)},
                          {"article", article}};
        // All nine variant columns are always written, with missing ones left empty. Rule({}, 5,
        // "C1") therefore matches a search whose registers are all empty.
        for (size_t i = 0; i < 9; ++i)
            row["var" + std::to_string(i + 1)] = i < vars.size() ? vars[i] : "";
        scene.row("prog_article_rule", row);
    }
    // The variant values (Var1..Var4) and type group of each search, in call order.
    struct Search {
        // Only Var1 to Var4 are kept, so these tests cannot check registers five to nine. The type
        // group is kept as text: "-1" for a preset search and "5" for the other schemes here.
        std::vector<std::string> vars;
        std::string tg;
    };
    // Clears the recorded calls first, so each Run returns only the searches of its own run, in
    // call order. An empty result means no search took place.
    std::vector<Search> Run() {
        auto& h = platform::TestHooks::Get();
        h.calls.clear();
        // Logging is on only around w->Run, so calls made while the test builds the scene are not
        // recorded.
        h.callLog = true;
        w->Run();
        h.callLog = false;
        std::vector<Search> s;
        for (const auto& c : recorded::Of<recorded::ArticleSearch>())
            s.push_back({{c.Var(1), c.Var(2), c.Var(3), c.Var(4)}, c.TypeGroup()});
        return s;
    }

    CPO_ZR* w = nullptr;
    // Stays null in every test shown here and is passed unchanged to Sts.
    CPO_ZR* group = nullptr;
};

// Checks the raw argument list rather than the recorded search. It holds manufacturer, programme,
// three measures and class id, then Var1 to Var4 from the key scheme, an empty fifth register and
// type group "5". The remaining entries are fixed as recorded.
TEST_F(StsArticle, ASearchPassesAllNineteenArguments) {
    Make();
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           "513Var1_516Var2_533Var3_556Var4");
    auto& h = platform::TestHooks::Get();
    h.callLog = true;
    w->Run();
    const auto calls = h.CallsOf("CZRArtikelTools::GetArtikelNrFromProgTable");
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<std::string> expected = {
        "BRAKVEL", "TONQ", "2400", "650",  "2200", "8300123", "fglas", "f516", "f533", "f556",
        "",        "5",    "",     "null", "",     "",        "",      "",     ""};
    EXPECT_EQ(calls[0].args, expected);
}

// One preset-search case. s1 is the value of the progtable switch, and an empty s1 writes no
// switch. The three finish fields set numbers 506, 507 and 520.
struct PresetCase {
    double dx;
    const char* s1;
    const char* f506;
    const char* f507;
    const char* f520;
    std::vector<std::string> vars; // V1, V2, V3 of the preset search; empty: no search
};

// Gives GoogleTest a readable case name in failure output.
void PrintTo(const PresetCase& c, std::ostream* os) {
    *os << "width " << c.dx << " " << (c.s1 ? c.s1 : "-");
}

class Presets : public StsArticle, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(Presets, FillTheRegistersOfThePresetSearch) {
    const PresetCase& c = GetParam();
    Make("TONQ", c.dx);
    // Each family equals its value, except "fspiegel", whose family is "spiegel". So an expected
    // "spiegel" shows a family was read, and "fspiegel" shows a value was.
    for (const auto& [n, v] : {std::pair{VI_AUSF_506, c.f506}, std::pair{VI_AUSF_507, c.f507},
                               std::pair{VI_AUSF_520, c.f520}})
        Ausf(w, n, v, std::string(v) == "fspiegel" ? "spiegel" : v);
    // An empty s1 leaves the preset switch unset, and the first case then expects no search at
    // all.
    if (*c.s1)
        Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_sts", "progschalter", c.s1);
    // The fitting default for article "ART" is what the "sts_ausf_front_fd" preset puts in Var2.
    Switch(CTP_BRAKVEL_STS_FITTING_DEFAUL_S, "ART", "", "fit1");
    const auto s = Run();
    if (c.vars.empty()) {
        EXPECT_TRUE(s.empty());
        return;
    }
    ASSERT_EQ(s.size(), 1u);
    // Only three registers come from the case table; the fourth must be empty.
    EXPECT_EQ(s[0].vars, (std::vector<std::string>{c.vars[0], c.vars[1], c.vars[2], ""}));
    EXPECT_EQ(s[0].tg, "-1");
}

// Traces at width 2000: "sts_ausf_front" with 506 SL and 507 fspiegel gives Var2 "SL". At 2400 the
// same inputs give "spiegel", the 507 family. With "sts_ausf_front_520", 520 SM gives "SO" at
// width 2000 but "SM" at 2001, and 520 SL gives "SO" at 2400 but "SL" at 2000.
INSTANTIATE_TEST_SUITE_P(
    Sts, Presets,
    ::testing::Values(
        PresetCase{2400, "", "", "", "", {}},
        PresetCase{2400, "andere", "", "", "", {"holz_glas2", "", ""}},
        PresetCase{2000, "andere", "SR", "", "", {"holz_glas2", "SR", ""}},
        PresetCase{2400, "sts_ausf_front_fd", "", "", "", {"glas", "fit1", ""}},
        PresetCase{2400, "sts_ausf_front", "SL", "fspiegel", "", {"glas", "spiegel", ""}},
        PresetCase{2000, "sts_ausf_front", "SL", "fspiegel", "", {"glas", "SL", ""}},
        PresetCase{2000, "sts_ausf_front_520", "", "", "SM", {"glas", "SO", ""}},
        PresetCase{2001, "sts_ausf_front_520", "", "", "SM", {"glas", "SM", ""}},
        PresetCase{2400, "sts_ausf_front_520", "", "", "SL", {"glas", "SO", ""}},
        PresetCase{2000, "sts_ausf_front_520", "", "", "SL", {"glas", "SL", ""}},
        PresetCase{2400, "sts_sys_ausf_front", "SL", "", "", {"glas", "sys", ""}},
        PresetCase{2000, "sts_sys_ausf_front", "SL", "", "", {"glas", "SL", ""}},
        PresetCase{2400, "sts_var2_507", "", "fspiegel", "", {"", "spiegel", ""}},
        // The mirror rules end with 520: on a narrow wardrobe its middle door is none.
        PresetCase{2000, "andere", "SL", "", "SM", {"holz_glas2", "SO", ""}},
        PresetCase{2001, "andere", "SL", "", "SM", {"holz_glas2", "SM", ""}}));

// Var1 is switched on and Var2 off for type group 5, so the search carries only "spiegel_rechts".
// The not-deliverable switch keyed by "2200" and the 507 family "spiegel" posts one message.
TEST_F(StsArticle, TheVar2507PresetTakesItsSwitchesAndItsDeliverability) {
    Make();
    Ausf(w, VI_AUSF_507, "fspiegel", "spiegel");
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_sts", "progschalter", "sts_var2_507");
    Switch(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_JN_S, "progschalter", "5", "JA");
    Switch(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR2_JN_S, "progschalter", "5", "NEIN");
    Switch(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, "2200", "spiegel", "x");
    const auto s = Run();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].vars, (std::vector<std::string>{"spiegel_rechts", "", "", ""}));
    EXPECT_EQ(Messages(w, RB_NICHT_IN_FRONT_AUSF_LIEFERBAR), 1);
}

// A front division containing drawers sets Var3 to "AZ". Once Var1 is "ohne_Ausfuehrung", that
// value fills Var1 and the other registers are empty, including the earlier "AZ". at(0) throws,
// failing the test, if no search ran.
TEST_F(StsArticle, DrawersInTheFrontsAndNoFinishOverrideTheRegisters) {
    Make();
    w->F_SS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "sts_az");
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_sts", "progschalter", "andere");
    Switch(CTP_BRAKVEL_STS_FRONT_ENTHAELT_AUSZUEGE_S, "sts_az", "proginfo", "JA");
    EXPECT_EQ(Run().at(0).vars, (std::vector<std::string>{"holz_glas2", "", "AZ", ""}));
    w->AddString(VAR_ZR_VAR1_S, "ohne_Ausfuehrung", true);
    EXPECT_EQ(Run().at(0).vars, (std::vector<std::string>{"ohne_Ausfuehrung", "", "", ""}));
}

// "-" is the default passed to GetStringLocal, so it marks a mirror variable the run did not
// write. Example: 506 SL with nothing in 520 at width 2400 gives left "SL", right "SO" and no
// middle. The "ct_schra_sts_sys" construction type writes only the middle, as "fsys", the 519
// value from Make.
TEST_F(StsArticle, MirrorCodesOfTheDoors) {
    struct Case {
        const char* prog;
        double dx;
        const char *ct, *f506, *f507, *f520;
        const char *li, *mitte, *re; // "-": not written
    };
    const Case cases[] = {
        {"TONQ", 2400, "ct_schra_sts", "SL", "", "", "SL", "-", "SO"},
        {"TONQ", 2400, "ct_schra_sts", "SL", "", "SR", "SO", "SO", "SR"},
        {"TONQ", 2400, "ct_schra_sts", "", "", "SM", "SO", "SM", "SO"},
        {"TONQ", 2400, "ct_schra_sts", "", "", "SA", "SA", "SA", "SA"},
        {"TONQ", 1800, "ct_schra_sts", "SO", "fspiegel", "", "SO", "fspiegel", "SO"},
        {"BOY2", 1800, "ct_schra_sts", "", "fspiegel", "", "-", "-", "-"},
        {"BOY2", 2400, "ct_schra_sts", "", "fspiegel", "", "-", "fspiegel", "-"},
        {"TONQ", 2400, "ct_schra_sts_sys", "SL", "fspiegel", "SR", "-", "fsys", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prog) + " " + c.f506 + "/" + c.f507 + "/" + c.f520);
        Make(c.prog, c.dx);
        // The construction type is set per case, since the mirror codes depend on it as well as on
        // programme and width.
        w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, c.ct);
        Ausf(w, VI_AUSF_506, c.f506);
        Ausf(w, VI_AUSF_507, c.f507);
        Ausf(w, VI_AUSF_520, c.f520);
        w->Run();
        EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_STS_SPIEGEL_LI_S, "-"), c.li);
        EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_STS_SPIEGEL_MITTE_S, "-"), c.mitte);
        EXPECT_EQ(w->GetStringLocal(VAR_BRAKVEL_STS_SPIEGEL_RE_S, "-"), c.re);
    }
}

struct KeyCase {
    const char* key;
    std::vector<std::string> vars;
};

// Names each case after its key scheme in failure output.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << "key " << c.key; }

class KeySchemes : public StsArticle, public ::testing::WithParamInterface<KeyCase> {};

// Var1 is preset to "v1" for the schemes that read the register itself. The alternative switch
// maps the 521 value "f521" in Var1 to "alt521".
TEST_P(KeySchemes, PassTheirFinishes) {
    Make();
    Ausf(w, VI_AUSF_507, "fspiegel", "spiegel");
    w->AddString(VAR_ZR_VAR1_S, "v1", true);
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           GetParam().key);
    Switch(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S, "f521", "Var1", "alt521");
    const auto s = Run();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].vars, GetParam().vars);
    EXPECT_EQ(s[0].tg, "5");
}

// Traced results: "521Var1Alternativ_513Var2" gives "alt521" and "fglas", while plain "521Var1"
// keeps "f521". "527Var1" gives the family "quer", but "528Var1_527Var2" gives the value "2quer".
// "530Var1_513Var2_545Var3" puts "f545" in Var2 and "fglas" in Var3.
INSTANTIATE_TEST_SUITE_P(
    Sts, KeySchemes,
    ::testing::Values(
        KeyCase{"521Var1Alternativ_513Var2", {"alt521", "fglas", "", ""}},
        KeyCase{"513Var1_520Var2", {"fglas", "", "", ""}},
        KeyCase{"513Var1_516Var2_533Var3_556Var4", {"fglas", "f516", "f533", "f556"}},
        KeyCase{"sts_TypGr_507Var2", {"", "spiegel", "", ""}},
        KeyCase{"sts_var2_507_typgruppe", {"holz_glas2", "fspiegel", "", ""}},
        KeyCase{"Var1_507Var2", {"v1", "fspiegel", "", ""}},
        KeyCase{"sts_var1_508_typgruppe", {"fholz", "", "", ""}},
        KeyCase{"527Var1_528Var2", {"quer", "havanna", "", ""}},
        KeyCase{"521Var1", {"f521", "", "", ""}}, KeyCase{"fam513Var1_tg", {"glas", "", "", ""}},
        KeyCase{"528_Var1", {"fghavanna", "", "", ""}},
        KeyCase{"528Var1_533Var2", {"fghavanna", "f533", "", ""}},
        KeyCase{"528Var1_527Var2", {"fghavanna", "2quer", "", ""}},
        KeyCase{"528Var1_Fam", {"havanna", "", "", ""}}, KeyCase{"530Var1", {"f530", "", "", ""}},
        KeyCase{"513Var1", {"fglas", "", "", ""}},
        KeyCase{"530Var1_513Var2_545Var3", {"f530", "f545", "fglas", ""}},
        KeyCase{"545Var1", {"f545", "", "", ""}},
        KeyCase{"527Var1_513Var2", {"quer", "glas", "", ""}},
        KeyCase{"533Var2", {"", "fam533", "", ""}}, KeyCase{"527Var1", {"quer", "", "", ""}}));

struct KeyVariantCase {
    const char* prog;
    const char* key;
    long tg;
    const char* var1;
    const char* var2;
    std::vector<std::string> vars;
};

void PrintTo(const KeyVariantCase& c, std::ostream* os) {
    *os << c.prog << " " << c.key << " type group " << c.tg;
}

class KeySchemeVariants : public StsArticle,
                          public ::testing::WithParamInterface<KeyVariantCase> {};

// Overrides type group, Var1 and Var2 after Make, so each case can vary what the scheme reads.
TEST_P(KeySchemeVariants, FollowTypeGroupVar1AndProgramme) {
    const KeyVariantCase& c = GetParam();
    Make(c.prog);
    Ausf(w, VI_AUSF_507, "fspiegel", "spiegel");
    w->AddLong(VAR_ZR_TYPGRUPPE_L, c.tg, true);
    w->AddString(VAR_ZR_VAR1_S, c.var1, true);
    w->AddString(VAR_ZR_VAR2_S, c.var2, true);
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           c.key);
    const auto s = Run();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].vars, c.vars);
}

// Traces: "sts_var2_507_typgruppe" gives "fspiegel" in Var2 at type group 5 in KeySchemes, but an
// empty Var2 at 99 and 999. For GOFT, "527Var1_513Var2" fills Var2 with "glas" only when Var2 is
// preset ("x"). With Var1 empty, "528Var1_533Var2" leaves Var1 empty.
INSTANTIATE_TEST_SUITE_P(
    Sts, KeySchemeVariants,
    ::testing::Values(
        KeyVariantCase{"TONQ", "sts_var2_507_typgruppe", 99, "", "", {"holz_glas2", "", "", ""}},
        KeyVariantCase{"TONQ", "sts_var2_507_typgruppe", 999, "", "", {"holz_glas2", "", "", ""}},
        KeyVariantCase{"TONQ", "527Var1_528Var2", 99, "", "", {"quer", "", "", ""}},
        KeyVariantCase{"TONQ", "513Var1_520Var2", 5, "SO", "", {"fglas", "SO", "", ""}},
        KeyVariantCase{"TONQ", "528Var1_533Var2", 5, "", "", {"", "f533", "", ""}},
        KeyVariantCase{"GOFT", "527Var1_513Var2", 5, "", "", {"quer", "", "", ""}},
        KeyVariantCase{"GOFT", "527Var1_513Var2", 5, "", "x", {"quer", "glas", "", ""}},
        KeyVariantCase{"KZ30", "528Var1_527Var2", 5, "", "", {"fgkieselgrau", "1quer", "", ""}}));

// The KZ30 search carries other front values (see the last KeySchemeVariants case), but the
// wardrobe's own 528 finish keeps "fghavanna".
TEST_F(StsArticle, Kz30SearchesUnderTheSuccessorButKeepsItsFinish) {
    Make("KZ30");
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           "528Var1_527Var2");
    Run();
    EXPECT_EQ(w->GetStringLocal(VI_FRONT_STS, ""), "fghavanna");
}

// The not-deliverable switch is keyed by "2200" and the 513 value "fglas"; one message is
// expected.
TEST_F(StsArticle, TheNotDeliverableKeyOfFinish513PostsItsMessage) {
    Make();
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           "513Var1");
    Switch(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, "2200", "fglas", "x");
    Run();
    EXPECT_EQ(Messages(w, RB_NICHT_IN_FRONT_AUSF_LIEFERBAR), 1);
}

// With finish 507 never set in Make, this scheme makes no search at all.
TEST_F(StsArticle, AKeySchemeOnTheKeyOfFinish507NeedsThatKey) {
    Make();
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           "Var1_507Var2");
    EXPECT_TRUE(Run().empty()); // 507 undefined: no key, no search
}

// Each case gets its own construction type, so the switches of earlier cases, keyed by
// construction type, do not match later ones. s2 is keyed by type group "5" and s3 by front
// division "fa".
TEST_F(StsArticle, TypeGroupAndFrontDivisionSchemes) {
    struct Case {
        const char* s2;
        const char* s3;
        std::vector<std::string> vars;
    };
    const Case cases[] = {
        {"sts_var2_fam507_tg", "", {"", "spiegel", "", ""}},
        {"sts_var2_fam513_tg", "", {"", "glas", "", ""}},
        {"sts_ohne_var_tg", "", {"", "", "", ""}},
        {"sts_var1_fam505_tg", "", {"fam505", "", "", ""}},
        {"sts_var1_fam509_tg", "", {"glas2", "", "", ""}},
        {"sts_var2_fam508_tg", "", {"", "holz", "", ""}},
        {"sts_var1_fam509_var2_fam508_tg", "", {"glas2", "holz", "", ""}},
        {"", "fglas_fkor", {"fglas2", "fkorpus", "", ""}},
        {"", "fholz_fholz", {"fholz", "fholz", "", ""}},
        {"", "fglas_fholz", {"fglas2", "fholz", "", ""}},
        {"", "508Var2_533Var3", {"fholz", "fholz", "f533", ""}},
    };
    long n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s2) + c.s3);
        Make();
        Ausf(w, VI_AUSF_507, "fspiegel", "spiegel");
        const std::string ct = "ct_" + std::to_string(++n); // a switch of its own
        w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        w->F_SS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "fa");
        if (*c.s2)
            Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_MIT_TG_S, ct, "5", c.s2);
        if (*c.s3)
            Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_UEBER_FRONTAUFTEILUNG_S, ct, "fa", c.s3);
        const auto s = Run();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].vars, c.vars);
        EXPECT_EQ(s[0].tg, "5");
    }
}

// Rules pile up in the scene across runs. "holz_glas2" for any type group matches the preset
// search (A1). "f521" matches the later key scheme (B1). The D1 and C1 rules match the
// front-division and type-group searches, and D1 wins because that search comes last.
TEST_F(StsArticle, TheLastSearchThatFindsAnArticleWins) {
    Make();
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_sts", "progschalter", "andere");
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           "521Var1");
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_MIT_TG_S, "ct_schra_sts", "5", "sts_ohne_var_tg");
    w->F_SS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "fa");
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_UEBER_FRONTAUFTEILUNG_S, "ct_schra_sts", "fa",
           "fholz_fholz");
    Run();
    EXPECT_EQ(Erp(w), "weissART"); // nothing found: the article stays
    Rule({"holz_glas2"}, -1, "A1");
    Run();
    EXPECT_EQ(Erp(w), "weissA1");
    Rule({"f521"}, 5, "B1");
    Run();
    EXPECT_EQ(Erp(w), "weissB1");
    Rule({"fholz", "fholz"}, 5, "D1"); // the front division overrides the type group
    Rule({}, 5, "C1");
    Run();
    EXPECT_EQ(Erp(w), "weissD1");
}

// The schemes that take their article at once take only an article found.
TEST_F(StsArticle, AnImmediateSchemeThatFindsNothingKeepsTheArticle) {
    Make();
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           "533Var2");
    Run();
    EXPECT_EQ(Erp(w), "weissART");
}

// The switch is keyed by programme alone, so it can be set before the wardrobe exists. "ABCD" is
// cut to "ABC", and "XYZ" stays as it is.
TEST_F(StsArticle, TheCatalogueMayCutTheArticleToThreeCharacters) {
    Switch(CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S, "TONQ", "", "STS");
    Make();
    w->AddString(VAR_ZR_ARTIKELNR_S, "ABCD", true);
    Run();
    EXPECT_EQ(Erp(w), "weissABC");
    w->AddString(VAR_ZR_ARTIKELNR_S, "XYZ", true);
    Run();
    EXPECT_EQ(Erp(w), "weissXYZ");
    // The length test counts the carcass finish too: "" + "AB" is not written, nor "" + "ABC",
    // which is three characters and not more.
    w->AddString(600, "", true);
    for (const char* article : {"AB", "ABC"}) {
        SCOPED_TRACE(article);
        w->AddString(VAR_ZR_ARTIKELNR_S, article, true);
        w->DelString(VAR_ZR_ERP_ARTIKELNR_S);
        Run();
        EXPECT_EQ(Erp(w), "<none>");
    }
}

// The front scheme's Var2 and Var3 are "f545" and "fglas", not in the order of its name, so the
// rule lists them that way. The message count is still one after the rule lets the search find R1.
TEST_F(StsArticle, AMissingArticleOfTheFrontSchemePostsRedbox) {
    Make();
    Switch(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_STS_PO",
           "530Var1_513Var2_545Var3");
    Run();
    EXPECT_EQ(Messages(w, "redbox"), 1);
    Rule({"f530", "f545", "fglas"}, 5, "R1");
    Run();
    EXPECT_EQ(Messages(w, "redbox"), 1);
    EXPECT_EQ(Erp(w), "weissR1");
}

// The group is added before Make. The member carries the group article "VZ7" and the group's GUID,
// and the group's ERP number is expected to be "weissVZ7".
TEST_F(StsArticle, TheGroupTakesItsErpNumberFromItsMember) {
    CPO_ZR* g = scene.add(CLASSID_ZR_PLANUNGSGRUPPE);
    Make();
    w->AddString(VAR_ZR_GRUPPEN_ARTIKELNR_S, "VZ7", true);
    w->AddString(VAR_ZR_GRUPPEN_GUID_S, g->GetGUID(), true);
    Run();
    EXPECT_EQ(Erp(g), "weissVZ7");

    // With the group's own article search the member leaves the group's number alone.
    g->DelString(VAR_ZR_ERP_ARTIKELNR_S);
    // With the group search switched on for TONQ, the member's run writes no ERP number to the
    // group, which the deleted value just before makes visible.
    Switch(CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, "proginfo", "TONQ", "1");
    Run();
    EXPECT_FALSE(g->HasString(VAR_ZR_ERP_ARTIKELNR_S));
}

} // namespace
} // namespace modultest
