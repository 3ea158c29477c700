// Kept catalogue answers never go stale: a lookup asked again after the catalogue or one of the
// answer's inputs changed gives what a fresh lookup gives.
#include "fixture.h"

#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrCatalogTools/CatalogCache.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using CatalogCache = fixture::SceneTest;

long Finish(CPO_ZR* obj, long n) {
    return GetClTools()->GetAusfKey_Von_VI_Mit_DaModellNr(obj, n, false, false);
}

TEST_F(CatalogCache, FinishIndexFollowsTheObjectsManufacturerAndProgramme) {
    scene.defineFinish("VQ10", 500, 5001);
    scene.defineFinish("VQ20", 500, 5002);
    scene.defineFinish("VQ10", 500, 5003, "other");
    CPO_ZR* w =
        scene.add(8300130).str(VAR_ZR_HERSTELLER_S, "brakvel").str(VAR_ZR_PROGRAMM_S, "VQ10");
    CPO_ZR* part = scene.child(w, 10, 0, CLASSID_ZR_BG_AUFRUF);
    EXPECT_EQ(Finish(part, 500), 5001);
    // The programme and manufacturer the part sees come from its wardrobe.
    w->AddString(VAR_ZR_PROGRAMM_S, "VQ20", true);
    EXPECT_EQ(Finish(part, 500), 5002);
    w->AddString(VAR_ZR_HERSTELLER_S, "OTHER", true);
    EXPECT_EQ(Finish(part, 500), 0); // "other" has no table for VQ20
    w->AddString(VAR_ZR_PROGRAMM_S, "VQ10", true);
    EXPECT_EQ(Finish(part, 500), 5003);
    // A value of the part's own hides the wardrobe's.
    part->AddString(VAR_ZR_HERSTELLER_S, "Brakvel", true);
    EXPECT_EQ(Finish(part, 500), 5001);
    EXPECT_EQ(Finish(part, 513), 0);
    // Each of the two is found on its own: the part's programme with the wardrobe's
    // manufacturer, whatever the part holds at the indexes beside them.
    part->DelString(VAR_ZR_HERSTELLER_S);
    part->AddString(VAR_ZR_HERSTELLER_S - 1, "other", true);
    part->AddString(VAR_ZR_PROGRAMM_S + 1, "VQ20", true);
    part->AddString(VAR_ZR_PROGRAMM_S, "VQ20", true);
    w->AddString(VAR_ZR_HERSTELLER_S, "brakvel", true);
    EXPECT_EQ(Finish(part, 500), 5002);
    part->DelString(VAR_ZR_PROGRAMM_S);
    EXPECT_EQ(Finish(part, 500), 5001);
    part->AddString(VAR_ZR_HERSTELLER_S, "other", true);
    EXPECT_EQ(Finish(part, 500), 5003);
}

TEST_F(CatalogCache, FinishIndexFollowsTheCatalogue) {
    CPO_ZR* w =
        scene.add(8300130).str(VAR_ZR_HERSTELLER_S, "brakvel").str(VAR_ZR_PROGRAMM_S, "VQ10");
    EXPECT_EQ(Finish(w, 546), 0);
    // A row added to the shared table, then one to the programme's own table, which wins.
    scene.defineFinish("*", 546, 5460);
    EXPECT_EQ(Finish(w, 546), 5460);
    scene.defineFinish("VQ10", 546, 5461);
    EXPECT_EQ(Finish(w, 546), 5461);
    // Tables taken out directly, and the whole catalogue replaced.
    platform::GetCatalog().namedTables.erase({"brakvel", "VQ10-progproperties"});
    EXPECT_EQ(Finish(w, 546), 5460);
    platform::GetCatalog().namedTables.clear();
    EXPECT_EQ(Finish(w, 546), 0);
    scene.defineFinish("VQ10", 546, 5462);
    EXPECT_EQ(Finish(w, 546), 5462);
    scene.loadCatalog("CREATE TABLE ctp(key, sel1, sel2, value);");
    EXPECT_EQ(Finish(w, 546), 0);
}

