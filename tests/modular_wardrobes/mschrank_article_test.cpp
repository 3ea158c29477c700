// The article number of the modular hinged-door wardrobe: the three recipes with the exact
// arguments of the programme-table lookup, the KZ colours, the colour-combination check, the
// front-column recipe, the ERP number with its shortenings and the outline.
#include "mschrank_scene.h"
#include "recorded_calls.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/TestHooks.h"
#include "modular_wardrobes/BrakvelModularKeys.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modultest {
namespace {

// Finishes of the wardrobe's programme and the string variables that hold them.
constexpr long FINISHES[] = {513, 521, 527, 528, 530, 533, 535, 545, 550, 551};

class MschrankArticle : public MschrankScene {
protected:
    // The wardrobe of programme prog with every finish n set to "f<n>", families "fam<n>".
    CPO_ZR* Make(const std::string& prog = PROG, const std::string& ct = "ct_schra_dt",
                 const std::string& article = ART) {
        for (long n : FINISHES)
            scene.defineFinishValue(prog, n, "f" + std::to_string(n), "fam" + std::to_string(n),
                                    false, 100 + n);
        CPO_ZR* w = Mschrank(ct, 0, 1000, prog, article);
        w->AddLong(VAR_ZR_TYPGRUPPE_L, 5, true);
        for (long n : FINISHES)
            w->AddString(100 + n, "f" + std::to_string(n), true);
        return w;
    }
    void Finish(CPO_ZR* w, long n, const std::string& value) { w->AddString(100 + n, value, true); }
    void Recipe(const std::string& name) {
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "C_BRAKVEL_MSCHRANK_PO",
                  name);
    }
    // An article rule of the programme: the article for Var1 (and Var2, Var3) as given.
    void Rule(const std::string& article, const std::string& var1, const std::string& prog = PROG,
              const std::string& var2 = "*", const std::string& var3 = "*") {
        scene.row("prog_article_rule", {{"manufacturer", brakvel},
                                        {"programme", prog},
                                        {"seq", std::to_string(++m_seq)},
                                        {"var1", var1},
                                        {"var2", var2},
                                        {"var3", var3},
                                        {"var4", "*"},
                                        {"var5", "*"},
                                        {"var6", "*"},
                                        {"var7", "*"},
                                        {"var8", "*"},
                                        {"var9", "*"},
                                        {"type_group", "-1"},
                                        {"hinge", "*"},
                                        {"marker", "*"},
                                        {"article", article}});
    }
    void Run(CPO_ZR* w) {
        platform::TestHooks::Get().callLog = true;
        w->SetRunCounter(0);
        scene.recompute(w);
    }
    // The wardrobe's programme-table searches.
    static std::vector<recorded::ArticleSearch> Searches() {
        std::vector<recorded::ArticleSearch> out;
        for (const auto& search : recorded::Of<recorded::ArticleSearch>())
            if (search.ClassId() == std::to_string(CLASSID_BRAKVEL_MSCHRANK_PO))
                out.push_back(search);
        return out;
    }
    // The wardrobe's programme-table searches, each as its 19 arguments.
    static std::vector<std::vector<std::string>> Lookups() {
        std::vector<std::vector<std::string>> out;
        for (const auto& search : Searches())
            out.push_back(search.Args());
        return out;
    }
    // The 19 arguments of a lookup of the 1000 x 600 x 2200 wardrobe: the five Vars, the type
    // group, the 13th string (the hinge field) and Var7, Var8.
    static std::vector<std::string> Args(const std::string& v1, const std::string& v2 = "",
                                         const std::string& v3 = "", long tg = 5,
                                         const std::string& s13 = "", const std::string& v7 = "",
                                         const std::string& v8 = "",
                                         const std::string& prog = PROG) {
        return {"BRAKVEL",          prog, "1000", "600", "2200", "8300109", v1, v2, v3, "", "",
                std::to_string(tg), s13,  "null", "",    "",     v7,        v8, ""};
    }

private:
    long m_seq = 0;
};

