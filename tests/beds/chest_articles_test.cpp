// Assembly names and article numbers of the four pieces: the AP-table assembly with its suffix
// (chest, single piece) or the catalogue feature (hanging elements), the single piece's keys,
// article modes and delivery notice, the hanging element's finish-bit keys, article scheme and
// "BB" neighbours, and the single hanging element's scheme with its journal.
#include "chest_fixture.h"
#include "plugin_support.h"

#include "ZrSceneLib/TestHooks.h"
#include "beds/BrakvelBedKeys.h"
#include "beds/BrakvelBedNumbers.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace chesttest;
using ::testing::ElementsAre;

// ---- The assembly of the chest and the single piece.

class StandingPiece : public ChestScene, public ::testing::WithParamInterface<long> {};

// Runs each test once for the chest class and once for the single-piece class. Each test is named
// after its class.
INSTANTIATE_TEST_SUITE_P(ChestAndSinglePiece, StandingPiece,
                         ::testing::Values(CLASSID_BRAKVEL_BEIM_PO, CLASSID_BRAKVEL_BEIM_SOLO_PO),
                         [](const auto& info) { return KlassenName(info.param); });

TEST_P(StandingPiece, AssemblyFromTheApTableWithTheSuffix) {
    struct Case {
        // An empty AP value means no AP row is added, and the article KOM100 is the base of the
        // assembly name.
        const char* apValue; // "" : no AP row
        const char* suffix;
        const char* assembly;
    };
    for (const Case& k :
         {Case{"kommode_bg", "", "kommode_bg"}, Case{"kommode_bg", "_led", "kommode_bg_led"},
          Case{"", "_led", "KOM100_led"}, Case{"", "", "KOM100"}}) {
        // A fresh catalogue per case, so an AP row from an earlier case does not answer.
        FreshCatalog();
        if (*k.apValue)
            ApValue("KOM100", FN_BRAKVEL_BEIM_PO_BG_S, k.apValue);
        CPO_ZR* piece = Piece(GetParam());
        piece->AddString(VAR_ZR_BG_SUFFIX_S, k.suffix, true);
        piece->Run();
        EXPECT_EQ(Assembly(piece, AUFRUF_BG_STANDARD), k.assembly) << k.apValue << "|" << k.suffix;
        // The article stays the article.
        EXPECT_EQ(piece->GetStringLocal(VAR_ZR_ARTIKELNR_S, ""), "KOM100");
    }
}

// The AP table is asked with the manufacturer and programme upper-cased.
TEST_P(StandingPiece, TheApTableIsAskedUpperCased) {
    // Two rows differ only in the case of the programme. The piece holds "bt10" yet gets "gross"
    // from the upper-case row.
    ApValue("KOM100", FN_BRAKVEL_BEIM_PO_BG_S, "gross", "BT10");
    ApValue("KOM100", FN_BRAKVEL_BEIM_PO_BG_S, "klein", "bt10");
    CPO_ZR* piece = Piece(GetParam(), "bt10");
    piece->AddString(VAR_ZR_HERSTELLER_S, "Brakvel", true);
    piece->Run();
    EXPECT_EQ(Assembly(piece, AUFRUF_BG_STANDARD), "gross");
    // The last recorded AP lookup shows the manufacturer and programme it was asked with.
    const auto calls = recorded::Of<recorded::ApValueLookup>();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().Manufacturer(), "BRAKVEL");
    EXPECT_EQ(calls.back().Programme(), "BT10");
}

// ---- The assembly of the hanging elements.

class HangingPiece : public ChestScene, public ::testing::WithParamInterface<long> {};

INSTANTIATE_TEST_SUITE_P(BothHangingElements, HangingPiece,
                         ::testing::Values(CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO,
                                           CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO),
                         [](const auto& info) { return KlassenName(info.param); });

// The suffix is set, but a hanging element neither appends it nor creates a standard assembly
// child.
TEST_P(HangingPiece, AssemblyFromTheFeatureWithoutSuffix) {
    CPO_ZR* piece = Piece(GetParam());
    piece->AddString(VAR_ZR_BG_SUFFIX_S, "_led", true);
    piece->Run();
    EXPECT_EQ(Assembly(piece, AUFRUF_BG_HAENGEELEMENT), "KOM100");
    EXPECT_EQ(At(piece, AUFRUF_BG_STANDARD), nullptr);

    // Setting the feature directly renames the hanging assembly on the next Run.
    piece->F_SS(FN_BRAKVEL_BEIM_PO_BG_S, "haenge_bg");
    piece->Run();
    EXPECT_EQ(Assembly(piece, AUFRUF_BG_HAENGEELEMENT), "haenge_bg");
}

