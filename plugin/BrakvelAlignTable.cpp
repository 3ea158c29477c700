/*
 * Places a dropped object in two tries and reports which one took: first the align table named
 * after the object's programme code, then the platform's master placement. PlaceByAlignTable does
 * the placement and writes its journal lines under the setup's switch and wording. AlignTableDrop
 * wraps it in the trace frame from BrakvelTrace.h and turns the result, or any caught exception,
 * into true or false. Both pass the caller's source line through, so every log line names that
 * line.
 */
#include "BrakvelAlignTable.h"

#include "BrakvelKeys.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <exception>
#include <string>

namespace brakvel_da {

AlignTableResult PlaceByAlignTable(CPO_ZR* obj, long mode, double m[4][4],
                                   const AlignTableSetup& setup, long line) {
    // Both are converted to int once because the journal format strings print them with %d.
    const int ii = static_cast<int>(obj->GetInstanzIdent());
    const int ln = static_cast<int>(line);
    // Chosen once here; only the two result lines of the table try differ between the wordings,
    // while the entry, master and exit lines read the same.
    const bool bb = setup.wording == AlignTableWording::BbBed;
    if (setup.log)
        LogCLFStamp("\n->%s(): ii=%d,__LINE__=%d\n", setup.name, ii, ln);

    // The align table is named by the programme code as stored, not upper-cased.
    const std::string table = obj->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0) + SUFFIX_ALIGN;
    CClAlignAndDrop* align = GetClAlignAndDrop();
    // A true result ends the placement here, so the master placement is never tried after the
    // table has positioned the object.
    if (align->SetAlignByDropWithPositionFromAlignTable(obj, mode, m, setup.alignMode, table, "",
                                                        "", 0, -1)) {
        if (setup.log) {
            if (bb)
                LogCLFStamp("GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(): mit "
                            "'true' raus, __LINE__=%d\n",
                            ln);
            else
                LogCLFStamp("SetAlignByDropWithPositionFromAlignTable = true, __LINE__=%d", ln);
        }
        return AlignTableResult::AlignTable;
    }
    if (setup.log) {
        if (bb)
            LogCLFStamp("GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(): mit "
                        "'false' raus, __LINE__=%d\n",
                        ln);
        else
            LogCLFStamp("SetAlignByDropWithPositionFromAlignTable = false, __LINE__=%d", ln);
    }

    // Reached only when the align table gave no position.
    if (align->SetAlignByDrop_Masterpo(obj, mode, m)) {
        if (setup.log)
            LogCLFStamp("SetAlignByDrop_Masterpo = true");
        return AlignTableResult::Master;
    }
    // The exit line is written only on this path; a placement that took returns before reaching
    // it.
    if (setup.log) {
        LogCLFStamp("SetAlignByDrop_Masterpo = false");
        LogCLFStamp("\n<-%s(): ii=%d,__LINE__=%d\n\n", setup.name, ii, ln);
    }
    return AlignTableResult::NotPlaced;
}

bool AlignTableDrop(CPO_ZR* obj, long mode, double m[4][4], const AlignTableSetup& setup,
                    long line) {
    // The frame of BrakvelTrace.h, with the caller's line in place of this file's.
    TraceEnter(line);
    // TraceEnter runs before the try, so the handlers below cover only the calls from TraceBegin
    // on.
    try {
        TraceBegin(line, setup.name);
        if (setup.marker)
            TraceMark(line, setup.name);
        // IsPlaced makes both AlignTable and Master true, so the caller cannot tell which
        // placement took.
        return IsPlaced(PlaceByAlignTable(obj, mode, m, setup, line));
    } catch (const std::exception& e) {
        TraceCaught(e, line, setup.name);
        return false;
    } catch (...) {
        TraceCaughtUnknown(line, setup.name);
        return false;
    }
}

} // namespace brakvel_da