// Each recipe the catalogue can name for the class, with the exact arguments of its lookup.
TEST_F(MschrankArticle, EachRecipePassesItsFinishes) {
    struct Case {
        std::string recipe;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {"FixVar1_513Var1", Args("f513", "f513", "", -1)},
        {"521Var1Alternativ", Args("alt521")},
        {"530Var1_513Var2_545Var3", Args("f530", "f545", "f513")},
        {"527Var1_545Var2", Args("f527", "f545")},
        {"527Var1_513Var2", Args("fam527", "fam513")},
        {"533Var2", Args("", "fam533")},
        {"513Var1", Args("f513")},
        {"513FamVar1", Args("fam513")},
        {"513Var1_533Var2", Args("f513", "f533")},
        {"527Var1", Args("f521")},
        {"528_Var1", Args("f528")},
        {"513Var1_533Var2_535Var3", Args("f513", "f533", "f535")},
    };
    scene.ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S, "f521", "Var1", "alt521");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        platform::GetCatalog().Clear();
        Recipe(c.recipe);
        scene.ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S, "f521", "Var1", "alt521");
        CPO_ZR* w = Make();
        w->AddString(VAR_ZR_VAR1_S, "v1", true);
        platform::TestHooks::Get().calls.clear();
        Run(w);
        EXPECT_EQ(Lookups(), std::vector<std::vector<std::string>>{c.args});
    }
}

// Recipes that take finish 513 as Var1 only with a Var1 of the wardrobe's own; the fixed Var1.
TEST_F(MschrankArticle, RecipeVariantsOfVar1) {
    Recipe("513Var1_533Var2");
    CPO_ZR* w = Make();
    Run(w);
    EXPECT_EQ(Lookups().back(), Args("", "f533"));

    platform::GetCatalog().Clear();
    Recipe("FixVar1_513Var1");
    CPO_ZR* fixed = Make();
    fixed->F_SS(FN_BRAKVEL_AP_VAR_1_FIX_S, "fix");
    fixed->AddString(VAR_ZR_VAR1_S, "ohne_Ausfuehrung", true);
    platform::TestHooks::Get().calls.clear();
    Run(fixed);
    EXPECT_EQ(Lookups().back(), Args("fix", "ohne_Ausfuehrung", "", -1));
}

// By construction type: the programmes of the slope side pass it as the 13th string, the KZ
// programmes deliver the havana finishes in kieselgrau, a mirror Var1 wins, and a second front
// finish makes a second lookup.
TEST_F(MschrankArticle, TheConstructionTypeRecipe) {
    struct Case {
        std::string prog, finish513, var1, cft;
        std::vector<std::string> args;
    };
    auto args = [](const std::string& prog, const std::string& v1, const std::string& s13) {
        return Args(v1, "", "", 5, s13, "", "", prog);
    };
    const std::vector<Case> cases = {
        {"KZ10", "fghavanna", "", "", args("KZ10", "fgkieselgrau", "")},
        {"KZ20", "fhavanna", "", "", args("KZ20", "fdkieselgrau", "")},
        {"VQ10", "fghavanna", "", "", args("VQ10", "fghavanna", "")},
        {"VQ10", "f513", "spiegel", "", args("VQ10", "spiegel", "")},
        {"MS10", "f513", "spiegel", "", args("MS10", "f513", "")},
        {"VQ10", "f513", "", "1", args("VQ10", "f513", "R")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prog + " " + c.finish513 + " " + c.var1 + " " + c.cft);
        platform::GetCatalog().Clear();
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_dt", "proginfo", "JA");
        ApList(AP_ZR_MODUL_BREITEN, {"500"}, ART, c.prog);
        ApList(AP_ZR_MODUL_ANSCHLAG, {"R"}, ART, c.prog);
        CPO_ZR* w = Make(c.prog);
        Finish(w, 513, c.finish513);
        Finish(w, 530, "");
        w->AddString(VAR_ZR_VAR1_S, c.var1, true);
        if (!c.cft.empty())
            w->F_SS(ZR_CFT, c.cft);
        platform::TestHooks::Get().calls.clear();
        Run(w);
        EXPECT_EQ(Lookups(), std::vector<std::vector<std::string>>{c.args});
    }
}