// The article's AP values reach the feature through the base recompute's copy.
TEST_P(HangingPiece, TheFeatureMayComeFromTheArticlesApValues) {
    // Only the AP table holds the value; the piece's own feature is never set.
    ApValue("KOM100", FN_BRAKVEL_BEIM_PO_BG_S, "aus_ap");
    CPO_ZR* piece = Piece(GetParam());
    piece->AddString(VAR_ZR_BG_SUFFIX_S, "_led", true);
    piece->Run();
    EXPECT_EQ(Assembly(piece, AUFRUF_BG_HAENGEELEMENT), "aus_ap");
}

// ---- The single piece.

class SinglePiece : public ChestScene {
protected:
    // A single piece with its construction type and two finishes. The article rules below match
    // these finishes as Var1.
    CPO_ZR* Single() {
        CPO_ZR* piece = Piece(CLASSID_BRAKVEL_BEIM_SOLO_PO);
        piece->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_solo");
        SetFinish(piece, VI_FRONT, "front_eiche");
        SetFinish(piece, VI_AUSF_510, "glas");
        return piece;
    }
};

TEST_F(SinglePiece, KeysOfFinishes510AndFrontWhenDefined) {
    CPO_ZR* piece = Single();
    piece->Run();
    // AK gives the key for a finish. Here only the keys of the finishes set on the piece are
    // present.
    EXPECT_TRUE(piece->IfIsKey(AK(VI_AUSF_510)));
    EXPECT_TRUE(piece->IfIsKey(AK(VI_FRONT)));
    EXPECT_FALSE(piece->IfIsKey(AK(VI_KORPUS)));

    // This piece is built from programme XX10 with false as the builder's third argument.
    CPO_ZR* bare = Piece(CLASSID_BRAKVEL_BEIM_SOLO_PO, "XX10", false);
    bare->Run();
    EXPECT_FALSE(bare->IfIsKey(0));
    // The class id is the bare piece's only key.
    EXPECT_TRUE(bare->GetKeys().size() == 1u && bare->IfIsKey(CLASSID_BRAKVEL_BEIM_SOLO_PO));
}

TEST_F(SinglePiece, ArticleByModeFromTheProgrammeTable) {
    struct Case {
        const char* mode; // "": no mode
        const char* var1; // the Var1 searched with
        const char* erp;
    };
    // Without a mode there is no search, and the ERP number uses the full article. Ausf_Front
    // searches with the front finish and Ausf_510 with the 510 finish. The lower-case "ausf_front"
    // is not taken as Ausf_Front and searches with the 510 finish.
    for (const Case& k :
         {Case{"", nullptr, "weissKOM100"}, Case{"Ausf_Front", "front_eiche", "weissSP-FE"},
          Case{"Ausf_510", "glas", "weissSP-G"}, Case{"ausf_front", "glas", "weissSP-G"}}) {
        // Clears the recorded calls so that ArticleSearches sees only this case's search.
        platform::TestHooks::Get().calls.clear();
        FreshCatalog();
        // Both rules carry type group -1, which matches the "-1" the search sends when the piece
        // has no type group.
        ArticleRule("front_eiche", "", "", -1, "SP-FE");
        ArticleRule("glas", "", "", -1, "SP-G");
        if (*k.mode)
            scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_solo", "progschalter", k.mode);
        CPO_ZR* piece = Single();
        piece->Run();
        EXPECT_EQ(Erp(piece), k.erp) << k.mode;
        const auto searches = ArticleSearches();
        if (!k.var1) {
            EXPECT_TRUE(searches.empty());
            continue;
        }
        ASSERT_EQ(searches.size(), 1u) << k.mode;
        const auto& a = searches[0];
        EXPECT_EQ(a.Manufacturer(), "BRAKVEL");
        EXPECT_EQ(a.Programme(), kProgramme);
        EXPECT_EQ(a.Dx(), "1000");
        EXPECT_EQ(a.Dy(), "500");
        EXPECT_EQ(a.Dz(), "800");
        EXPECT_EQ(a.ClassId(), std::to_string(CLASSID_BRAKVEL_BEIM_SOLO_PO));
        EXPECT_EQ(a.Var(1), k.var1);
        // Only Var1 carries a value; Var2 through Var9 are sent empty.
        for (size_t n = 2; n <= 9; ++n)
            EXPECT_EQ(a.Var(n), "") << "Var" << n;
        EXPECT_EQ(a.TypeGroup(), "-1");
        EXPECT_EQ(a.Hinge(), "");
        EXPECT_EQ(a.Target(), "null");
        EXPECT_EQ(a.Marker(), "");
    }
}

