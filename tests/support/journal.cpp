/*
 * Reads the journal recorded in platform::GetSinks() back as text, and builds the exact lines the
 * align-table drop placement writes, so tests can compare whole sequences. AlignTableJournal fixes
 * the operation, the placement line and the wording once. Entry, Exit, Table and Master each make
 * a single line, and ByTable, ByMaster and Unplaced join them in order for the three outcomes.
 */
#include "journal.h"

#include "plugin_support.h"

#include "PikrelTrace/Sinks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace plugintest {

std::vector<std::string> Journal() {
    std::vector<std::string> lines;
    // Every entry's text, whatever its trace frame.
    for (const auto& e : platform::GetSinks().journal)
        lines.push_back(e.text);
    return lines;
}

std::vector<std::string> Journal(const std::string& func) {
    std::vector<std::string> lines;
    for (const auto& e : platform::GetSinks().journal)
        if (e.func == func)
            lines.push_back(e.text);
    return lines;
}

AlignTableJournal::AlignTableJournal(std::string operation, const std::string& file,
                                     Wording wording)
    : m_operation(std::move(operation)), m_line(SourceLineOf(file, "PLACEMENT, __LINE__")),
      m_wording(wording) {}

std::string AlignTableJournal::Entry(long instance) const {
    return "\n->" + m_operation + "(): ii=" + std::to_string(instance) +
           ",__LINE__=" + std::to_string(m_line) + "\n";
}

std::string AlignTableJournal::Exit(long instance) const {
    return "\n<-" + m_operation + "(): ii=" + std::to_string(instance) +
           ",__LINE__=" + std::to_string(m_line) + "\n\n";
}

std::string AlignTableJournal::Table(bool placed) const {
    const std::string result = placed ? "true" : "false";
    const std::string line = std::to_string(m_line);
    // The BbBed wording names the full call and ends in a newline; the standard wording has no
    // trailing newline.
    if (m_wording == Wording::BbBed)
        return "GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(): mit '" + result +
               "' raus, __LINE__=" + line + "\n";
    return "SetAlignByDropWithPositionFromAlignTable = " + result + ", __LINE__=" + line;
}

std::string AlignTableJournal::Master(bool placed) {
    return std::string("SetAlignByDrop_Masterpo = ") + (placed ? "true" : "false");
}

// The table placed the object, so no master line follows and no exit line is expected.
std::vector<std::string> AlignTableJournal::ByTable(long instance) const {
    return {Entry(instance), Table(true)};
}

std::vector<std::string> AlignTableJournal::ByMaster(long instance) const {
    return {Entry(instance), Table(false), Master(true)};
}

std::vector<std::string> AlignTableJournal::Unplaced(long instance) const {
    return {Entry(instance), Table(false), Master(false), Exit(instance)};
}

void ExpectCaughtAtPlacementLine(const AlignTableJournal& journal) {
    const long line = journal.Line();
    const auto& sinks = platform::GetSinks();
    // Exactly one line number is recorded: the placement line, negated.
    EXPECT_THAT(sinks.lineNumbers, ::testing::ElementsAre(-line));
    // Two pushes at the placement line, level 1 for the frame's entry and level 3 for the progress
    // marker, then exactly one catch there.
    ASSERT_EQ(sinks.pushes.size(), 2u);
    EXPECT_EQ(sinks.pushes[0].line, line); // the entry
    EXPECT_EQ(sinks.pushes[0].func, journal.Operation());
    EXPECT_EQ(sinks.pushes[0].level, 1);
    EXPECT_EQ(sinks.pushes[1].line, line); // the progress marker
    EXPECT_EQ(sinks.pushes[1].func, journal.Operation());
    EXPECT_EQ(sinks.pushes[1].level, 3);
    ASSERT_EQ(sinks.catches.size(), 1u);
    EXPECT_EQ(sinks.catches[0].line, line); // the handler
    EXPECT_EQ(sinks.catches[0].func, journal.Operation());
}

} // namespace plugintest
