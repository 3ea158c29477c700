/*
 * Holds one TestHooks instance for the whole process. Operations ask it to record their calls, to
 * supply scripted results and null children, and to throw armed failures. ResetAll returns the
 * hooks, the trace, the object counters, the global tables and the pending deletes to their empty
 * state.
 */
#include "ZrSceneLib/TestHooks.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrPendingDeletes.h"
#include "ZrSceneLib/ZrTables.h"

#include <stdexcept>

namespace platform {

// Created on first call and shared by every later caller.
TestHooks& TestHooks::Get() {
    static TestHooks hooks;
    return hooks;
}

// Assigning a fresh default object also turns off the call log and drops throw counters.
void TestHooks::Reset() { *this = TestHooks{}; }

void TestHooks::Record(const std::string& op, std::vector<std::string> args,
                       const std::string& result) {
    calls.push_back({op, std::move(args), result});
}

// Copies the matching records in the order they were recorded.
std::vector<CallRecord> TestHooks::CallsOf(const std::string& op) const {
    std::vector<CallRecord> out;
    for (const auto& c : calls)
        if (c.op == op)
            out.push_back(c);
    return out;
}

// True when any one of the slot, class id or name sets matches.
bool TestHooks::IsNullChild(const CPO_ZR* parent, long main, long index, long classId,
                            const std::string& name) const {
    return nullSlots.count({parent, main, index}) || nullClassIds.count(classId) ||
           nullNames.count(name);
}

bool TestHooks::ScriptedResult(const std::string& op, bool& out) const {
    auto it = scriptedResults.find(op);
    if (it == scriptedResults.end())
        return false;
    out = it->second;
    return true;
}

// Replaces any spec already armed for op, so its call counter restarts from the given value.
void TestHooks::ThrowOn(const std::string& op, ThrowSpec failure) { throwing[op] = failure; }

void TestHooks::MaybeThrow(const std::string& op) {
    auto it = throwing.find(op);
    if (it == throwing.end())
        return;
    ThrowSpec& s = it->second;
    // The counter grows on every call to an armed op, fired or not: with Nth and n=3, only the
    // third call throws.
    ++s.calls;
    bool fire = false;
    switch (s.when) {
    case ThrowSpec::When::Always:
        fire = true;
        break;
    case ThrowSpec::When::Once:
        fire = s.calls == 1;
        break;
    case ThrowSpec::When::Nth:
        fire = s.calls == s.n;
        break;
    }
    if (!fire)
        return;
    // A standard failure throws std::runtime_error with the spec's text; otherwise
    // NonStandardException with code 1.
    if (s.standard)
        throw std::runtime_error(s.text);
    throw NonStandardException{1};
}

void ResetAll() {
    TestHooks::Get().Reset();
    ResetTrace();
    ResetObjectCounters();
    GetVarGlobalTemp()->Clear();
    GetVarGlobalTableContainer()->Clear();
    PendingVzDeletes().clear();
}

} // namespace platform