// The table's answer is the article also when it has none: the ERP number is then the carcass
// finish alone. The article number itself is not changed.
TEST_F(SinglePiece, AModeWhoseSearchFindsNothingLeavesTheCarcassFinishAlone) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, "ct_solo", "progschalter", "Ausf_Front");
    CPO_ZR* piece = Single();
    piece->Run();
    // The ERP number is "weiss" here, not "weissKOM100": the search's empty answer is used.
    EXPECT_EQ(Erp(piece), "weiss");
    EXPECT_EQ(piece->GetStringLocal(VAR_ZR_ARTIKELNR_S, ""), "KOM100");
    EXPECT_EQ(Assembly(piece, AUFRUF_BG_STANDARD), "KOM100");
}

TEST_F(SinglePiece, NoticeWhenTheTypeGroupIsNotMadeInTheCarcassFinish) {
    struct Case {
        const char* value;
        const char* notice;
    };
    // Only the exact upper-case "NEIN" posts notice 10010; "JA" and the lower-case "nein" post
    // nothing.
    for (const Case& k : {Case{"NEIN", "10010"}, Case{"JA", "<none>"}, Case{"nein", "<none>"}}) {
        FreshCatalog();
        // The row is keyed by type group 7 and the carcass finish "weiss", the values the piece
        // carries.
        scene.ctp(CTP_BRAKVEL_BEIM_NICHT_IN_AUSF_LIEFERBAR_S, "7", "weiss", k.value);
        CPO_ZR* piece = Single();
        piece->AddLong(VAR_ZR_TYPGRUPPE_L, 7, true);
        piece->Run();
        EXPECT_EQ(NoticeKey(piece), k.notice) << k.value;
    }
}

// The type group is the one the piece sees: its own, else an ancestor's.
TEST_F(SinglePiece, TheDeliveryCheckReadsTheTypeGroupUpTheTree) {
    scene.ctp(CTP_BRAKVEL_BEIM_NICHT_IN_AUSF_LIEFERBAR_S, "7", "weiss", "NEIN");
    // A group object carrying type group 7. The inner piece is its child at slot {5, 0}, while the
    // other piece has no parent and no type group.
    CPO_ZR* group = Neighbour(0, 0, 10, 10, 10);
    group->AddLong(VAR_ZR_TYPGRUPPE_L, 7, true);
    CPO_ZR* piece = Piece(CLASSID_BRAKVEL_BEIM_SOLO_PO);
    CPO_ZR* inner = MakeChild(group, CLASSID_BRAKVEL_BEIM_SOLO_PO, {5, 0});
    inner->AddString(VAR_ZR_PROGRAMM_S, kProgramme, true);
    SetFinish(inner, VI_KORPUS, "weiss");
    piece->Run();
    inner->Run();
    EXPECT_EQ(NoticeKey(piece), "<none>");
    EXPECT_EQ(NoticeKey(inner), "10010");
}

// ---- The hanging element.

class HangingElement : public ChestScene {
protected:
    // A hanging element with construction type ct_haenge, 533 finish "eiche" and type group 4. The
    // 533Var2 search below uses the last two.
    CPO_ZR* Element(const std::string& programme = kProgramme) {
        CPO_ZR* piece = Piece(CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO, programme);
        piece->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_haenge");
        SetFinish(piece, VI_AUSF_533, "eiche");
        piece->AddLong(VAR_ZR_TYPGRUPPE_L, 4, true);
        return piece;
    }
    // A planning object of kind var1 beside the element, gap mm to its left or right.
    CPO_ZR* Beside(bool left, double gap, const std::string& var1) {
        // A 400 mm wide neighbour at -gap-400 ends gap mm short of 0. The right one starts at 1000
        // + gap.
        CPO_ZR* n = Neighbour(left ? -gap - 400.0 : 1000.0 + gap, 0.0, 400.0, 500.0, 2000.0);
        n->AddString(VAR_ZR_VAR1_S, var1, true);
        return n;
    }
};

