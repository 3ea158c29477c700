// A small scene for the sliding-door wardrobe's tests: the wardrobe made through the plug-in's
// factory, its finishes declared in its programme's properties table, and a few catalogue rows.
#pragma once

#include "module_scene.h"

#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "modular_wardrobes/BrakvelModularCodes.h"
#include "modular_wardrobes/BrakvelModularSlidingDoorCodes.h"
#include "plugin/BrakvelClassIds.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <string>
#include <vector>

namespace modultest {

class StsScene : public ModuleScene {
protected:
    // A sliding-door wardrobe of programme prog and construction type ct, at x, top-level or in
    // parent; its carcass finish 500 (string variable 600) is "weiss".
    CPO_ZR* Sts(const std::string& prog, const std::string& ct = brakvel_da::CT_SCHRA_STS,
                double dx = 2400, double x = 0, CPO_ZR* parent = nullptr) {
        CPO_ZR* w = parent ? scene.child(parent, ++m_slot, 0, CLASSID_BRAKVEL_MSCHRANK_STS_PO).get()
                           : scene.add(CLASSID_BRAKVEL_MSCHRANK_STS_PO).get();
        w->SetDim(dx, 650, 2200);
        w->SetPos(x, 0, 0);
        Programme(w, prog);
        if (!ct.empty())
            w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        scene.defineFinish(prog, VI_KORPUS, 600);
        w->AddString(600, "weiss", true);
        return w;
    }
    // Finish n of w's programme held in string variable n, with value and family.
    void Ausf(CPO_ZR* w, long n, const std::string& value, const std::string& family = "") {
        scene.defineFinishValue(w->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0), n, value, family);
        w->AddString(n, value, true);
    }
    // A two-range table row for values a up to aMax (b any), programme-wide.
    void Range2(const std::string& table, const std::string& value, double aMax = 1e6,
                double aMin = 0) {
        scene.row("range2", {{"programme", ""},
                             {"name", table},
                             {"seq", std::to_string(++m_seq)},
                             {"a_min", Zr2String(aMin)},
                             {"a_max", Zr2String(aMax)},
                             {"b_min", ""},
                             {"b_max", ""},
                             {"value", value}});
    }
    // A three-range table row, programme-wide; each range given as (min, max), "" unbounded.
    struct Bounds {
        std::string min, max;
    };
    void Range3(const std::string& table, const std::string& value, const Bounds& a = {},
                const Bounds& b = {}, const Bounds& c = {}) {
        scene.row("range3", {{"programme", ""},
                             {"name", table},
                             {"seq", std::to_string(++m_seq)},
                             {"a_min", a.min},
                             {"a_max", a.max},
                             {"b_min", b.min},
                             {"b_max", b.max},
                             {"c_min", c.min},
                             {"c_max", c.max},
                             {"value", value}});
    }
    // An AP list entry of the programme under key.
    void ApList(const std::string& prog, const std::string& key, long entry,
                const std::vector<std::string>& values) {
        long seq = 0;
        for (const std::string& v : values)
            scene.row("ap_list", {{"manufacturer", "BRAKVEL"},
                                  {"programme", prog},
                                  {"article", key},
                                  {"entry", Zr2String(entry)},
                                  {"seq", Zr2String(++seq)},
                                  {"value", v}});
    }
    // An assembly of one library part of classId at slot (main, 0) of its call, named teil (the
    // part's VAR_ZR_TEIL_BG_S), as large as the call.
    void OnePartAssembly(const std::string& assembly, long classId, const std::string& teil,
                         long main = 1) {
        scene.row("assembly_item", {{"assembly", assembly},
                                    {"seq", "1"},
                                    {"class_id", std::to_string(classId)},
                                    {"name", "brakvel"},
                                    {"main_key", std::to_string(main)},
                                    {"index_key", "0"},
                                    {"dx", "DX"},
                                    {"dy", "DY"},
                                    {"dz", "DZ"},
                                    {"px", "0"},
                                    {"py", "0"},
                                    {"pz", "0"},
                                    {"rz", "0"},
                                    {"sub_assembly", teil}});
    }
    // A planning object beside w: class classId at x, sized as a wardrobe.
    CPO_ZR* Neighbour(long classId, double x, double dx = 1000) {
        CPO_ZR* n = scene.addGeneric(classId, true).dim(dx, 650, 2200).pos(x, 0, 0);
        return n;
    }

    long m_slot = 100;
    long m_seq = 0;
};

} // namespace modultest
