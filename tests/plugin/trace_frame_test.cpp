// The trace-and-catch frame: entry line, markers, the two CATCH lines written exactly, the
// counters, and the value a traced operation returns after a catch. Lines are checked against
// the source text they must come from.
#include "plugin_support.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrSceneLib/TestHooks.h"
#include "plugin/BrakvelTrace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using plugintest::CreateThroughEntry;
using plugintest::PluginObject;
using plugintest::SourceLineOf;

// SourceLineOf searches the text of this path for the entry, marker and handler lines of Half, so
// the trailing marker comments below must stay unique in this file.
const char* const kThisFile = "tests/plugin/trace_frame_test.cpp";

// Traced operations of three result types, each failing on request.
double Half(double width, bool fail) {
    // The entry is recorded at level 1, as pushes[2] in the value test shows.
    BRAKVEL_TRACE_ENTER("Test::Half");
    try {
        BRAKVEL_TRACE_BEGIN();
        // Recorded at level 3. When fail is set it is the newest trace line, so the CATCH text's
        // LQKL names this line and not the entry. The trailing comment is the text the test
        // searches for.
        BRAKVEL_TRACE_MARK(); // Half: marker
        if (fail)
            throw std::runtime_error("no half");
        return width / 2;
    }
    // After a catch Half returns the macro's argument, so Half(600.0, true) yields 600.0 rather
    // than 300.0. The trailing comment locates the handler line.
    BRAKVEL_TRACE_CATCH(width) // Half: handler
}

bool Check(bool fail) {
    BRAKVEL_TRACE_ENTER("Test::Check");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (fail)
            throw platform::NonStandardException{7};
        return true;
    }
    // Check returns false after a catch. Its exception is not a std::exception, so the recorded
    // catch text is empty.
    BRAKVEL_TRACE_CATCH(false)
}

void Touch(int& counter, bool fail) {
    BRAKVEL_TRACE_ENTER("Test::Touch");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (fail)
            throw std::logic_error("touched");
        ++counter;
    }
    // With an empty argument the void operation returns from inside the catch. A successful call
    // therefore leaves counter at 0 + 1 + 100 = 101, and a failing one adds nothing.
    BRAKVEL_TRACE_CATCH()
    counter += 100; // not reached after a catch: the operation has returned
}

// Each test starts from a reset platform in which the host's last run objects are 41 and 42, the
// RII and CRII values the expected CATCH texts carry.
class TraceFrame : public ::testing::Test {
protected:
    // Runs once per test, so a loop over several objects inside one test must call Reset itself.
    void SetUp() override { Reset(); }
    // Clears hooks, sinks and counters so that no thrown failure or recorded line reaches the next
    // test.
    void TearDown() override { platform::ResetAll(); }

    // A fresh trace library whose host has last run objects 41 and 42.
    static void Reset() {
        platform::ResetAll();
        // These two values appear as RII=41 and CRII=42 in every CATCH line built by the helpers
        // below.
        GetPikrel()->m_LastRunInstanceIdent = 41;
        GetPikrel()->m_LastChildRunInstanceIdent = 42;
    }

    // Builds the expected start of a CATCH line for a standard exception. For what "a", entry 12
    // and name "X::Run" it gives "CATCH: [a]   LQKL 12|X::Run \nLast TraceLines (backwards):
    // RII=41  CRII=42\n12|X::Run|1", where each trace line is line|name|level.
    static std::string StandardCatch(const std::string& what, long entry, const std::string& name) {
        const std::string e = std::to_string(entry);
        return "CATCH: [" + what + "]   LQKL " + e + "|" + name +
               " \nLast TraceLines (backwards): RII=41  CRII=42\n" + e + "|" + name + "|1";
    }
    // Builds the expected line for a non-standard exception, which has no text. It names the
    // handler line after "in" and carries RII/CRII on the LQKL line instead of the header.
    static std::string UnknownCatch(long handler, long entry, const std::string& name) {
        const std::string e = std::to_string(entry);
        return "CATCH: unknown  in " + std::to_string(handler) + "|" + name + " LQKL " + e + "|" +
               name + "  RII=41  CRII=42 \nLast TraceLines (backwards):\n" + e + "|" + name + "|1";
    }
};

