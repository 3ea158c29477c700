// The special width of a modular hinged-door wardrobe over many passes of the host's run loop,
// with the wardrobe made through the plug-in's entry points and its modules, fronts and door
// leaves built from the catalogue's assemblies: a wardrobe nobody narrowed keeps its catalogue
// width and its module widths, whatever its side thicknesses and whether a module has door
// leaves; an article change, a changed catalogue or a bad cell in a saved table builds the table
// anew; a locked module keeps its width when the wardrobe is narrowed.
#include "plugin_support.h"

#include "HostProgram.h"
#include "PlanningStep.h"
#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_PO.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelSpecialWidthRows.h"
#include "plugin/BrakvelSpecialWidthTable.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrTables.h"

#include "scratch_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using brakvel_da::SpecialWidthRowView;
using host::Json;

constexpr char PROG[] = "VQ10";
constexpr double MIN_WIDTH = 700;

// An article of the catalogue: its modules from the left, each with its width, its hinge code
// (which names its front) and its drawer-front code ("0Z": none, the module may be narrowed).
struct Article {
    std::string name;
    std::vector<double> widths;
    std::vector<std::string> hinges;
    std::vector<std::string> drawerFronts;
};

// Two double-door modules.
const Article MS_2T{"MS-2T", {500, 500}, {"D", "D"}, {"0Z", "0Z"}};
// A double-door module and a drawer module (three drawer fronts, no door leaves).
const Article MS_2TS{"MS-2TS", {500, 500}, {"D", "L"}, {"0Z", "3S"}};
// A double-door module and an open module (no front at all).
const Article MS_2TO{"MS-2TO", {500, 500}, {"D", "GL"}, {"0Z", "0Z"}};
// A double-door module and a double-door module over two drawer fronts (locked).
const Article MS_2TK{"MS-2TK", {500, 500}, {"D", "D"}, {"0Z", "2S"}};
// Three double-door modules.
const Article MS_3T{"MS-3T", {500, 500, 500}, {"D", "D", "D"}, {"0Z", "0Z", "0Z"}};
// Two wider double-door modules.
const Article MS_2W{"MS-2W", {600, 600}, {"D", "D"}, {"0Z", "0Z"}};

const Article* const ARTICLES[] = {&MS_2T, &MS_2TS, &MS_2TO, &MS_2TK, &MS_3T, &MS_2W};

// What every article of the catalogue shares: the finishes, the minimum widths of leaves and
// modules, the carcasses, the double-door front of two leaves (with two drawer fronts below
// them under the code "2S"), the drawer module's three drawer fronts and the leaves' door data.
const char* const kCatalogue = R"(
CREATE TABLE ctp(key, sel1, sel2, value);
INSERT INTO ctp VALUES ('CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S', 'proginfo', 'VQ10', 'ON');
CREATE TABLE named_table(manufacturer, name, row, col, value);
INSERT INTO named_table VALUES
  ('brakvel', 'VQ10-progproperties', 0, 0, '500'), ('brakvel', 'VQ10-progproperties', 0, 1, 'holz'),
  ('brakvel', 'VQ10-progproperties', 0, 2, '500'), ('brakvel', 'VQ10-progproperties', 0, 4, 'weiss'),
  ('brakvel', 'VQ10-progproperties', 1, 0, '513'), ('brakvel', 'VQ10-progproperties', 1, 1, 'lack'),
  ('brakvel', 'VQ10-progproperties', 1, 2, '513'), ('brakvel', 'VQ10-progproperties', 1, 4, 'weiss_hg');
CREATE TABLE range2(programme, name, seq, a_min, a_max, b_min, b_max, value);
INSERT INTO range2 VALUES ('', 'TUER', 1, '', '', '', '', '180'),
                          ('', 'MODUL', 1, '', '', '', '', '360');
CREATE TABLE assembly_item(assembly, seq, class_id, name, main_key, index_key, dx, dy, dz,
  px, py, pz, rz, sub_assembly);