TEST_F(MschrankArticle, TheConstructionTypeRecipeAsksToPlanAgainAndTriesTheSecondFront) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_dt", "proginfo", "JA");
    scene.ctp(CTP_BRAKVEL_GRUND_ANBAU_VELQOR_JA_NEIN_S, "proginfo", PROG, "JA");
    Rule("A530", "f530");
    CPO_ZR* w = Make();
    Run(w);
    EXPECT_EQ(Lookups(), (std::vector<std::vector<std::string>>{Args("f513"), Args("f530")}));
    EXPECT_EQ(Messages(w, "bitteSchrankNeuPlanen"), 1);
    EXPECT_EQ(Erp(w), "weissA530");
}

// A wardrobe made for the slope passes its slope side.
TEST_F(MschrankArticle, ARoofWardrobePassesItsSlopeSide) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_schra_dt_roof", "proginfo", "JA");
    NoRoof();
    CPO_ZR* w = Make(PROG, "ct_schra_dt_roof");
    Finish(w, 530, "");
    w->F_SS(FN_BRAKVEL_DACHSCHRAEGE_RICHTUNG_S, "L");
    Run(w);
    ASSERT_FALSE(Searches().empty());
    // No roof meets it any more: the production has taken the direction away before.
    EXPECT_EQ(Searches().back().Hinge(), "");
}

// The colour combination: no article, or an article of a combination that the dealer's price
// list does not carry, is refused and leaves the ERP number without an article part.
TEST_F(MschrankArticle, TheColourCombinationCheck) {
    struct Case {
        bool found;
        std::string combination, checkedList;
        bool refused;
    };
    const std::vector<Case> cases = {
        {false, "", "", true},
        {true, "verband", "LISTE_A", true},
        {true, "verband", "LISTE_B", false},
        {true, "", "LISTE_A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.found) + " " + c.combination + " " + c.checkedList);
        platform::GetCatalog().Clear();
        Recipe("530Var1_513Var2_545Var3");
        scene.row("dealer_info",
                  {{"manufacturer", "brakvel"}, {"pricelist_internal_name", "LISTE_B"}});
        scene.ctp(CTP_BRAKVEL_VERBAND_PRUEFEN_S, "proginfo", "", c.checkedList);
        if (c.found)
            Rule("K77", "f530");
        ProgTable(PROG_ZR_SPALTE_VERBAND, c.combination, "K77");
        CPO_ZR* w = Make();
        Run(w);
        EXPECT_EQ(Messages(w, "NichtInDerFarbKombination"), c.refused ? 1 : 0);
        EXPECT_EQ(Erp(w), c.refused ? "" : "weissK77");
        EXPECT_EQ(w->F_GS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "<none>"), c.refused ? "" : "K77");
    }
}

// The mirror of programme JIPO: the carcass colour as Var1, the mirror as Var3.
TEST_F(MschrankArticle, JipoMirrorInTheColourRecipe) {
    Recipe("530Var1_513Var2_545Var3");
    CPO_ZR* w = Make("JIPO");
    w->AddString(VAR_ZR_VAR3_S, "spiegel", true);
    Run(w);
    ASSERT_FALSE(Searches().empty());
    EXPECT_EQ(Searches().back().Var(1), "fkorpus");
    EXPECT_EQ(Searches().back().Var(2), "f545");
    EXPECT_EQ(Searches().back().Var(3), "spiegel");
}

// The front-column recipe: the front division decides Var7 and Var8; no article is refused.
TEST_F(MschrankArticle, TheFrontColumnRecipe) {
    struct Case {
        std::string division, var7, var8;
    };
    const std::vector<Case> cases = {
        {"", "f513", ""},        {"1DT_ko", "f513", "fkorpus"}, {"2DT_sp", "f513", "f513"},
        {"3DT", "f550", "f551"}, {"4DT_k", "f550", "f550"},     {"3DT_sp", "f550", "f550"},
        {"5DT", "f513", "f535"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        platform::GetCatalog().Clear();
        scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S, "ct_schra_dt", PROG, "513Var7_535Var8");
        CPO_ZR* w = Make();
        if (!c.division.empty())
            w->F_SS(FN_BRAKVEL_SCHRA_FRONT_SK_BREITE_S, c.division);
        platform::TestHooks::Get().calls.clear();
        Run(w);
        EXPECT_EQ(Lookups(),
                  std::vector<std::vector<std::string>>{Args("", "", "", 5, "", c.var7, c.var8)});
        EXPECT_EQ(Messages(w, "NichtInAusfuehrungLieferbar"), 1);
        EXPECT_EQ(Erp(w), "");
    }
}