TEST_F(CatalogCache, ParametersFollowTheCatalogueAndTheirSelectors) {
    CZrInfoCenter* info = GetZrInfoCenter();
    CPO_ZR* w = scene.add(8300130);
    auto d = [&](const std::string& sel2) {
        return info->CtpTableGetInfoValue(w, "CTP_X_D", -1.0, "DT", sel2, false);
    };
    auto l = [&](const std::string& sel2) {
        return info->CtpTableGetInfoValue(w, "CTP_X_D", -1L, "DT", sel2, false);
    };
    auto s = [&](const std::string& sel2) {
        return info->CtpTableGetInfoValue(w, "CTP_X_D", "none", "DT", sel2, false);
    };
    scene.ctp("CTP_X_D", "DT", "kranzleiste", "40.5");
    EXPECT_DOUBLE_EQ(d("kranzleiste"), 40.5);
    EXPECT_EQ(l("kranzleiste"), 40);
    EXPECT_EQ(s("kranzleiste"), "40.5");
    // Another selector is another question; the selectors' split is part of the question.
    EXPECT_DOUBLE_EQ(d("kranz"), -1.0);
    EXPECT_EQ(info->CtpTableGetInfoValue(w, "CTP_X_D", -1.0, "DTk", "ranzleiste", false), -1.0);
    // A changed row, an empty text (the default for numbers, the text itself for strings).
    scene.ctp("CTP_X_D", "DT", "kranzleiste", "60");
    EXPECT_DOUBLE_EQ(d("kranzleiste"), 60.0);
    EXPECT_EQ(l("kranzleiste"), 60);
    scene.ctp("CTP_X_D", "DT", "kranzleiste", "");
    EXPECT_DOUBLE_EQ(d("kranzleiste"), -1.0);
    EXPECT_EQ(l("kranzleiste"), -1);
    EXPECT_EQ(s("kranzleiste"), "");
    scene.ctp("CTP_X_D", "DT", "kranzleiste", "70");
    EXPECT_DOUBLE_EQ(d("kranzleiste"), 70.0);
    platform::GetCatalog().ctp.clear();
    EXPECT_DOUBLE_EQ(d("kranzleiste"), -1.0);
    EXPECT_EQ(s("kranzleiste"), "none");
}

TEST_F(CatalogCache, TheSameTextsAskedAgainFollowTheCatalogue) {
    // The very same key and selector texts (one address each, as a caller's constants), asked
    // before and after each change of the catalogue and of their contents.
    CZrInfoCenter* info = GetZrInfoCenter();
    CPO_ZR* w = scene.add(8300130);
    std::string key = "CTP_X_D";
    const std::string sel1 = "DT", sel2 = "kranzleiste";
    auto d = [&] { return info->CtpTableGetInfoValue(w, key, -1.0, sel1, sel2, false); };
    scene.ctp("CTP_X_D", "DT", "kranzleiste", "40.5");
    scene.ctp("CTP_Y_D", "DT", "kranzleiste", "7");
    EXPECT_DOUBLE_EQ(d(), 40.5);
    EXPECT_DOUBLE_EQ(d(), 40.5);
    scene.ctp("CTP_X_D", "DT", "kranzleiste", "60");
    EXPECT_DOUBLE_EQ(d(), 60.0);
    platform::GetCatalog().ctp.clear();
    EXPECT_DOUBLE_EQ(d(), -1.0);
    scene.ctp("CTP_X_D", "DT", "kranzleiste", "70");
    EXPECT_DOUBLE_EQ(d(), 70.0);
    // The key's own text changed in place: the question it asks now.
    key[4] = 'Y';
    EXPECT_DOUBLE_EQ(d(), -1.0);
    scene.ctp("CTP_Y_D", "DT", "kranzleiste", "8");
    EXPECT_DOUBLE_EQ(d(), 8.0);
    key[4] = 'X';
    EXPECT_DOUBLE_EQ(d(), 70.0);
    // Both texts asked in turn from the one address keep their own answers, and a change of the
    // catalogue drops both.
    for (int i = 0; i < 3; ++i) {
        key[4] = 'Y';
        EXPECT_DOUBLE_EQ(d(), 8.0);
        key[4] = 'X';
        EXPECT_DOUBLE_EQ(d(), 70.0);
    }
    scene.ctp("CTP_Y_D", "DT", "kranzleiste", "9");
    key[4] = 'Y';
    EXPECT_DOUBLE_EQ(d(), 9.0);
    scene.ctp("CTP_X_D", "DT", "kranzleiste", "71");
    key[4] = 'X';
    EXPECT_DOUBLE_EQ(d(), 71.0);
    key[4] = 'Y';
    EXPECT_DOUBLE_EQ(d(), 9.0);
    key[4] = 'X';
    EXPECT_EQ(info->ProgInfoGetInfoValue(sel1, sel2, key, "none", 0), "none");
}

