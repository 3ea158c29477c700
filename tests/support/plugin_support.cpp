#include "plugin_support.h"

#include "plugin/BrakvelEntry.h"
#include "plugin/BrakvelKeys.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <filesystem>
#include <fstream>

namespace plugintest {

void DeleteThroughEntry::operator()(CPO_ZR* object) const { DeleteInstanceLO(object); }

PluginSceneTest::PluginSceneTest() { scene.useFactory(CreateInstanceLO, DeleteInstanceLO); }

void PluginSceneTest::Programme(CPO_ZR* obj, const std::string& programme) {
    obj->AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
    obj->AddString(VAR_ZR_PROGRAMM_S, programme, true);
}

PluginObject CreateThroughEntry(long classId) {
    CPO_ZR* object = nullptr;
    if (CreateInstanceLO(&object, 0, classId) != 1)
        return PluginObject();
    return PluginObject(object);
}

long SourceLineOf(const std::string& relativePath, const std::string& text) {
    // This file lies at tests/support/ below the repository root.
    const std::filesystem::path root =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    std::ifstream in(root / relativePath);
    std::string line;
    for (long n = 1; std::getline(in, line); ++n)
        if (line.find(text) != std::string::npos)
            return n;
    return 0;
}

std::string MovesAndRecomputes() {
    std::string order;
    for (const auto& c : platform::TestHooks::Get().calls) {
        if (c.op == "CPO_ZR::MovePOLeftRight" || c.op == "CPO_ZR::MovePOFrontBack") {
            if (order.empty() || order.back() != 'M')
                order += 'M';
        } else if (c.op == "CPO_ZR::ChildRun") {
            order += 'R';
        }
    }
    return order;
}

} // namespace plugintest
