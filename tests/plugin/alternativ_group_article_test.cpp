// The combined article of a planning group: the search recipes, the sizes each passes, the
// shortened finish-537 article, the parent's own article of one programme with its fallback, and
// nothing written without a recipe result, a parent or a named object.
#include "plugin_support.h"
#include "recorded_calls.h"

#include "BrakvelUtil.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Columns = std::vector<std::pair<std::string, std::string>>;

// String variables that hold the finishes the lookups read.
constexpr long IDX_KORPUS = 20500;
constexpr long IDX_FRONT = 20513;
constexpr long IDX_537 = 20537;
constexpr long IDX_FRONT_2 = 20530;
constexpr long IDX_533 = 20533;
constexpr long IDX_535 = 20535;

class GroupArticle : public plugintest::PluginSceneTest {
protected:
    // A group of 2400 x 650 x 2300 with a sliding-door wardrobe 1200 x 640 x 2200 in it, and the
    // object the wardrobe's group GUID names.
    void Build(const std::string& programme, long parentClass = CLASSID_ZR_PLANUNGSGRUPPE) {
        group = scene.add(parentClass)
                    .dim(2400, 650, 2300)
                    .str(VAR_ZR_ARTIKELNR_S, "GRP7")
                    .lng(VAR_ZR_TYPGRUPPE_L, 12);
        named = scene.add(CLASSID_ZR_PLANUNGSGRUPPE).dim(1, 1, 1);
        wardrobe = scene.child(group, 1, 0, CLASSID_BRAKVEL_MSCHRANK_STS_PO)
                       .dim(1200, 640, 2200)
                       .str(VAR_ZR_PROGRAMM_S, programme)
                       .str(VAR_ZR_GRUPPEN_GUID_S, named->GetGUID());

        const std::pair<long, long> finishes[] = {
            {VI_KORPUS, IDX_KORPUS},   {VI_FRONT, IDX_FRONT},  {VI_AUSF_537, IDX_537},
            {VI_FRONT_2, IDX_FRONT_2}, {VI_AUSF_533, IDX_533}, {VI_AUSF_535, IDX_535}};
        for (const auto& [n, index] : finishes)
            scene.defineFinish(programme, n, index);
        wardrobe->AddString(IDX_KORPUS, "weiss", true);
        wardrobe->AddString(IDX_FRONT, "glas", true);
        wardrobe->AddString(IDX_537, "spiegel", true);
        wardrobe->AddString(IDX_FRONT_2, "eiche", true);
        wardrobe->AddString(IDX_533, "chrom", true);
        wardrobe->AddString(IDX_535, "soft", true);
    }

    void Recipe(const std::string& programme, const std::string& recipe) {
        scene.ctp(CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_PARAM_S, SEL_PROGINFO, programme, recipe);
    }

    // An article rule of the programme table: the columns given, the others empty.
    void ArticleRule(const std::string& programme, const Columns& columns) {
        platform::Row row{{"manufacturer", brakvel}, {"programme", programme}};
        for (const auto& [name, value] : columns)
            row[name] = value;
        scene.row("prog_article_rule", row);
    }

    void Run() {
        platform::TestHooks::Get().callLog = true;
        GetBrakvelUtil()->VZ_DT_STS_ARTNR_ALTERNATIV(wardrobe);
    }

    // Sizes, class, Var1..Var5 and type group of each programme-table lookup, in call order.
    std::vector<std::vector<std::string>> Lookups() const {
        std::vector<std::vector<std::string>> r;
        for (const auto& c : recorded::Of<recorded::ArticleSearch>())
            r.push_back({c.Dx(), c.Dy(), c.Dz(), c.ClassId(), c.Var(1), c.Var(2), c.Var(3),
                         c.Var(4), c.Var(5), c.TypeGroup()});
        return r;
    }

    CPO_ZR* group = nullptr;
    CPO_ZR* wardrobe = nullptr;
    CPO_ZR* named = nullptr;
};

TEST_F(GroupArticle, Finish537ArticleLosesItsLastTwoCharactersWhenLongerThanThree) {
    struct Case {
        const char* article;
        const char* written;
    };
    for (const Case c : {Case{"AB123", "weissAB1"}, Case{"XYZ", "weissXYZ"}}) {
        SCOPED_TRACE(c.article);
        platform::GetCatalog().Clear();
        scene.mc().Clear();
        platform::TestHooks::Get().calls.clear();
        Build("VQ70");
        Recipe("VQ70", "Var1-537_Var2-VZ");
        // The wardrobe's own height is passed, not the group's.
        ArticleRule("VQ70", {{"var1", "spiegel"},
                             {"var2", "VZ"},
                             {"type_group", "12"},
                             {"dz_min", "2200"},
                             {"dz_max", "2200"},
                             {"article", c.article}});
        Run();
        EXPECT_EQ(Erp(named), c.written);
        EXPECT_EQ(Erp(group), "<none>");
        ASSERT_EQ(Lookups().size(), 1u);
        EXPECT_EQ(Lookups()[0], (std::vector<std::string>{"1", "1", "2200", "0", "spiegel", "VZ",
                                                          "", "", "", "12"}));
    }
}

