/*
 * Test helpers that make the plug-in's objects through its CreateInstanceLO / DeleteInstanceLO
 * entry points and read the platform's call log afterwards. CallLabels and MovesAndRecomputes both
 * walk TestHooks' calls in recorded order. FirstOutOfOrder then checks a label sequence against
 * what CallLabels returns.
 */
#include "plugin_support.h"
#include "recorded_calls.h"

#include "plugin/BrakvelEntry.h"
#include "plugin/BrakvelKeys.h"

#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace plugintest {

void DeleteThroughEntry::operator()(CPO_ZR* object) const { DeleteInstanceLO(object); }

PluginSceneTest::PluginSceneTest(fixture::HostRecompute install) : SceneTest(install) {
    // Installed in the constructor, so objects the scene makes through its factory afterwards come
    // from the plug-in and go back to it.
    scene.useFactory(CreateInstanceLO, DeleteInstanceLO);
}

void PluginSceneTest::Programme(CPO_ZR* obj, const std::string& programme) {
    obj->AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
    obj->AddString(VAR_ZR_PROGRAMM_S, programme, true);
}

void PluginSceneTest::SideThicknesses(long outer, long middle) {
    scene.ctp(CTP_ZR_AUSSENSEITE_DICKE_D, "", "", std::to_string(outer));
    scene.ctp(CTP_ZR_MITTELSEITE_DICKE_D, "", "", std::to_string(middle));
}

PluginObject CreateThroughEntry(long classId) {
    CPO_ZR* object = nullptr;
    // Any result other than 1 counts as failure, and the caller gets an empty PluginObject.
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
    // A file that cannot be opened reads no line, so it also gives 0.
    for (long n = 1; std::getline(in, line); ++n)
        if (line.find(text) != std::string::npos)
            return n;
    return 0;
}

std::string MovesAndRecomputes() {
    std::string order;
    for (const auto& c : platform::TestHooks::Get().calls) {
        if (c.op == "CPO_ZR::MovePOLeftRight" || c.op == "CPO_ZR::MovePOFrontBack") {
            // Consecutive moves fold into one M, but each ChildRun adds its own R, and other calls
            // do not break a run of moves. For example, move, lookup, move, run, run gives "MRR".
            if (order.empty() || order.back() != 'M')
                order += 'M';
        } else if (c.op == "CPO_ZR::ChildRun") {
            order += 'R';
        }
    }
    return order;
}

std::vector<std::string> CallLabels() {
    std::vector<std::string> labels;
    for (const platform::CallRecord& c : platform::TestHooks::Get().calls) {
        const size_t colons = c.op.rfind("::");
        // The class prefix is cut at the last "::", so "CZrMc::CreateOrGetChildLO" becomes
        // "CreateOrGetChildLO"; an op without "::" stays whole.
        std::string label = colons == std::string::npos ? c.op : c.op.substr(colons + 2);
        if (c.op == recorded::CtpLookup::kOp)
            label += " " + recorded::CtpLookup(c).Key();
        else if (c.op == recorded::FinishKey::kOp)
            label += " " + recorded::FinishKey(c).Finish();
        else if (c.op == recorded::PickBoxMade::kOp)
            label += " " + recorded::PickBoxMade(c).Variable();
        else if (c.op == recorded::ProgInfoLookup::kOp)
            label += " " + recorded::ProgInfoLookup(c).Key();
        else if (c.op == recorded::RangeLookup::kOp)
            label += " " + recorded::RangeLookup(c).Table();
        else if (c.op == recorded::ChildRequest::kOp)
            label +=
                " " + recorded::ChildRequest(c).Main() + "/" + recorded::ChildRequest(c).Index();
        else if (c.op == recorded::ChildAdded::kOp)
            label += " " + recorded::ChildAdded(c).Main() + "/" + recorded::ChildAdded(c).Index();
        labels.push_back(label);
    }
    return labels;
}

std::string FirstOutOfOrder(const std::vector<std::string>& calls,
                            const std::vector<std::string>& expected) {
    auto from = calls.begin();
    for (const std::string& label : expected) {
        // The search resumes one past the previous match, so repeated expected labels need
        // repeated calls. For example, calls A B A with expected A A match at 0 and 2 and give "".
        from = std::find(from, calls.end(), label);
        if (from == calls.end())
            return label;
        ++from;
    }
    return "";
}

} // namespace plugintest
