// Fixture helpers for the plug-in's tests: objects made and destroyed through the entry points,
// and the source lines of the library's own text (the trace frame reports real lines).
#pragma once

#include "fixture.h"
#include "readers.h"

#include "ZrSceneLib/CPO_ZR.h"

#include <memory>
#include <string>
#include <vector>

namespace plugintest {

struct DeleteThroughEntry {
    void operator()(CPO_ZR* object) const;
};

// An object owned by the test and destroyed through DeleteInstanceLO.
using PluginObject = std::unique_ptr<CPO_ZR, DeleteThroughEntry>;

// Creates the object of classId through CreateInstanceLO; null unless the result is 1.
PluginObject CreateThroughEntry(long classId);

// A test with a small scene whose controller makes the library's objects through the plug-in's
// own factory (CreateInstanceLO / DeleteInstanceLO), a host run loop, and the readers of what the
// objects leave behind.
class PluginSceneTest : public fixture::SceneTest, public Readers {
protected:
    explicit PluginSceneTest(fixture::HostRecompute install = fixture::HostRecompute::FromStart);
    // Gives obj the manufacturer "brakvel" and the programme code.
    static void Programme(CPO_ZR* obj, const std::string& programme);
    // The carcass side thicknesses of the catalogue in mm: the outer and the middle side.
    void SideThicknesses(long outer = 19, long middle = 16);
};

// The 1-based number of the first line of a source file of the repository (path relative to
// the repository root, "plugin/C_BRAKVEL_CL.cpp") that contains text; 0 when there is none.
long SourceLineOf(const std::string& relativePath, const std::string& text);

// The moves and recomputes of the call log in their order: "M" for each run of moves
// (MovePOLeftRight, MovePOFrontBack), "R" for each recompute (it ends by asking for its
// children's recompute). A drop's recompute that sees where the wardrobe ended stands right
// after its moves: "MR", "MRMR".
std::string MovesAndRecomputes();

// The call log, each call as its operation (without its class) and the argument that tells the
// calls of one operation apart: the key of a catalogue switch, the number of a finish or a
// pick-box variable, the range table, the child slot ("main/index").
std::vector<std::string> CallLabels();

// The first of the expected labels that does not come after the one before it in calls (each
// matched at its first occurrence after the previous match); "" when they all come in order.
std::string FirstOutOfOrder(const std::vector<std::string>& calls,
                            const std::vector<std::string>& expected);

} // namespace plugintest