TEST_F(CatalogCache, ManyParametersKeepTheirOwnAnswers) {
    // Keys of one length that differ in a single middle character, keys that are prefixes of
    // each other, texts shorter than a word, and a split moved between the selectors: more
    // questions than the kept answers first have room for, asked twice in opposite orders.
    struct Question {
        std::string key, sel1, sel2;
    };
    std::vector<Question> questions;
    for (int i = 0; i < 150; ++i) {
        const std::string n = std::to_string(i);
        questions.push_back({"CTP_BRAKVEL_KUERZUNG_D" + n + "_ON_OFF_S", "proginfo", "VQ10"});
        questions.push_back({"K" + n, "", ""});
        questions.push_back({"K" + n + "_", "a", n});
    }
    questions.push_back({"K1", "ab", "c"});
    questions.push_back({"K1", "a", "bc"});
    questions.push_back({"", "", ""});
    // Selectors of one to eight characters that differ in one place only, at every place.
    for (size_t size = 1; size <= 8; ++size) {
        questions.push_back({"KS", std::string(size, 'a'), ""});
        for (size_t at = 0; at < size; ++at) {
            std::string sel(size, 'a');
            sel[at] = 'b';
            questions.push_back({"KS", sel, ""});
        }
    }
    for (size_t i = 0; i < questions.size(); ++i)
        scene.ctp(questions[i].key, questions[i].sel1, questions[i].sel2, std::to_string(i));
    CZrInfoCenter* info = GetZrInfoCenter();
    CPO_ZR* w = scene.add(8300130);
    auto ask = [&](size_t i) {
        const Question& q = questions[i];
        return info->CtpTableGetInfoValue(w, q.key, -1L, q.sel1, q.sel2, false);
    };
    for (size_t i = 0; i < questions.size(); ++i)
        ASSERT_EQ(ask(i), static_cast<long>(i)) << questions[i].key;
    for (size_t i = questions.size(); i-- > 0;)
        ASSERT_EQ(ask(i), static_cast<long>(i)) << questions[i].key;
    // Asked again, each question finds the answer kept for it rather than a new one.
    platform::CatalogCache& cache = platform::GetCatalogCache();
    for (const Question& q : questions)
        ASSERT_EQ(&cache.Ctp(q.key, q.sel1, q.sel2), &cache.Ctp(q.key, q.sel1, q.sel2)) << q.key;
    // Questions never stored stay unanswered beside them.
    EXPECT_EQ(info->CtpTableGetInfoValue(w, "CTP_BRAKVEL_KUERZUNG_D9_ON_OFF_S", -1L, "proginfo",
                                         "VQ1", false),
              -1);
    EXPECT_EQ(info->CtpTableGetInfoValue(w, "K", -1L, "", "", false), -1);
}

TEST_F(CatalogCache, ManyFinishesKeepTheirOwnIndexes) {
    // More finishes than a programme's kept list first has room for, some undefined, and
    // numbers far apart that land on the same place of the list.
    CPO_ZR* w =
        scene.add(8300130).str(VAR_ZR_HERSTELLER_S, "brakvel").str(VAR_ZR_PROGRAMM_S, "VQ10");
    std::vector<long> finishes;
    for (long n = 500; n < 600; ++n)
        finishes.push_back(n);
    for (long n : {1L << 20, (1L << 20) + 64, (1L << 20) + 128, 1L << 40})
        finishes.push_back(n);
    for (long n : finishes)
        if (n % 3 != 0)
            scene.defineFinish("VQ10", n, n + 7);
    for (int round = 0; round < 2; ++round)
        for (long n : finishes)
            ASSERT_EQ(Finish(w, n), n % 3 != 0 ? n + 7 : 0) << n;
}

TEST_F(CatalogCache, ProgrammesThatDifferInOnePlaceKeepTheirOwnFinishes) {
    // Programmes of one to eight characters differing in one place only, at every place, each
    // asked right after the one it differs from, from one object: each keeps the finish index
    // of its own table.
    std::map<std::string, long> index;
    std::vector<std::string> asked;
    for (size_t size = 1; size <= 8; ++size)
        for (size_t at = 0; at < size; ++at) {
            std::string other(size, 'a');
            other[at] = 'b';
            for (const std::string& p : {std::string(size, 'a'), other}) {
                index.emplace(p, 1000 + static_cast<long>(index.size()));
                asked.push_back(p);
            }
        }
    for (const auto& [p, i] : index)
        scene.defineFinish(p, 500, i);
    CPO_ZR* w = scene.add(8300130).str(VAR_ZR_HERSTELLER_S, "brakvel");
    for (const std::string& p : asked) {
        w->AddString(VAR_ZR_PROGRAMM_S, p, true);
        ASSERT_EQ(Finish(w, 500), index.at(p)) << p;
    }
}

