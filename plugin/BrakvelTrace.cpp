/*
 * Carries out the trace frame's steps: the entry goes to the line-number file, the try-block start
 * and markers go to the line tracer with kinds 1 and 3, and each catch is reported to the
 * listener, counted and written as a CATCH line.
 */
#include "BrakvelTrace.h"

#include "PikrelTrace/Pikrel.h"

#include <string>

namespace brakvel_da {

void TraceEnter(long entryLine) {
    if (GetPikrel()->IsLineNumberLoggingOn())
        Pikrel_AddLine2NumberFile(-entryLine);
}

void TraceBegin(long entryLine, const char* name) {
    // The shared static error index is zeroed at each traced operation's start, so a value left by
    // an earlier operation does not carry over.
    CZRErrorBaseXII::m_ErrorIndex = 0;
    _ZRLineTracer.PushBuffer(entryLine, name, 1);
}

void TraceMark(long line, const char* name) { _ZRLineTracer.PushBuffer(line, name, 3); }

void TraceCaught(const std::exception& e, long handlerLine, const char* name) {
    SendCatchInfoToListener(e.what(), handlerLine, name);
    CZRErrorBaseXII::m_CatchCount += 1;
    // The tracer's last function and lines are held in strings first, so their c_str() pointers
    // stay valid through the formatted write.
    const std::string lastFunction = _ZRLineTracer.GetLastQKLFunction();
    const std::string lastLines = _ZRLineTracer.GetLastLinesAsString("\n");
    Pikrel_File2(handlerLine, name,
                 "CATCH: [%s]   LQKL %d|%s \nLast TraceLines (backwards): RII=%d  CRII=%d\n%s",
                 e.what(), static_cast<int>(_ZRLineTracer.GetLastQKLLine()), lastFunction.c_str(),
                 static_cast<int>(GetPikrel()->GetLastRunInstanceIdent()),
                 static_cast<int>(GetPikrel()->GetLastChildRunInstanceIdent()), lastLines.c_str());
}

void TraceCaughtUnknown(long handlerLine, const char* name) {
    SendCatchInfoToListener("", handlerLine, name);
    CZRErrorBaseXII::m_CatchCount += 1;
    const std::string lastFunction = _ZRLineTracer.GetLastQKLFunction();
    const std::string lastLines = _ZRLineTracer.GetLastLinesAsString("\n");
    // With no exception object, the handler's own line and name take the place where the message
    // would stand.
    Pikrel_File2(handlerLine, name,
                 "CATCH: unknown  in %d|%s LQKL %d|%s  RII=%d  CRII=%d \nLast TraceLines "
                 "(backwards):\n%s",
                 static_cast<int>(handlerLine), name,
                 static_cast<int>(_ZRLineTracer.GetLastQKLLine()), lastFunction.c_str(),
                 static_cast<int>(GetPikrel()->GetLastRunInstanceIdent()),
                 static_cast<int>(GetPikrel()->GetLastChildRunInstanceIdent()), lastLines.c_str());
}

} // namespace brakvel_da
