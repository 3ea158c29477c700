// The journal as the tests read it: its lines' texts in the order written, and the lines the
// shared align-table drop placement writes for one class.
#pragma once

#include "ZrSceneLib/CPO_ZR.h"

#include <string>
#include <vector>

namespace plugintest {

// The texts of the journal's lines in the order written.
std::vector<std::string> Journal();
// Only those written under the trace frame func ("C_BRAKVEL_MSCHRANK_STS_PO::Run").
std::vector<std::string> Journal(const std::string& func);

// The journal lines of one class's align-table drop placement. The entry and exit lines name
// the class's operation, the object and the source line of the class's placement call; between
// them stand the align table's result and, when the table did not place, the master placement's.
class AlignTableJournal {
public:
    // How the align table's line reads: the shared wording or the BB bed's own.
    enum class Wording { Standard, BbBed };

    // operation: "C_BRAKVEL_START_PO::SetAlignByDrop"; file: the class's source relative to the
    // repository root, whose placement call gives the line.
    AlignTableJournal(std::string operation, const std::string& file,
                      Wording wording = Wording::Standard);

    const std::string& Operation() const { return m_operation; }
    // The source line of the class's placement call (its trace frame names it too).
    long Line() const { return m_line; }

    std::string Entry(long instance) const;
    std::string Entry(const CPO_ZR* o) const { return Entry(o->GetInstanzIdent()); }
    std::string Exit(long instance) const;
    std::string Exit(const CPO_ZR* o) const { return Exit(o->GetInstanzIdent()); }
    std::string Table(bool placed) const;
    static std::string Master(bool placed);

    // The whole journal of one placement: placed by the table, else by the master placement,
    // else neither (the exit line closes it).
    std::vector<std::string> ByTable(long instance) const;
    std::vector<std::string> ByTable(const CPO_ZR* o) const {
        return ByTable(o->GetInstanzIdent());
    }
    std::vector<std::string> ByMaster(long instance) const;
    std::vector<std::string> ByMaster(const CPO_ZR* o) const {
        return ByMaster(o->GetInstanzIdent());
    }
    std::vector<std::string> Unplaced(long instance) const;
    std::vector<std::string> Unplaced(const CPO_ZR* o) const {
        return Unplaced(o->GetInstanzIdent());
    }

private:
    std::string m_operation;
    long m_line = 0;
    Wording m_wording;
};

// Expects the trace of a placement whose align table threw, with the line numbers on: the
// frame's entry, its progress marker and its handler all at the placement line, under the
// class's operation.
void ExpectCaughtAtPlacementLine(const AlignTableJournal& journal);

} // namespace plugintest
