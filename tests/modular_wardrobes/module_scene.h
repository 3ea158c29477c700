// A small scene for the tests of the carcass module, the interior light and the sloped-ceiling
// special production: a wardrobe standing for the modular wardrobe (a generic planning object
// whose own recompute only asks for its children), the library's objects made through the
// plug-in's factory below it, scripted roofs and readers of the children.
#pragma once

#include "plugin_support.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "plugin/BrakvelFinishNumbers.h"
#include "plugin/BrakvelKeys.h"

#include <algorithm>
#include <string>

namespace modultest {

class ModuleScene : public plugintest::PluginSceneTest {
protected:
    // A generic planning object at x of programme prog and construction type ct (when not
    // empty), whose carcass finish 500 (string variable 600) is "weiss".
    CPO_ZR* Wardrobe(const std::string& prog, const std::string& ct = "", double x = 0,
                     double dx = 1000, double dy = 600, double dz = 2200) {
        CPO_ZR* w = scene.add(9000).dim(dx, dy, dz).pos(x, 0, 0);
        Programme(w, prog);
        if (!ct.empty())
            w->F_SS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, ct);
        scene.defineFinish(prog, VI_KORPUS, 600);
        w->AddString(600, "weiss", true);
        return w;
    }
    // A library object of classId at (main, index) under parent, through the factory, with
    // the sizes given.
    CPO_ZR* Library(CPO_ZR* parent, long classId, long main, long index, double dx, double dy,
                    double dz) {
        CPO_ZR* o = scene.mc().CreateOrGetChildLO(main, index, parent, classId, "brakvel", nullptr);
        if (o)
            o->SetDim(dx, dy, dz);
        return o;
    }

    // A roof met by every roof test: type, low-point bits, l1..l4 and the four values.
    static void Roof(long type, long low, double l1 = 0, double l2 = 0, double l3 = 0,
                     double l4 = 0, double a = 0, double b = 0, double c = 0, double d = 0) {
        platform::ScriptedRoof roof;
        roof.hit = true;
        roof.type = type;
        roof.low = low;
        const double l[4] = {l1, l2, l3, l4};
        const double v[4] = {a, b, c, d};
        std::copy(l, l + 4, roof.l);
        std::copy(v, v + 4, roof.values);
        platform::TestHooks::Get().scriptedRoofAll = roof;
    }
    // No roof meets any object.
    static void NoRoof() {
        platform::ScriptedRoof roof;
        platform::TestHooks::Get().scriptedRoofAll = roof;
    }

    static long Messages(const CPO_ZR* o, const std::string& key) {
        const auto& list = o->GetRedBoxEntries();
        return static_cast<long>(std::count(list.begin(), list.end(), key));
    }
};

} // namespace modultest
