// A small scene for the tests of the modular hinged-door wardrobe: the wardrobe made by the
// plug-in's factory, its carcass modules and door leaves made by the factory below it (or laid
// out by its own recompute), and the catalogue rows its rules read, in a few readable lines.
#pragma once

#include "module_scene.h"

#include "modular_wardrobes/C_BRAKVEL_MSCHRANK_PO.h"
#include "plugin/BrakvelChildSlots.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"
#include "plugin/BrakvelSpecialWidthRows.h"
#include "plugin/BrakvelSpecialWidthTable.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/ZrTables.h"

#include <string>
#include <vector>

namespace modultest {

class MschrankScene : public ModuleScene {
protected:
    static constexpr char PROG[] = "VQ10";
    static constexpr char ART[] = "MS200";

    // A modular hinged-door wardrobe at x of construction type ct, programme and article as
    // given, carcass finish 500 (string variable 600) "weiss".
    C_BRAKVEL_MSCHRANK_PO* Mschrank(const std::string& ct = "ct_schra_dt", double x = 0,
                                    double dx = 1000, const std::string& prog = PROG,
                                    const std::string& article = ART) {
        CPO_ZR* w = scene.add(CLASSID_BRAKVEL_MSCHRANK_PO).dim(dx, 600, 2200).pos(x, 0, 0);
        Programme(w, prog);
        w->AddString(VAR_ZR_ARTIKELNR_S, article, true);
        w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        scene.defineFinish(prog, VI_KORPUS, 600);
        w->AddString(600, "weiss", true);
        return dynamic_cast<C_BRAKVEL_MSCHRANK_PO*>(w);
    }

    // One AP-table list of an article, in the order given.
    void ApList(long entry, const std::vector<std::string>& values,
                const std::string& article = ART, const std::string& prog = PROG) {
        long seq = 0;
        for (const std::string& v : values)
            scene.row("ap_list", {{"manufacturer", brakvel},
                                  {"programme", prog},
                                  {"article", article},
                                  {"entry", std::to_string(entry)},
                                  {"seq", std::to_string(++seq)},
                                  {"value", v}});
    }
    // A programme-table value of an article.
    void ProgTable(long col, const std::string& value, const std::string& article = ART,
                   const std::string& prog = PROG) {
        scene.row("prog_table", {{"manufacturer", brakvel},
                                 {"programme", prog},
                                 {"article", article},
                                 {"col", std::to_string(col)},
                                 {"value", value}});
    }
    // The width range of the article in the programme table.
    void WidthRange(double min, double max, const std::string& article = ART) {
        ProgTable(PROG_ZR_SPALTE_DX_MIN, std::to_string(min), article);
        ProgTable(PROG_ZR_SPALTE_DX, std::to_string(max), article);
    }

    // Carcass module i below w, made by the factory, dx wide (not recomputed).
    CPO_ZR* Module(CPO_ZR* w, long i, double dx) {
        const ChildSlot slot = AUFRUF_MODUL.WithIndex(i);
        return Library(w, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, slot.main, slot.index, dx,
                       w->GetDimY(), w->GetDimZ());
    }
    // Door leaf j of a module, made by the factory, dx wide, hinge as given (none when empty).
    CPO_ZR* Leaf(CPO_ZR* module, long j, double dx, const std::string& hinge = "") {
        CPO_ZR* leaf = Library(module, CLASSID_BRAKVEL_MSCHRANK_CL_FRONT_BAUTEIL, kLeafSlot, j, dx,
                               19, module->GetDimZ());
        if (!hinge.empty())
            leaf->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
        return leaf;
    }
    static void NotShortenable(CPO_ZR* leaf) {
        leaf->F_SS(FN_BRAKVEL_FRONT_BAUTEIL_KUERZBAR_DX_S, SCHALTER_NEIN);
    }

    static CQsStringDataTable* Table(CPO_ZR* w) {
        return w->GetTableContainerString().GetTablePointer(SONDERBREITE_INFO);
    }
    static bool HasTable(const CPO_ZR* w) {
        return w->GetTableContainerString().FindTable(SONDERBREITE_INFO) != nullptr;
    }
    // Row r of w's special-width table.
    static brakvel_da::SpecialWidthRow Row(CPO_ZR* w, long r) {
        return brakvel_da::SpecialWidthRow(*Table(w), r);
    }

    // The dialog page the wardrobe left in the global temporaries, def when none.
    static std::string DialogPage(const std::string& def) {
        return GetVarGlobalTemp()->GetStringLocalTemp(GTMP_ZR_HTML_PFAD_S, def);
    }

private:
    static constexpr long kLeafSlot = 200;
};

} // namespace modultest
