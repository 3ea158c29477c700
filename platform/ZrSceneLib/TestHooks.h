// Test hooks of the stand-in: call recording, failure injection and settable state. Every hook
// is off or empty by default, so the stand-in without hooks behaves as its contract says.
// A test fixture calls platform::ResetAll() before each test.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

class CPO_ZR;

namespace platform {

struct CallRecord {
    std::string op;
    std::vector<std::string> args;
    std::string result;
};

// Thrown by an injected non-standard failure: deliberately not derived from std::exception.
struct NonStandardException {
    int code = 0;
};

struct ThrowSpec {
    enum class When { Always, Once, Nth };
    bool standard = true; // std::runtime_error(text) or NonStandardException
    std::string text = "injected failure";
    When when = When::Always;
    long n = 1;     // for Nth: the n-th call (1-based) throws
    long calls = 0; // calls seen so far
};

struct ScriptedRoof {
    bool hit = false;
    long type = 0;
    long low = 0;
    double l[4] = {0, 0, 0, 0};
    double values[4] = {0, 0, 0, 0};
};

class TestHooks {
public:
    static TestHooks& Get();
    void Reset();

    // ---- call recording
    bool callLog = false;
    std::vector<CallRecord> calls;
    void Record(const std::string& op, std::vector<std::string> args, const std::string& result);
    // Records filtered by operation name.
    std::vector<CallRecord> CallsOf(const std::string& op) const;

    // ---- failure injection: null children
    std::set<std::tuple<const CPO_ZR*, long, long>> nullSlots; // (parent, main, index)
    std::set<long> nullClassIds;
    std::set<std::string> nullNames;
    bool addLOFails = false;
    bool nullErzeugeAufpreis = false;
    bool nullFittingMaster = false;
    bool IsNullChild(const CPO_ZR* parent, long main, long index, long classId,
                     const std::string& name) const;

    // ---- failure injection: throwing operations, by operation name ("CPO_CL::Run")
    std::map<std::string, ThrowSpec> throwing;
    void ThrowOn(const std::string& op, ThrowSpec failure = {});
    // Called at the start of an instrumented operation; throws when armed.
    void MaybeThrow(const std::string& op);

    // ---- failure injection: null entries in search results
    long nullEntryAt = -1;     // position of an injected null entry
    bool nullEntryOnce = true; // only the next result (else every result)

    // ---- settable state
    bool developerSwitch = false;
    std::map<std::string, bool> scriptedResults; // op -> result
    // True with out := the scripted result when op has one; out untouched otherwise.
    bool ScriptedResult(const std::string& op, bool& out) const;
    std::map<std::string, std::string> scriptedStrings; // op -> result text
    std::optional<const CPO_ZR*> scriptedHit;           // SetAlignByDrop_GetCurrentHitPo
    std::map<const CPO_ZR*, std::pair<double, double>> scriptedRoofDistances;
    std::map<const CPO_ZR*, ScriptedRoof> scriptedRoofs; // per object
    std::optional<ScriptedRoof> scriptedRoofAll;         // for every object
};

// The hooks as TestHooks::Get() gives them, without a call: instrumented operations ask on
// every call whether anything is armed.
inline TestHooks& Hooks() {
    static TestHooks& hooks = TestHooks::Get();
    return hooks;
}

// Resets the hooks, the trace sinks, the counters of GUIDs and instance ids.
void ResetAll();

// Records when the call log is on; a tiny helper so call sites stay one line.
template <class... A> inline void Rec(const std::string& op, const std::string& result, A&&... a) {
    auto& h = TestHooks::Get();
    if (h.callLog)
        h.Record(op, {std::string(a)...}, result);
}

} // namespace platform

// Records a call only when the call log is on; the arguments are not even formatted otherwise,
// which matters on paths every recompute takes.
#define ZR_REC(...)                                                                                \
    do {                                                                                           \
        if (::platform::Hooks().callLog)                                                           \
            ::platform::Rec(__VA_ARGS__);                                                          \
    } while (0)