TEST_F(HangingElement, FinishBitModeTakesTheArticlesKeysInsteadOfTheCarcassKey) {
    // Switches the programme to set its keys only through the finish-bit table. The property-key
    // row links key 777001 to the article.
    scene.progInfo(kProgramme, PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    auto& c = platform::GetCatalog();
    c.AddRow("article_property_key", {{"manufacturer", "brakvel"},
                                      {"programme", kProgramme},
                                      {"article", "KOM100"},
                                      {"key", "777001"}});
    CPO_ZR* element = Element();
    // Key bits set on the element itself.
    element->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    element->Run();
    // No finish-bit string for the article: no keys at all.
    EXPECT_FALSE(element->IfIsKey(777001));
    EXPECT_FALSE(element->IfIsKey(AK(VI_KORPUS)));

    // With the article's finish-bit string in column 32, the article's key appears; the carcass
    // key still does not.
    c.AddRow("article_info", {{"manufacturer", "brakvel"},
                              {"programme", kProgramme},
                              {"article", "KOM100"},
                              {"col", "32"},
                              {"value", "0101"}});
    element->Run();
    EXPECT_TRUE(element->IfIsKey(777001));
    EXPECT_FALSE(element->IfIsKey(AK(VI_KORPUS)));
}

// The programme setting is asked with the programme as the element holds it: a setting stored
// under the upper-cased code does not count for a lower-case programme.
TEST_F(HangingElement, FinishBitModeIsAskedWithTheProgrammeAsStored) {
    // The setting is stored under "BT10" while the element holds "bt10", so the mode is not on and
    // the carcass key is set as usual.
    scene.progInfo("BT10", PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, "1");
    CPO_ZR* element = Element("bt10");
    element->AddLong(VAR_ZR_SCHLUESSEL_BITS_L, 1, true);
    element->Run();
    EXPECT_TRUE(element->IfIsKey(AK(VI_KORPUS)));
}

TEST_F(HangingElement, Scheme533Var2SearchesByFinish533AndTypeGroup) {
    // The row stores "progschalter" as the first selector and the construction type as the second.
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "ct_haenge", "533Var2");
    ArticleRule("", "eiche", "", 4, "HE-EI");
    CPO_ZR* element = Element();
    element->Run();
    EXPECT_EQ(Erp(element), "weissHE-EI");
    const auto searches = ArticleSearches();
    ASSERT_EQ(searches.size(), 1u);
    // The manufacturer is sent lower-case here, unlike the upper-cased searches of the single
    // pieces.
    EXPECT_EQ(searches[0].Manufacturer(), "brakvel");
    EXPECT_EQ(searches[0].Programme(), kProgramme);
    EXPECT_EQ(searches[0].ClassId(), std::to_string(CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_PO));
    EXPECT_EQ(searches[0].Var(1), "");
    EXPECT_EQ(searches[0].Var(2), "eiche");
    EXPECT_EQ(searches[0].TypeGroup(), "4");
}

TEST_F(HangingElement, Scheme533Var2WithoutArticleLeavesTheCarcassFinishAlone) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "ct_haenge", "533Var2");
    CPO_ZR* element = Element();
    element->Run();
    EXPECT_EQ(Erp(element), "weiss");
}

// The scheme is read with "progschalter" first; another scheme or the other selector order
// searches nothing.
TEST_F(HangingElement, OtherSchemesSearchNothing) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "ct_haenge", "progschalter", "533Var2");
    ArticleRule("", "eiche", "", 4, "HE-EI");
    CPO_ZR* element = Element();
    element->Run();
    // Without a scheme, the ERP number keeps the full article.
    EXPECT_EQ(Erp(element), "weissKOM100");

    // 530Var1 is the single hanging element's scheme; this element neither searches nor changes
    // its number for it.
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "ct_haenge", "530Var1");
    element->Run();
    EXPECT_EQ(Erp(element), "weissKOM100");
    EXPECT_TRUE(ArticleSearches().empty());
}

TEST_F(HangingElement, WarnsBesideAPieceOfKindBB) {
    struct Case {
        double gapLeft; // < 0: nothing on that side
        double gapRight;
        const char* var1;
        long posted;
    };
    for (const Case& k :
         {Case{19.0, -1.0, "BB", 1}, Case{-1.0, 19.0, "BB", 1}, Case{0.0, 10.0, "BB", 2},
          Case{19.5, 19.5, "BB", 0}, Case{5.0, 5.0, "bb", 0}, Case{5.0, -1.0, "NES", 0}}) {
        // Clears the scene so that earlier neighbours and elements do not count.
        scene.mc().Clear();
        CPO_ZR* element = Element();
        if (k.gapLeft >= 0.0)
            Beside(true, k.gapLeft, k.var1);
        if (k.gapRight >= 0.0)
            Beside(false, k.gapRight, k.var1);
        element->Run();
        EXPECT_EQ(Messages(element, "10014"), k.posted)
            << k.gapLeft << " " << k.gapRight << " " << k.var1;
    }
}

// ---- The single hanging element.

class SingleHangingElement : public ChestScene {
protected:
    // The source file and function every journal line of the search must come from.
    static constexpr char kFile[] = "beds/C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO.cpp";
    static constexpr char kRun[] = "C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO::Run";