INSERT INTO assembly_item VALUES
  ('korpus', 1, 91010, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('korpus_ms_re', 1, 91010, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', ''),
  ('DT_LR', 1, 8300111, 'brakvel', 200, 0, 'DX', '19', 'DZ', '0', '-19', '0', '', 'front_dt_lr'),
  ('DT_LR_2S', 1, 8300111, 'brakvel', 200, 0, 'DX', '19', 'DZ', '0', '-19', '0', '',
   'front_dt_lr_2s'),
  ('front_dt_lr', 1, 8300119, 'brakvel', 200, 1, 'DX/2-3', '19', 'DZ', '1.5', '0', '0', '',
   'tuer'),
  ('front_dt_lr', 2, 8300119, 'brakvel', 200, 2, 'DX/2-3', '19', 'DZ', 'DX/2+1.5', '0', '0', '',
   'tuer'),
  ('front_dt_lr_2s', 1, 8300119, 'brakvel', 200, 1, 'DX/2-3', '19', 'DZ-400', '1.5', '0', '400',
   '', 'tuer'),
  ('front_dt_lr_2s', 2, 8300119, 'brakvel', 200, 2, 'DX/2-3', '19', 'DZ-400', 'DX/2+1.5', '0',
   '400', '', 'tuer'),
  ('front_dt_lr_2s', 3, 91051, '_global', 210, 0, 'DX-3', '19', '397', '1.5', '0', '0', '', ''),
  ('DT_L_3S', 1, 91051, '_global', 210, 0, 'DX-3', '19', '600', '1.5', '-19', '0', '', ''),
  ('DT_L_3S', 2, 91051, '_global', 210, 1, 'DX-3', '19', '600', '1.5', '-19', '600', '', ''),
  ('DT_L_3S', 3, 91051, '_global', 210, 2, 'DX-3', '19', '600', '1.5', '-19', '1200', '', ''),
  ('tuer', 1, 91050, '_global', 1, 0, 'DX', 'DY', 'DZ', '0', '0', '0', '', '');
CREATE TABLE assembly_item_value(assembly, seq, kind, id_or_name, value);
INSERT INTO assembly_item_value VALUES
  ('front_dt_lr', 1, 'L', '14159', '1'), ('front_dt_lr', 2, 'L', '14159', '2'),
  ('front_dt_lr_2s', 1, 'L', '14159', '1'), ('front_dt_lr_2s', 2, 'L', '14159', '2');
CREATE TABLE assembly_ap_data(assembly, name, value);
INSERT INTO assembly_ap_data VALUES
  ('front_dt_lr', 'FN_BG_BRAKVEL_TUER_AUFSCHLAG_D', '18'),
  ('front_dt_lr', 'FN_BG_BRAKVEL_TUER_FUGENMASS_D', '3'),
  ('front_dt_lr_2s', 'FN_BG_BRAKVEL_TUER_AUFSCHLAG_D', '18'),
  ('front_dt_lr_2s', 'FN_BG_BRAKVEL_TUER_FUGENMASS_D', '3');
)";

// Side thicknesses of the carcass: outer and middle.
struct Sides {
    double outer;
    double mid;
};

std::string Quoted(const std::string& s) { return "'" + s + "'"; }
std::string Num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// The catalogue width of an article: its modules and its sides.
double FullWidth(const Article& a, const Sides& sides) {
    double w = 2 * sides.outer;
    for (size_t i = 0; i < a.widths.size(); ++i)
        w += a.widths[i] + (i > 0 ? sides.mid : 0);
    return w;
}

// The whole catalogue as SQL text: the shared part, the side thicknesses, and each article's
// module lists with its width range from minWidth to its full width; changed, when given,
// replaces the article of its name.
std::string CatalogueSql(const Sides& sides, const Article* changed = nullptr,
                         double minWidth = MIN_WIDTH) {
    std::string sql = kCatalogue;
    sql += "INSERT INTO ctp VALUES ('CTP_ZR_AUSSENSEITE_DICKE_D', '', '', '" + Num(sides.outer) +
           "'), ('CTP_ZR_MITTELSEITE_DICKE_D', '', '', '" + Num(sides.mid) + "');\n";
    sql += "CREATE TABLE ap_list(manufacturer, programme, article, entry, seq, value);\n"
           "CREATE TABLE prog_table(manufacturer, programme, article, col, value);\n";
    for (const Article* a : ARTICLES) {
        const Article& art = (changed && changed->name == a->name) ? *changed : *a;
        const std::string key = "('brakvel', 'VQ10', " + Quoted(art.name) + ", ";
        for (size_t i = 0; i < art.widths.size(); ++i) {
            const std::string seq = std::to_string(i + 1) + ", ";
            sql += "INSERT INTO ap_list VALUES " + key + "3000, " + seq +
                   Quoted(Num(art.widths[i])) + "), " + key + "3001, " + seq +
                   Quoted(art.hinges[i]) + "), " + key + "3003, " + seq +
                   Quoted(art.drawerFronts[i]) + ");\n";
        }
        sql += "INSERT INTO prog_table VALUES " + key + "8, " + Quoted(Num(minWidth)) + "), " +
               key + "9, " + Quoted(Num(FullWidth(art, sides))) + ");\n";
    }
    return sql;
}

class SpecialWidthPasses : public plugintest::PluginSceneTest {
protected:
    void Catalogue(const Sides& s, const Article* changed = nullptr) {
        sides = s;
        scene.loadCatalog(CatalogueSql(s, changed));
    }

    // A modular hinged-door wardrobe of the article at its catalogue width.
    C_BRAKVEL_MSCHRANK_PO* Wardrobe(const Article& a) {
        CPO_ZR* o = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO)
                        .dim(FullWidth(a, sides), 600, 2200)
                        .str(VAR_ZR_ARTIKELNR_S, a.name)
                        .str(500, "weiss")
                        .str(513, "weiss_hg")
                        .lng(VAR_ZR_TYPGRUPPE_L, 20)
                        .feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "ct_schra_dt");
        Programme(o, PROG);
        return dynamic_cast<C_BRAKVEL_MSCHRANK_PO*>(o);
    }

    // The user picks another article: the host gives the wardrobe the article's width.
    void ChangeArticle(CPO_ZR* w, const Article& a) {
        w->AddString(VAR_ZR_ARTIKELNR_S, a.name, true);
        w->SetDimX(FullWidth(a, sides));
    }

    static CPO_ZR* ModuleAt(const CPO_ZR* w, long i) {
        const ChildSlot slot = AUFRUF_MODUL.WithIndex(i);
        return w->CheckIfChildIsBorn(slot.main, slot.index);
    }
    static const CQsStringDataTable* Table(const CPO_ZR* w) {
        return w->GetTableContainerString().FindTable(SONDERBREITE_INFO);
    }
    // The modules' positions and widths, then nothing for a slot past the last one.
    static std::vector<std::pair<double, double>> Modules(const CPO_ZR* w) {
        std::vector<std::pair<double, double>> out;
        for (long i = 1; i <= 5; ++i)
            if (const CPO_ZR* m = ModuleAt(w, i))
                out.emplace_back(m->GetPosX(), m->GetDimX());
        return out;
    }
    // Where the modules of widths stand in a wardrobe of these sides.
    std::vector<std::pair<double, double>> LaidOut(const std::vector<double>& widths) const {
        std::vector<std::pair<double, double>> out;
        double x = sides.outer;
        for (double w : widths) {
            out.emplace_back(x, w);
            x += w + sides.mid;
        }
        return out;
    }

    Sides sides{15, 15};
};

