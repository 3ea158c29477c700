// The align-table drop placement that several planning objects share: the programme's align
// table (programme code as stored + "-align") places the object relative to the object it was
// dropped on; when the table has no position for it, the platform's master placement puts it
// at the drop matrix.
//
// Each class passes its operation name, align mode, the log switch of its source file, the
// wording of its log lines and whether its frame sets the progress marker, and the source line
// of its call: the trace frame and the journal lines name that line of the class's own source
// text.
//
//     bool C_X::SetAlignByDrop(long mode, double m[4][4]) {
//         return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
//     }
//
// A class that does more after the placement wears the trace frame itself and calls
// PlaceByAlignTable inside it.
#pragma once

class CPO_ZR;

namespace brakvel_da {

// How the journal lines read: the standard wording, or the BB bed's own.
enum class AlignTableWording { Standard, BbBed };

struct AlignTableSetup {
    const char* name = ""; // qualified operation name, written in the entry and exit lines
    long alignMode = 0;    // ALIGN_ZR_MODUS_STANDARD or ALIGN_ZR_MODUS_BB_BETT
    bool log = true;       // the placement log switch of the class's source file
    AlignTableWording wording = AlignTableWording::Standard;
    bool marker = true; // the frame sets the progress marker right after its entry
};

// Which placement put the object where it is.
enum class AlignTableResult { AlignTable, Master, NotPlaced };

inline bool IsPlaced(AlignTableResult e) { return e != AlignTableResult::NotPlaced; }

// Places obj: align table first, then the master placement; mode and matrix are passed on
// unchanged. line is the caller's source line, written in its journal lines.
AlignTableResult PlaceByAlignTable(CPO_ZR* obj, long mode, double m[4][4],
                                   const AlignTableSetup& setup, long line);

// The whole drop operation of a class placed this way: the placement inside the trace frame of
// the operation setup.name, whose entry, progress marker and handler all name line, the
// caller's source line. True when placed; false when neither placement took or a failure was
// caught and reported.
bool AlignTableDrop(CPO_ZR* obj, long mode, double m[4][4], const AlignTableSetup& setup,
                    long line);

} // namespace brakvel_da
