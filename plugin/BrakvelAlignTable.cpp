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

AlignTableErgebnis AlignTablePlatzierung(CPO_ZR* obj, long mode, double m[4][4],
                                         const AlignTableVorgabe& vorgabe, long line) {
    const int ii = static_cast<int>(obj->GetInstanzIdent());
    const int ln = static_cast<int>(line);
    const bool bb = vorgabe.wortlaut == AlignTableWortlaut::BbBett;
    if (vorgabe.log)
        LogCLFStamp("\n->%s(): ii=%d,__LINE__=%d\n", vorgabe.name, ii, ln);

    // The align table is named by the programme code as stored, not upper-cased.
    const std::string table = obj->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0) + SUFFIX_ALIGN;
    CClAlignAndDrop* align = GetClAlignAndDrop();
    if (align->SetAlignByDropWithPositionFromAlignTable(obj, mode, m, vorgabe.alignMode, table, "",
                                                        "", 0, -1)) {
        if (vorgabe.log) {
            if (bb)
                LogCLFStamp("GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(): mit "
                            "'true' raus, __LINE__=%d\n",
                            ln);
            else
                LogCLFStamp("SetAlignByDropWithPositionFromAlignTable = true, __LINE__=%d", ln);
        }
        return AlignTableErgebnis::AlignTable;
    }
    if (vorgabe.log) {
        if (bb)
            LogCLFStamp("GetClAlignAndDrop()->SetAlignByDropWithPositionFromAlignTable(): mit "
                        "'false' raus, __LINE__=%d\n",
                        ln);
        else
            LogCLFStamp("SetAlignByDropWithPositionFromAlignTable = false, __LINE__=%d", ln);
    }

    if (align->SetAlignByDrop_Masterpo(obj, mode, m)) {
        if (vorgabe.log)
            LogCLFStamp("SetAlignByDrop_Masterpo = true");
        return AlignTableErgebnis::Master;
    }
    if (vorgabe.log) {
        LogCLFStamp("SetAlignByDrop_Masterpo = false");
        LogCLFStamp("\n<-%s(): ii=%d,__LINE__=%d\n\n", vorgabe.name, ii, ln);
    }
    return AlignTableErgebnis::NichtPlatziert;
}

bool AlignTableDrop(CPO_ZR* obj, long mode, double m[4][4], const AlignTableVorgabe& vorgabe,
                    long line) {
    // The frame of BrakvelTrace.h, with the caller's line in place of this file's.
    TraceEnter(line);
    try {
        TraceBegin(line, vorgabe.name);
        if (vorgabe.marke)
            TraceMark(line, vorgabe.name);
        return Platziert(AlignTablePlatzierung(obj, mode, m, vorgabe, line));
    } catch (const std::exception& e) {
        TraceCaught(e, line, vorgabe.name);
        return false;
    } catch (...) {
        TraceCaughtUnknown(line, vorgabe.name);
        return false;
    }
}

} // namespace brakvel_da