// ---- A wardrobe nobody narrowed keeps its catalogue width and module widths.

struct UntouchedCase {
    const char* name;
    Sides sides;
    const Article* article;
};

void PrintTo(const UntouchedCase& c, std::ostream* os) { *os << c.name; }

class Untouched : public SpecialWidthPasses, public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(Untouched, KeepsItsCatalogueWidthAndModuleWidthsThroughEveryPass) {
    const UntouchedCase& c = GetParam();
    Catalogue(c.sides);
    CPO_ZR* w = Wardrobe(*c.article);
    const double full = FullWidth(*c.article, sides);
    const auto laidOut = LaidOut(c.article->widths);
    for (long pass = 1; pass <= 8; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        scene.pass();
        ASSERT_DOUBLE_EQ(w->GetDimX(), full);
        ASSERT_EQ(Modules(w), laidOut);
    }
    const CQsStringDataTable* table = Table(w);
    ASSERT_NE(table, nullptr);
    EXPECT_DOUBLE_EQ(SpecialWidthRowView(*table, 0).Width(), full);
}

INSTANTIATE_TEST_SUITE_P(
    SidesAndModules, Untouched,
    ::testing::Values(UntouchedCase{"Sides15_15_Doors", {15, 15}, &MS_2T},
                      UntouchedCase{"Sides19_16_Doors", {19, 16}, &MS_2T},
                      UntouchedCase{"Sides15_15_DrawerModule", {15, 15}, &MS_2TS},
                      UntouchedCase{"Sides19_16_DrawerModule", {19, 16}, &MS_2TS},
                      UntouchedCase{"Sides15_15_OpenModule", {15, 15}, &MS_2TO},
                      UntouchedCase{"Sides19_16_LockedModule", {19, 16}, &MS_2TK}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The table is built for the wardrobe's article, catalogue and modules.

// Fewer modules: the modules that went take their rows with them.
TEST_F(SpecialWidthPasses, AnArticleWithFewerModulesTakesItsOwnWidth) {
    Catalogue({15, 15});
    CPO_ZR* w = Wardrobe(MS_3T);
    scene.pass(4);
    ASSERT_DOUBLE_EQ(w->GetDimX(), 1560);
    ChangeArticle(w, MS_2T);
    for (long pass = 1; pass <= 5; ++pass)
        scene.pass();
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1045);
    EXPECT_EQ(Modules(w), LaidOut({500, 500}));
    // One wardrobe row, two module rows and their four leaves.
    ASSERT_NE(Table(w), nullptr);
    EXPECT_EQ(Table(w)->GetRowCount(), 7);
}

// As many modules, but wider: the wardrobe takes the new article's width and module widths.
TEST_F(SpecialWidthPasses, AWiderArticleWithAsManyModulesTakesItsOwnWidth) {
    Catalogue({19, 16});
    CPO_ZR* w = Wardrobe(MS_2T);
    scene.pass(4);
    ChangeArticle(w, MS_2W);
    for (long pass = 1; pass <= 5; ++pass)
        scene.pass();
    EXPECT_DOUBLE_EQ(w->GetDimX(), 19 + 600 + 16 + 600 + 19);
    EXPECT_EQ(Modules(w), LaidOut({600, 600}));
    const CQsStringDataTable* table = Table(w);
    ASSERT_NE(table, nullptr);
    EXPECT_DOUBLE_EQ(SpecialWidthRowView(*table, 1).Max(), 600);
}

// The catalogue gives the article wider modules and a wider range: the table no longer describes
// the modules and is built anew; the wardrobe keeps the width the user has, now a narrowed one,
// and the table offers the new limits.
TEST_F(SpecialWidthPasses, WiderModulesOfTheArticleBuildTheTableAnew) {
    Catalogue({15, 15});
    CPO_ZR* w = Wardrobe(MS_2T);
    scene.pass(4);
    const Article wider{"MS-2T", {600, 600}, {"D", "D"}, {"0Z", "0Z"}};
    Catalogue({15, 15}, &wider);
    scene.pass(3);
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1045);
    EXPECT_EQ(Modules(w), LaidOut({500, 500}));
    const CQsStringDataTable* table = Table(w);
    ASSERT_NE(table, nullptr);
    const SpecialWidthRowView po(*table, 0);
    EXPECT_DOUBLE_EQ(po.Max(), 1245);
    EXPECT_DOUBLE_EQ(SpecialWidthRowView(*table, 1).Max(), 600);
    EXPECT_DOUBLE_EQ(SpecialWidthRowView(*table, 4).Max(), 600);
}