TEST_F(CatalogCache, ProgrammeSettingsFollowTheCatalogueAndTheManufacturer) {
    CZrInfoCenter* info = GetZrInfoCenter();
    auto get = [&](const std::string& m, const std::string& p) {
        return info->ProgInfoGetInfoValue(m, p, "PROG_X_L", 7L, 0);
    };
    scene.progInfo("VQ10", "PROG_X_L", "3");
    EXPECT_EQ(get("brakvel", "VQ10"), 3);
    EXPECT_EQ(get("BRAKVEL", "VQ10"), 3);
    EXPECT_EQ(get("brakvel", "VQ20"), 7);
    EXPECT_EQ(get("other", "VQ10"), 7);
    scene.progInfo("VQ10", "PROG_X_L", "4");
    EXPECT_EQ(get("Brakvel", "VQ10"), 4);
    EXPECT_EQ(info->ProgInfoGetInfoValue("brakvel", "VQ10", "PROG_X_L", "none", 0), "4");
    platform::GetCatalog().progInfo.erase({"brakvel", "VQ10", "PROG_X_L"});
    EXPECT_EQ(get("brakvel", "VQ10"), 7);
}

TEST_F(CatalogCache, TableRowsFollowTheCatalogue) {
    // AP rows, programme-table cells, named tables and article rules are found where the
    // catalogue holds them now: asked before and after each change, by any case of the
    // manufacturer.
    CZrInfoCenter* info = GetZrInfoCenter();
    auto ap = [&](const std::string& m) {
        return info->ApTableGetInfoValue(m, "VQ10", "A1", "", "E", "none", 5, 0, nullptr, "", -1);
    };
    auto cell = [&](const std::string& m) {
        return info->ProgTableGetInfoValue(m, "VQ10", "A1", "", -1.0, 9, nullptr);
    };
    auto table = [&] { return info->ProgTableGet("T", "Brakvel", 0, "", 0, false, ""); };
    auto article = [&] {
        return GetArtikelTools()->GetArtikelNrFromProgTable(
            "BRAKVEL", "VQ10", 0, 0, 0, 0, "", "", "", "", "", -1, "", nullptr, "", "", "", "", "");
    };
    EXPECT_EQ(ap("brakvel"), "none");
    EXPECT_DOUBLE_EQ(cell("brakvel"), -1.0);
    EXPECT_EQ(table(), nullptr);
    EXPECT_EQ(article(), "");
    scene.row("ap_value", {{"manufacturer", "brakvel"},
                           {"programme", "VQ10"},
                           {"article", "A1"},
                           {"entry", "E"},
                           {"col", "5"},
                           {"value", "v1"}});
    scene.row("prog_table", {{"manufacturer", "brakvel"},
                             {"programme", "VQ10"},
                             {"article", "A1"},
                             {"col", "9"},
                             {"value", "600"}});
    scene.row(
        "named_table",
        {{"manufacturer", "brakvel"}, {"name", "T"}, {"row", "0"}, {"col", "0"}, {"value", "x"}});
    scene.row("prog_article_rule",
              {{"manufacturer", "brakvel"}, {"programme", "VQ10"}, {"article", "ART1"}});
    EXPECT_EQ(ap("BRAKVEL"), "v1");
    EXPECT_DOUBLE_EQ(cell("Brakvel"), 600.0);
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->GetString(0, 0, ""), "x");
    EXPECT_EQ(article(), "ART1");
    platform::GetCatalog().apRows.clear();
    platform::GetCatalog().progTable.erase({"brakvel", "VQ10", "A1", 9});
    platform::GetCatalog().namedTables.erase({"brakvel", "T"});
    platform::GetCatalog().articleRules.clear();
    EXPECT_EQ(ap("brakvel"), "none");
    EXPECT_DOUBLE_EQ(cell("brakvel"), -1.0);
    EXPECT_EQ(table(), nullptr);
    EXPECT_EQ(article(), "");
}

} // namespace
