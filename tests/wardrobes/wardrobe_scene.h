// A small scene for the wardrobe tests: the plug-in's scene (factory installed, empty catalogue,
// clean hooks) whose host recompute joins on the first Recompute(), so that a wardrobe's own Run()
// stays alone; row wardrobes and other planning objects in a line, and one-line catalogue rows.
#pragma once

#include "plugin_support.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"
#include "wardrobes/C_BRAKVEL_GA_SCHRA_PO.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace wardrobetest {

class WardrobeScene : public plugintest::PluginSceneTest {
protected:
    WardrobeScene() : PluginSceneTest(fixture::HostRecompute::OnFirstRecompute) {}

    // A row wardrobe of programme prog made through the factory, at x (world), standing on the
    // floor; construction type ct when not empty.
    C_BRAKVEL_GA_SCHRA_PO* Wardrobe(double x, double dx = 1000, double dy = 600, double dz = 2200,
                                    const std::string& prog = "VQ10", const std::string& ct = "");
    // A top-level object of a library class made through the factory.
    CPO_ZR* Library(long classId, double x, double dx, double dy, double dz);
    // A generic planning object (another maker's furniture, a wall ...).
    CPO_ZR* Generic(long classId, double x, double dx, double dy, double dz);

    // Catalogue rows; FinishCatalogue() after the last one.
    void Range2(const std::string& name, double aMin, double aMax, double bMin, double bMax,
                const std::string& value);
    void Range3(const std::string& name, const std::string& value);
    void ProgTable(const std::string& programme, const std::string& article, long col,
                   const std::string& value);
    void Text(const std::string& section, const std::string& key, const std::string& text);
    void ArticleRule(const std::string& programme,
                     const std::vector<std::pair<std::string, std::string>>& columns);
    void FinishCatalogue();

    // The calls of op in the call log.
    static std::vector<platform::CallRecord> Calls(const std::string& op) {
        return platform::TestHooks::Get().CallsOf(op);
    }
    static long Count(const std::vector<std::string>& list, const std::string& v) {
        return static_cast<long>(std::count(list.begin(), list.end(), v));
    }

    // The host's recompute of obj, its children included.
    void Recompute(CPO_ZR* obj) { scene.recompute(obj); }
};

} // namespace wardrobetest