// ---- A locked module keeps its width.

// The module over drawer fronts is locked: the narrowing goes to the other module alone, and the
// lock and the fixed flags stay as the table was built.
TEST_F(SpecialWidthPasses, ALockedModuleKeepsItsWidthWhenTheWardrobeIsNarrowed) {
    Catalogue({15, 15});
    CPO_ZR* w = Wardrobe(MS_2TK);
    scene.pass(4);
    w->SetDimX(1000);
    for (long pass = 1; pass <= 4; ++pass)
        scene.pass();
    EXPECT_DOUBLE_EQ(w->GetDimX(), 1000);
    EXPECT_EQ(Modules(w), LaidOut({455, 500}));
    const CQsStringDataTable* table = Table(w);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetRowCount(), 7);
    EXPECT_EQ(SpecialWidthRowView(*table, 1).Fixed(), 0);
    for (long r : {4, 5, 6}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(SpecialWidthRowView(*table, r).Fixed(), 1);
    }
}

// ---- A saved planning whose table has a cell that is no number.

class SavedTable : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fixture::FreshTestDir("brakvel-special-width");
        std::ofstream(dir / "catalog.sql") << CatalogueSql({15, 15});
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The catalogue the next runs read, with the programme's minimum width revised.
    void CatalogueWithMinimum(double minWidth) {
        std::ofstream(dir / "catalog.sql") << CatalogueSql({15, 15}, nullptr, minWidth);
    }

    // Runs the planning through the host program with the plug-in; returns its JSON result.
    Json Run(const Json& planning) {
        const std::string in = (dir / "planning.json").string();
        std::ofstream(in) << planning.dump(1);
        host::HostOptions o;
        o.planning = in;
        o.catalog = (dir / "catalog.sql").string();
        o.json = (dir / "result.json").string();
        std::ostringstream out, err;
        EXPECT_EQ(host::RunHost(o, out, err), 0) << err.str();
        std::ifstream result(o.json);
        return Json::parse(result);
    }
    static Json& Wardrobe(Json& doc) { return doc["objects"][0]; }
    static Json& Table(Json& doc) { return Wardrobe(doc)["tables"]["SONDERBREITE_INFO"]; }
    // The widths of the wardrobe's modules, from the left.
    static std::vector<double> ModuleWidths(const Json& wardrobe) {
        std::vector<double> out;
        for (const Json& child : wardrobe["children"])
            if (child["class"] == CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK)
                out.push_back(child["dim"][0]);
        return out;
    }
    // The saved planning of the wardrobe narrowed to 900 by the user, after its passes.
    Json Narrowed() {
        Json saved = Run(Planning());
        Wardrobe(saved)["dim"][0] = 900;
        return Run(saved);
    }
    static Json Planning() {
        return Json::parse(R"({
          "objects": [{"type": "C_BRAKVEL_MSCHRANK_PO", "name": "w", "dim": [1045, 600, 2200],
            "string": {"10500": "VQ10", "10501": "MS-2T", "500": "weiss", "513": "weiss_hg"},
            "long": {"10504": 20},
            "features": {"FN_ZR_PLANTYPE_CONSTR_TYPE_S": "ct_schra_dt"}}],
          "steps": [{"recompute": 4}]})");
    }

    std::filesystem::path dir;
};