    CPO_ZR* Element(const std::string& programme = kProgramme) {
        CPO_ZR* piece = Piece(CLASSID_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO, programme);
        piece->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_haenge");
        SetFinish(piece, VI_FRONT_2, "grau");
        piece->AddLong(VAR_ZR_TYPGRUPPE_L, 3, true);
        return piece;
    }
    // Finds the line of the given text in the plug-in source, so the expected line numbers follow
    // the source.
    static long Line(const char* text) { return plugintest::SourceLineOf(kFile, text); }
    // The journal of one search, as (line, text) pairs.
    static std::vector<std::pair<long, std::string>> SearchLog() {
        std::vector<std::pair<long, std::string>> out;
        // Every entry is checked with a non-fatal expectation, so all entries are still returned.
        for (const auto& e : platform::GetSinks().journal) {
            EXPECT_EQ(e.kind, "LogCLFStamp2");
            EXPECT_EQ(e.func, kRun);
            out.emplace_back(e.line, e.text);
        }
        return out;
    }
};

TEST_F(SingleHangingElement, KeyOfFinish530WhenDefined) {
    CPO_ZR* element = Element();
    element->Run();
    EXPECT_TRUE(element->IfIsKey(AK(VI_FRONT_2)));
}

TEST_F(SingleHangingElement, Scheme530Var1TakesAFoundArticleAndLogsTheSearch) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "ct_haenge", "530Var1");
    // A rule for the 530 finish "grau" in type group 3, the element's own values.
    ArticleRule("grau", "", "", 3, "SHE-G");
    CPO_ZR* element = Element();
    element->Run();
    EXPECT_EQ(Erp(element), "weissSHE-G");
    const auto searches = ArticleSearches();
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].Var(1), "grau");
    EXPECT_EQ(searches[0].Var(2), "");
    EXPECT_EQ(searches[0].TypeGroup(), "3");
    // The element's instance id appears in the last journal line.
    const std::string ii = std::to_string(element->GetInstanzIdent());
    // Four lines in order: the 530 finish, the type group, the article found and the instance
    // line.
    EXPECT_THAT(
        SearchLog(),
        ElementsAre(std::pair<long, std::string>{Line("\"Ausf_FrontAbsetzung_530: [%s]\""),
                                                 "Ausf_FrontAbsetzung_530: [grau]"},
                    std::pair<long, std::string>{Line("\"Typgruppe: [%d]\""), "Typgruppe: [3]"},
                    std::pair<long, std::string>{Line("\"ArtikelNrAusProgTable: [%s]\""),
                                                 "ArtikelNrAusProgTable: [SHE-G]"},
                    std::pair<long, std::string>{Line("\"I= (%s) \\n\""),
                                                 "I= (C_BRAKVEL_BEIM_HAENGEELEMENT_SOLO_PO#" + ii +
                                                     ") \n"}));
}

// Unlike the other pieces, a search that finds nothing keeps the article number.
TEST_F(SingleHangingElement, Scheme530Var1WithoutArticleKeepsTheArticle) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "ct_haenge", "530Var1");
    CPO_ZR* element = Element();
    element->Run();
    EXPECT_EQ(Erp(element), "weissKOM100");
    // The four lines are still written; the third shows the empty answer.
    ASSERT_EQ(SearchLog().size(), 4u);
    EXPECT_EQ(SearchLog()[2].second, "ArtikelNrAusProgTable: []");
}

TEST_F(SingleHangingElement, OtherSchemesSearchAndLogNothing) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "ct_haenge", "533Var2");
    CPO_ZR* element = Element();
    element->Run();
    EXPECT_EQ(Erp(element), "weissKOM100");
    EXPECT_TRUE(ArticleSearches().empty());
    // Neither a search nor any journal line is made for another scheme.
    EXPECT_TRUE(platform::GetSinks().journal.empty());
}

// The search is made with the manufacturer and programme upper-cased.
TEST_F(SingleHangingElement, SearchesUpperCased) {
    scene.ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "progschalter", "ct_haenge", "530Var1");
    // The rule is stored under the upper-case programme "BT10". The element holding "bt10" finds
    // it only because the search upper-cases the programme.
    ArticleRule("grau", "", "", 3, "SHE-G", 0, "BT10");
    CPO_ZR* element = Element("bt10");
    element->Run();
    EXPECT_EQ(Erp(element), "weissSHE-G");
    EXPECT_EQ(ArticleSearches().at(0).Manufacturer(), "BRAKVEL");
    EXPECT_EQ(ArticleSearches().at(0).Programme(), "BT10");
}

} // namespace