TEST_F(GroupArticle, Recipe513PassesTheGroupHeightAndForOneProgrammeItsWidthAnd670) {
    struct Case {
        const char* programme;
        std::vector<std::string> sizes;
    };
    for (const Case& c :
         {Case{"VQ70", {"1", "1", "2300"}}, Case{"VIMT", {"2400", "670", "2300"}}}) {
        SCOPED_TRACE(c.programme);
        platform::GetCatalog().Clear();
        scene.mc().Clear();
        platform::TestHooks::Get().calls.clear();
        Build(c.programme);
        Recipe(c.programme, "Var1-513_Var2-VZ");
        ArticleRule(c.programme, {{"var1", "glas"}, {"var2", "VZ"}, {"article", "K513"}});
        Run();
        EXPECT_EQ(Erp(named), "weissK513");
        const auto lookups = Lookups();
        ASSERT_EQ(lookups.size(), 1u);
        EXPECT_EQ(std::vector<std::string>(lookups[0].begin(), lookups[0].begin() + 3), c.sizes);
    }
}

TEST_F(GroupArticle, TheParentOfOneProgrammeTakesItsOwnArticleWithoutVar4AsFallback) {
    Build("TROQ");
    ArticleRule("TROQ", {{"var1", "eiche"},
                         {"var2", "GRP7"},
                         {"var3", "chrom"},
                         {"var4", ""},
                         {"dx_min", "2400"},
                         {"dy_min", "650"},
                         {"dz_min", "2300"},
                         {"article", "TQ9"}});
    Run();
    EXPECT_EQ(Erp(group), "weissTQ9");
    // No recipe: the named object is left alone.
    EXPECT_EQ(Erp(named), "<none>");
    const auto lookups = Lookups();
    ASSERT_EQ(lookups.size(), 2u);
    EXPECT_EQ(lookups[0], (std::vector<std::string>{"2400", "650", "2300", "0", "eiche", "GRP7",
                                                    "chrom", "soft", "", "-1"}));
    EXPECT_EQ(recorded::Of<recorded::ArticleSearch>().at(1).Var(4), ""); // the fallback
}

TEST_F(GroupArticle, AParentThatIsNoGroupStillGivesItsSizesAndTypeGroup) {
    Build("TROQ", 4711);
    Recipe("TROQ", "Var1-513_Var2-VZ");
    ArticleRule("TROQ",
                {{"var1", "glas"}, {"var2", "VZ"}, {"type_group", "12"}, {"article", "N1"}});
    ArticleRule(
        "TROQ",
        {{"var1", "eiche"}, {"var2", ""}, {"var3", "chrom"}, {"var4", "soft"}, {"article", "N2"}});
    Run();
    // Both steps apply: the named object from the recipe, the parent from its own lookup with
    // an empty group article.
    EXPECT_EQ(Erp(named), "weissN1");
    EXPECT_EQ(Erp(group), "weissN2");
}

TEST_F(GroupArticle, NothingIsWrittenWithoutRecipeResultParentOrNamedObject) {
    Build("VQ70");
    Recipe("VQ70", "Var1-537_Var2-VZ");
    // No article for the recipe.
    Run();
    EXPECT_EQ(Erp(named), "<none>");

    ArticleRule("VQ70", {{"var1", "spiegel"}, {"var2", "VZ"}, {"article", "AB123"}});
    // A group GUID that names no object.
    wardrobe->AddString(VAR_ZR_GRUPPEN_GUID_S, "{nothing}", true);
    Run();
    EXPECT_EQ(Erp(named), "<none>");
    EXPECT_EQ(Erp(group), "<none>");

    // No parent.
    wardrobe->AddString(VAR_ZR_GRUPPEN_GUID_S, named->GetGUID(), true);
    CPO_ZR* alone = group->DetachChild(wardrobe);
    scene.mc().AddTopLevel(alone);
    Run();
    EXPECT_EQ(Erp(named), "<none>");
    GetBrakvelUtil()->VZ_DT_STS_ARTNR_ALTERNATIV(nullptr);
}

} // namespace
