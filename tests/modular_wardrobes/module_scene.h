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
};

} // namespace modultest