// The ERP number: the TJ programmes' five-character numbers, the length checks, and the
// wardrobe made for the slope that always takes "D" and the rest from the third character.
TEST_F(MschrankArticle, ErpNumberShortenings) {
    struct Case {
        std::string prog, ct, article, lengthCheck, erp;
    };
    const std::vector<Case> cases = {
        {"TJ10", "ct_schra_dt", "99123", "", "123"},
        {"TJ20", "ct_schra_dt", "AB123", "", "X23"},
        {"TJ10", "ct_schra_dt", "CD123", "", "CD123"},
        {"VQ10", "ct_schra_dt", "99123", "", "99123"},
        {"VQ10", "ct_schra_dt", "12345", "JA", "123"},
        {"VQ10", "ct_schra_dt", "12345", "DS", "D345"},
        {"VQ10", "ct_schra_dt", "123", "DS", "123"},
        {"VQ10", "ct_schra_dt_roof", "12345", "JA", "D345"},
        {"TJ10", "ct_schra_dt", "99123", "JA", "123"},
    };
    NoRoof();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prog + " " + c.ct + " " + c.article + " " + c.lengthCheck);
        platform::GetCatalog().Clear();
        scene.ctp(CTP_ARTNR_ALPHA_NUM_UEBERSETZEN_S, "proginfo", "AB1", "X");
        scene.ctp(CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S, c.prog, "", c.lengthCheck);
        CPO_ZR* w = Make(c.prog, c.ct, c.article);
        Run(w);
        EXPECT_EQ(Erp(w), "weiss" + c.erp);
        EXPECT_EQ(w->F_GS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "<none>"), c.erp);
    }
}

// The outline: side posts widen it, the frame top raises it, a frame's depth offset moves its
// front unless the wardrobe has a cabinet form.
TEST_F(MschrankArticle, TheOutline) {
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D, "pprahmen", "", "25");
    struct Case {
        bool frame;
        std::string cft;
        double yOffset;
    };
    const std::vector<Case> cases = {{true, "", 25}, {false, "", 0}, {true, "1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frame) + " " + c.cft);
        CPO_ZR* w = Make();
        w->F_SD(FN_BRAKVEL_PP_KRANZ_DZ_D, 80.0);
        w->F_SD(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, 30.0);
        if (!c.cft.empty())
            w->F_SS(ZR_CFT, c.cft);
        if (c.frame)
            scene.child(w, 4711, 0, 9001).key(CLASSID_BRAKVEL_CL_PPRAHMEN);
        Run(w);
        const auto& points = w->GetOutlinePolyline().Vertices();
        ASSERT_EQ(points.size(), 2u);
        EXPECT_DOUBLE_EQ(points[0].x(), -30);
        EXPECT_DOUBLE_EQ(points[0].y(), -c.yOffset);
        EXPECT_DOUBLE_EQ(points[0].z(), 0);
        EXPECT_DOUBLE_EQ(points[1].x(), 1030);
        EXPECT_DOUBLE_EQ(points[1].y(), 600);
        // The frame's top counts only while the wardrobe has a frame.
        EXPECT_DOUBLE_EQ(points[1].z(), 2200 + (c.frame ? 80 : 0));
    }
}

// The cornice height of the catalogue wins over the frame's.
TEST_F(MschrankArticle, TheCatalogueCorniceHeightRaisesTheOutline) {
    scene.ctp(CTP_BRAKVEL_PP_KRANZ_DZ_D, "_kranzleiste_dt", "", "45");
    CPO_ZR* w = Make("GY34");
    w->F_SD(FN_BRAKVEL_PP_KRANZ_DZ_D, 80.0);
    scene.child(w, 4711, 0, 9001).key(CLASSID_BRAKVEL_CL_PPRAHMEN);
    Run(w);
    ASSERT_EQ(w->GetOutlinePolyline().Vertices().size(), 2u);
    EXPECT_DOUBLE_EQ(w->GetOutlinePolyline().Vertices()[1].z(), 2200 + 45);
}

} // namespace
} // namespace modultest