struct BadCell {
    const char* name;
    long row;
    long col;
    const char* text;
    long leafState; // the state the dialog left on the first leaf, -1: none
};

class SavedTableCell : public SavedTable, public ::testing::WithParamInterface<BadCell> {};

void PrintTo(const BadCell& c, std::ostream* os) { *os << c.name; }

// Opened, the wardrobe lays its modules out as if the row were missing; from the third pass on
// the table is built anew. The wardrobe keeps its width and its modules theirs throughout.
TEST_P(SavedTableCell, ANonFiniteCellBuildsTheTableAnew) {
    const BadCell& c = GetParam();
    Json saved = Run(Planning());
    Json& table = Wardrobe(saved)["tables"]["SONDERBREITE_INFO"];
    ASSERT_EQ(table.size(), 7u);
    table[c.row][c.col] = c.text;
    if (c.leafState >= 0)
        table[2][SONDERBREITE_SPALTE_STATUS] = std::to_string(c.leafState);

    for (long passes : {1, 5}) {
        SCOPED_TRACE(std::to_string(passes) + " passes");
        saved["steps"] = Json::array({{{"recompute", passes}}});
        Json result = Run(saved);
        const Json& w = Wardrobe(result);
        EXPECT_EQ(w["dim"][0], 1045);
        long modules = 0;
        for (const Json& child : w["children"])
            if (child["class"] == CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK) {
                EXPECT_EQ(child["dim"][0], 500);
                ++modules;
            }
        EXPECT_EQ(modules, 2);
        if (passes == 1)
            continue;
        for (const Json& row : w["tables"]["SONDERBREITE_INFO"])
            for (long col : {2, 3, 4, 5, 6, 9}) {
                const std::string cell = row[col];
                EXPECT_TRUE(cell.empty() || std::isfinite(std::stod(cell))) << row.dump();
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, SavedTableCell,
    ::testing::Values(BadCell{"WardrobeWidthNan", 0, SONDERBREITE_SPALTE_BREITE, "nan", -1},
                      BadCell{"KeptLeafWidthInf", 2, SONDERBREITE_SPALTE_BREITE, "inf",
                              SONDERBREITE_STATUS_TUER_BEHALTEN},
                      BadCell{"ModuleWidthNan", 1, SONDERBREITE_SPALTE_BREITE, "nan", -1},
                      BadCell{"ModuleShareNan", 4, SONDERBREITE_SPALTE_ANTEIL, "nan", -1},
                      BadCell{"LeafMaximumInf", 3, SONDERBREITE_SPALTE_MAX, "-inf", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What the user chose in a saved table stays.

// The user's edits of a saved table: a table the dialog wrote back keeps no record of the
// article; the dialog keeps a leaf at a width of the user's; the wardrobe may have been resized
// since; the catalogue may have revised the programme's width range.
struct SavedEdit {
    const char* name;
    bool record;
    bool dialog;     // the first leaf kept at 200 (state 1)
    double resize;   // the width the user gives the wardrobe, 0: none
    double rangeMin; // the programme's revised minimum width, 0: as built
    double width;    // the wardrobe's width after the passes
};

void PrintTo(const SavedEdit& c, std::ostream* os) { *os << c.name; }

class SavedTableEdit : public SavedTable, public ::testing::WithParamInterface<SavedEdit> {};

// The table is updated, not built anew: the states and widths the user chose stay, the modules
// take the widths the table gives them, and the wardrobe row offers the range in force.
TEST_P(SavedTableEdit, IsUpdatedKeepingWhatTheUserChose) {
    const SavedEdit& c = GetParam();
    Json saved = Narrowed();
    ASSERT_EQ(Wardrobe(saved)["dim"][0], 900);
    Json& table = Table(saved);
    ASSERT_EQ(table.size(), 7u);
    if (!c.record)
        table[0][SONDERBREITE_SPALTE_ARTIKEL] = "";
    if (c.dialog) {
        table[2][SONDERBREITE_SPALTE_STATUS] = "1";
        table[2][SONDERBREITE_SPALTE_BREITE] = "200";
    }
    if (c.resize > 0)
        Wardrobe(saved)["dim"][0] = c.resize;
    if (c.rangeMin > 0)
        CatalogueWithMinimum(c.rangeMin);
    Json before = saved;

    saved["steps"] = Json::array({{{"recompute", 5}}});
    Json result = Run(saved);
    const Json& w = Wardrobe(result);
    EXPECT_EQ(w["dim"][0], c.width);
    const Json& after = Table(result);
    ASSERT_EQ(after.size(), 7u);
    // Every row is still its element's, and a leaf the user kept keeps its width and state.
    for (size_t r = 0; r < after.size(); ++r)
        EXPECT_EQ(after[r][SONDERBREITE_SPALTE_GUID], Table(before)[r][SONDERBREITE_SPALTE_GUID]);
    if (c.dialog) {
        EXPECT_EQ(after[2][SONDERBREITE_SPALTE_STATUS], "1");
        EXPECT_EQ(after[2][SONDERBREITE_SPALTE_BREITE], "200");
    }
    // The modules stand at the widths of their rows, and with the sides make up the wardrobe.
    const std::vector<double> modules = ModuleWidths(w);
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_DOUBLE_EQ(modules[0],
                     std::stod(after[1][SONDERBREITE_SPALTE_BREITE].get<std::string>()));
    EXPECT_DOUBLE_EQ(modules[1],
                     std::stod(after[4][SONDERBREITE_SPALTE_BREITE].get<std::string>()));
    EXPECT_DOUBLE_EQ(modules[0] + modules[1] + 45, c.width);
    EXPECT_EQ(after[0][SONDERBREITE_SPALTE_MIN], Num(c.rangeMin > 0 ? c.rangeMin : MIN_WIDTH));
    EXPECT_EQ(after[0][SONDERBREITE_SPALTE_MAX], "1045");
    // Nothing else of the wardrobe row changes its meaning: a table without a record stays one.
    EXPECT_EQ(after[0][SONDERBREITE_SPALTE_ARTIKEL], c.record ? "MS-2T" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SavedTableEdit,
    ::testing::Values(SavedEdit{"AsSaved", true, false, 0, 0, 900},
                      SavedEdit{"NoRecord", false, false, 0, 0, 900},
                      SavedEdit{"DialogState", true, true, 0, 0, 900},
                      SavedEdit{"NoRecordDialogState", false, true, 0, 0, 900},
                      SavedEdit{"NoRecordDialogStateResized", false, true, 950, 0, 950},
                      SavedEdit{"DialogStateResized", true, true, 950, 0, 950},
                      SavedEdit{"RevisedRange", true, true, 0, 800, 900},
                      SavedEdit{"NoRecordRevisedRange", false, true, 0, 800, 900}),
    [](const auto& info) { return std::string(info.param.name); });

// Another article with as many modules, each wider: the table no longer describes the wardrobe,
// record or none, and is built anew for the new article at its catalogue width.
TEST_F(SavedTable, AnArticleWithOtherModuleWidthsBuildsTheTableAnew) {
    for (bool record : {true, false}) {
        SCOPED_TRACE(record ? "with record" : "without record");
        Json saved = Narrowed();
        Json& table = Table(saved);
        if (!record)
            table[0][SONDERBREITE_SPALTE_ARTIKEL] = "";
        table[2][SONDERBREITE_SPALTE_STATUS] = "1";
        table[2][SONDERBREITE_SPALTE_BREITE] = "200";
        Wardrobe(saved)["string"]["10501"] = "MS-2W";
        Wardrobe(saved)["dim"][0] = 1245;
        saved["steps"] = Json::array({{{"recompute", 5}}});
        Json result = Run(saved);
        EXPECT_EQ(Wardrobe(result)["dim"][0], 1245);
        EXPECT_EQ(ModuleWidths(Wardrobe(result)), (std::vector<double>{600, 600}));
        const Json& after = Table(result);
        ASSERT_EQ(after.size(), 7u);
        EXPECT_EQ(after[0][SONDERBREITE_SPALTE_ARTIKEL], "MS-2W");
        for (size_t r = 0; r < after.size(); ++r)
            EXPECT_EQ(after[r][SONDERBREITE_SPALTE_STATUS], "0") << r;
        EXPECT_EQ(after[1][SONDERBREITE_SPALTE_MAX], "600");
    }
}

} // namespace
