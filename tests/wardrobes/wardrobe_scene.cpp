/*
 * Builds the objects and catalogue rows that the wardrobe tests plan with. Wardrobe goes through
 * Library, which asks the scene controller for a factory object, sizes it, puts it at x on the
 * floor and adds it at top level. Generic does the same with a generic object. Each row helper
 * adds one row to the catalogue that GetCatalog returns, with the maker filled in where the table
 * has a manufacturer column. FinishCatalogue comes after the last row, before a recompute reads
 * them.
 */
#include "wardrobe_scene.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelKeys.h"

namespace wardrobetest {

namespace {
// The maker written into the manufacturer column of every row that has one.
constexpr char kMaker[] = "brakvel";

// Every helper row goes through this one call, so all rows land in the catalogue that GetCatalog
// returns.
void Add(const std::string& table, platform::Row row) { platform::GetCatalog().AddRow(table, row); }
} // namespace

C_BRAKVEL_GA_SCHRA_PO* WardrobeScene::Wardrobe(double x, double dx, double dy, double dz,
                                               const std::string& prog, const std::string& ct) {
    // The cast gives null when the factory object is not a row wardrobe, and a null from Library
    // passes through unchanged.
    auto* w =
        dynamic_cast<C_BRAKVEL_GA_SCHRA_PO*>(Library(CLASSID_BRAKVEL_GA_SCHRA_PO, x, dx, dy, dz));
    if (!w)
        return nullptr;
    // The programme is always set; the construction type only when ct is not empty, so an empty ct
    // leaves the object's own type untouched.
    w->AddString(VAR_ZR_PROGRAMM_S, prog, true);
    if (!ct.empty())
        w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
    return w;
}

CPO_ZR* WardrobeScene::Library(long classId, double x, double dx, double dy, double dz) {
    CPO_ZR* o = scene.mc().CreateLibraryObject(classId);
    if (!o)
        return nullptr;
    // Position is x with y and z zero: objects 1000 wide placed at 0 and 1000 touch, which is how
    // the tests make neighbours.
    o->SetDim(dx, dy, dz);
    o->SetPos(x, 0, 0);
    scene.mc().AddTopLevel(o);
    return o;
}

CPO_ZR* WardrobeScene::Generic(long classId, double x, double dx, double dy, double dz) {
    // Generic objects come from CZrMc directly rather than from the plug-in factory, then get the
    // same sizing, floor placement and top-level insertion as Library.
    CPO_ZR* o = CZrMc::CreateGenericObject(classId, true);
    o->SetDim(dx, dy, dz);
    o->SetPos(x, 0, 0);
    scene.mc().AddTopLevel(o);
    return o;
}

void WardrobeScene::Range2(const std::string& name, double aMin, double aMax, double bMin,
                           double bMax, const std::string& value) {
    // Bounds go into the catalogue as text through Zr2String, stored as given, with no check that
    // a minimum lies below its maximum.
    Add("range2", {{"name", name},
                   {"a_min", Zr2String(aMin)},
                   {"a_max", Zr2String(aMax)},
                   {"b_min", Zr2String(bMin)},
                   {"b_max", Zr2String(bMax)},
                   {"value", value}});
}

// A three-range row carries only its name and value, with no bounds.
void WardrobeScene::Range3(const std::string& name, const std::string& value) {
    Add("range3", {{"name", name}, {"value", value}});
}

void WardrobeScene::ProgTable(const std::string& programme, const std::string& article, long col,
                              const std::string& value) {
    // col is stored as text, so a lookup by column matches the Zr2String form of the number.
    Add("prog_table", {{"manufacturer", kMaker},
                       {"programme", programme},
                       {"article", article},
                       {"col", Zr2String(col)},
                       {"value", value}});
}

void WardrobeScene::Text(const std::string& section, const std::string& key,
                         const std::string& text) {
    // The name column stays empty; the row is told apart by section and key.
    Add("manufacturer_text", {{"manufacturer", kMaker},
                              {"name", ""},
                              {"section", section},
                              {"key", key},
                              {"text", text}});
}

void WardrobeScene::ArticleRule(const std::string& programme,
                                const std::vector<std::pair<std::string, std::string>>& columns) {
    // Manufacturer and programme go in first; a pair in columns with either name replaces that
    // value, since row[name] overwrites the earlier entry.
    platform::Row row{{"manufacturer", kMaker}, {"programme", programme}};
    for (const auto& [name, value] : columns)
        row[name] = value;
    Add("prog_article_rule", row);
}

// Closes the catalogue; rows added afterwards need another FinishCatalogue, as
// LedFrameNeedsAnLedCountForTheWidth does before its second run.
void WardrobeScene::FinishCatalogue() { platform::GetCatalog().Finish(); }

} // namespace wardrobetest