TEST_F(TraceFrame, ComponentBaseRecomputeCatchesAStandardException) {
    PluginObject part = CreateThroughEntry(8300102);
    ASSERT_NE(part, nullptr);
    platform::ThrowSpec failure;
    failure.text = "base failed";
    // Only the base CPO_CL::Run throws, with this what() text; the part's frame must swallow it.
    platform::TestHooks::Get().ThrowOn("CPO_CL::Run", failure);

    EXPECT_NO_THROW(part->Run());

    const long entry = SourceLineOf("plugin/C_BRAKVEL_CL.cpp", "BRAKVEL_TRACE_ENTER(");
    const long handler = SourceLineOf("plugin/C_BRAKVEL_CL.cpp", "BRAKVEL_TRACE_CATCH(");
    ASSERT_GT(entry, 0);
    // Confirms that both macros were found in C_BRAKVEL_CL.cpp and that the handler follows the
    // entry.
    ASSERT_GT(handler, entry);
    const auto& sinks = platform::GetSinks();
    ASSERT_EQ(sinks.trace.size(), 1u);
    // The trace record carries the handler's line, not the line where the throw happened.
    EXPECT_EQ(sinks.trace[0].line, handler);
    EXPECT_EQ(sinks.trace[0].func, "C_BRAKVEL_CL::Run");
    // The newest trace line is the base recompute's entry; the part's own frame lies further back.
    EXPECT_THAT(sinks.trace[0].text,
                ::testing::StartsWith(StandardCatch("base failed", entry, "C_BRAKVEL_CL::Run")));
    ASSERT_EQ(sinks.catches.size(), 1u);
    EXPECT_EQ(sinks.catches[0].text, "base failed");
    EXPECT_EQ(sinks.catches[0].line, handler);
    EXPECT_EQ(sinks.catches[0].func, "C_BRAKVEL_CL::Run");
    // The catch counter is global and is reset by ResetAll in SetUp.
    EXPECT_EQ(CZRErrorBaseXII::m_CatchCount, 1);
    EXPECT_EQ(part->GetBaseRunCount(), 1);
}

TEST_F(TraceFrame, ComponentBaseRecomputeCatchesANonStandardException) {
    PluginObject light = CreateThroughEntry(8300131);
    ASSERT_NE(light, nullptr);
    platform::ThrowSpec failure;
    failure.standard = false;
    platform::TestHooks::Get().ThrowOn("CPO_CL::Run", failure);

    EXPECT_NO_THROW(light->Run());
    // A second failing run adds one more trace record and catch, which the counts of 2 below
    // confirm.
    EXPECT_NO_THROW(light->Run());

    const long entry = SourceLineOf("plugin/C_BRAKVEL_CL.cpp", "BRAKVEL_TRACE_ENTER(");
    const long handler = SourceLineOf("plugin/C_BRAKVEL_CL.cpp", "BRAKVEL_TRACE_CATCH(");
    const auto& sinks = platform::GetSinks();
    ASSERT_EQ(sinks.trace.size(), 2u);
    EXPECT_EQ(sinks.trace[0].line, handler);
    EXPECT_THAT(sinks.trace[0].text,
                ::testing::StartsWith(UnknownCatch(handler, entry, "C_BRAKVEL_CL::Run")));
    ASSERT_EQ(sinks.catches.size(), 2u);
    EXPECT_EQ(sinks.catches[0].text, "");
    EXPECT_EQ(sinks.catches[0].line, handler);
    // Each catch counts.
    EXPECT_EQ(CZRErrorBaseXII::m_CatchCount, 2);
}

TEST_F(TraceFrame, PlanningObjectBaseRecomputeCatchesUnderItsOwnName) {
    // The frame's name comes from the base class's source file for each of the three ids.
    for (long id : {8300133L, 8300130L, 8300123L}) {
        // SetUp does not run between iterations. Without this, sinks and the counter would
        // accumulate and break the counts of 1.
        Reset();
        PluginObject piece = CreateThroughEntry(id);
        ASSERT_NE(piece, nullptr);
        platform::ThrowSpec failure;
        failure.standard = false;
        platform::TestHooks::Get().ThrowOn("CPO_MASTERPO::Run", failure);

        EXPECT_NO_THROW(piece->Run()) << id;

        const long entry = SourceLineOf("plugin/C_BRAKVEL_MASTERPO.cpp", "BRAKVEL_TRACE_ENTER(");
        const long handler = SourceLineOf("plugin/C_BRAKVEL_MASTERPO.cpp", "BRAKVEL_TRACE_CATCH(");
        const auto& trace = platform::GetSinks().trace;
        ASSERT_EQ(trace.size(), 1u) << id;
        EXPECT_EQ(trace[0].func, "C_BRAKVEL_MASTERPO::Run");
        // The newest trace line is the base recompute's entry; a class whose own Run wears a
        // frame has its entry line further back.
        EXPECT_THAT(trace[0].text,
                    ::testing::StartsWith(UnknownCatch(handler, entry, "C_BRAKVEL_MASTERPO::Run")))
            << id;
        EXPECT_EQ(CZRErrorBaseXII::m_CatchCount, 1) << id;
    }
}

