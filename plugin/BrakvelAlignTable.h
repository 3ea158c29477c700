// The align-table drop placement that several planning objects share: the programme's align
// table (programme code as stored + "-align") places the object relative to the object it was
// dropped on; when the table has no position for it, the platform's master placement puts it
// at the drop matrix.
//
// Each class keeps its own trace frame (with or without the progress marker) and passes its
// operation name, align mode, the log switch of its source file and the wording of its log
// lines; the journal lines name the class's own source line, the line of its call:
//
//     bool C_X::SetAlignByDrop(long mode, double m[4][4]) {
//         BRAKVEL_TRACE_ENTER(kPlatzierung.name);
//         try {
//             BRAKVEL_TRACE_BEGIN();
//             BRAKVEL_TRACE_MARK();
//             return brakvel_da::Platziert(
//                 brakvel_da::AlignTablePlatzierung(this, mode, m, kPlatzierung, __LINE__));
//         }
//         BRAKVEL_TRACE_CATCH(false)
//     }
#pragma once

class CPO_ZR;

namespace brakvel_da {

// How the journal lines read: the standard wording, or the BB bed's own.
enum class AlignTableWortlaut { Standard, BbBett };

struct AlignTableVorgabe {
    const char* name = ""; // qualified operation name, written in the entry and exit lines
    long alignMode = 0;    // ALIGN_ZR_MODUS_STANDARD or ALIGN_ZR_MODUS_BB_BETT
    bool log = true;       // the placement log switch of the class's source file
    AlignTableWortlaut wortlaut = AlignTableWortlaut::Standard;
};

// Which placement put the object where it is.
enum class AlignTableErgebnis { AlignTable, Master, NichtPlatziert };

inline bool Platziert(AlignTableErgebnis e) { return e != AlignTableErgebnis::NichtPlatziert; }

// Places obj: align table first, then the master placement; mode and matrix are passed on
// unchanged. line is the caller's source line, written in its journal lines.
AlignTableErgebnis AlignTablePlatzierung(CPO_ZR* obj, long mode, double m[4][4],
                                         const AlignTableVorgabe& vorgabe, long line);

} // namespace brakvel_da