TEST_F(TraceFrame, EntryIsMarkedAndRecordedOnlyWhenLineLoggingIsOn) {
    PluginObject part = CreateThroughEntry(8300104);
    ASSERT_NE(part, nullptr);
    const long entry = SourceLineOf("plugin/C_BRAKVEL_CL.cpp", "BRAKVEL_TRACE_ENTER(");
    const long partEntry =
        SourceLineOf("wardrobes/C_BRAKVEL_SCHRA_CL_KOR_RUECKWAND.cpp", "BRAKVEL_TRACE_ENTER(");
    // Set to 5 so the check below shows that Run puts the index back to 0.
    CZRErrorBaseXII::m_ErrorIndex = 5;
    // Records every entry and marker push in the pushes sink.
    platform::RecordLinePushes(true);

    part->Run();
    // With m_bLineNumbers off, no line numbers are written, though pushes still are.
    EXPECT_TRUE(platform::GetSinks().lineNumbers.empty());
    EXPECT_EQ(CZRErrorBaseXII::m_ErrorIndex, 0);
    // The part's own frame runs around the base recompute, which records its entry once.
    long baseEntries = 0;
    for (const auto& push : platform::GetSinks().pushes)
        if (push.func == "C_BRAKVEL_CL::Run") {
            ++baseEntries;
            EXPECT_EQ(push.line, entry);
            EXPECT_EQ(push.level, 1);
        }
    EXPECT_EQ(baseEntries, 1);

    GetPikrel()->m_bLineNumbers = true;
    part->Run();
    // Line numbers are written negated, outermost first: the part's own entry, then the base
    // recompute's entry.
    EXPECT_EQ(platform::GetSinks().lineNumbers, (std::vector<long>{-partEntry, -entry}));
    EXPECT_TRUE(platform::GetSinks().trace.empty());
}

TEST_F(TraceFrame, AValueOperationReturnsTheCallersValueAfterACatch) {
    platform::RecordLinePushes(true);
    // On success nothing reaches the trace sink.
    EXPECT_DOUBLE_EQ(Half(600.0, false), 300.0);
    EXPECT_TRUE(platform::GetSinks().trace.empty());

    EXPECT_DOUBLE_EQ(Half(600.0, true), 600.0);
    const long entry = SourceLineOf(kThisFile, "BRAKVEL_TRACE_ENTER(\"Test::Half\")");
    const long marker = SourceLineOf(kThisFile, "// Half: marker");
    const long handler = SourceLineOf(kThisFile, "// Half: handler");
    ASSERT_TRUE(entry > 0 && marker > entry && handler > marker);

    const auto& sinks = platform::GetSinks();
    // Two runs: entry and marker each time, the marker last before the failure.
    ASSERT_EQ(sinks.pushes.size(), 4u);
    EXPECT_EQ(sinks.pushes[2].line, entry);
    EXPECT_EQ(sinks.pushes[2].level, 1);
    EXPECT_EQ(sinks.pushes[3].line, marker);
    EXPECT_EQ(sinks.pushes[3].level, 3);
    ASSERT_EQ(sinks.trace.size(), 1u);
    EXPECT_EQ(sinks.trace[0].line, handler);
    const std::string m = std::to_string(marker);
    const std::string e = std::to_string(entry);
    // The trace lines from both runs remain and are listed newest first: marker and entry of the
    // failed run, then marker and entry of the earlier one.
    EXPECT_EQ(sinks.trace[0].text,
              "CATCH: [no half]   LQKL " + m +
                  "|Test::Half \nLast TraceLines (backwards): RII=41  CRII=42\n" + m +
                  "|Test::Half|3\n" + e + "|Test::Half|1\n" + m + "|Test::Half|3\n" + e +
                  "|Test::Half|1");
}

TEST_F(TraceFrame, ABoolOperationReturnsFalseAndAVoidOperationReturnsAfterACatch) {
    EXPECT_TRUE(Check(false));
    EXPECT_FALSE(Check(true));
    int counter = 0;
    Touch(counter, false);
    EXPECT_EQ(counter, 101);
    Touch(counter, true);
    EXPECT_EQ(counter, 101);
    // One catch each from Check(true) and Touch(true).
    EXPECT_EQ(CZRErrorBaseXII::m_CatchCount, 2);
    ASSERT_EQ(platform::GetSinks().catches.size(), 2u);
    EXPECT_EQ(platform::GetSinks().catches[0].func, "Test::Check");
    // The non-standard exception leaves no text, while Touch's logic_error gives its what() text.
    EXPECT_EQ(platform::GetSinks().catches[0].text, "");
    EXPECT_EQ(platform::GetSinks().catches[1].func, "Test::Touch");
    EXPECT_EQ(platform::GetSinks().catches[1].text, "touched");
}

} // namespace
