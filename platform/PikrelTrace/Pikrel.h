// The trace library: the trace singleton, the line tracer, the error counters and the file
// writers. Counters and switches are plain globals, as on the host; all output goes to the
// in-memory sinks of Sinks.h.
#pragma once

#include "PikrelTrace/Sinks.h"

#include <string>

class CPikrel {
public:
    // Line-number logging switch; off by default.
    bool m_bLineNumbers = false;
    // Set by the host: the instance id of the object whose Run (resp. whose children) it runs.
    long m_LastRunInstanceIdent = 0;
    long m_LastChildRunInstanceIdent = 0;

    long GetLastRunInstanceIdent() const { return m_LastRunInstanceIdent; }
    long GetLastChildRunInstanceIdent() const { return m_LastChildRunInstanceIdent; }
    bool IsLineNumberLoggingOn() const { return m_bLineNumbers; }
};

CPikrel* GetPikrel();

// Keeps the last 32 pushed lines in a ring; every push also goes to the sink.
class CZrLineTracer {
public:
    static constexpr size_t RING_SIZE = 32;

    void PushBuffer(long line, const char* func, long level);
    long GetLastQKLLine() const;
    std::string GetLastQKLFunction() const;
    // Newest first, each entry as "line|func|level", joined by sep.
    std::string GetLastLinesAsString(const std::string& sep) const;
    void Clear();

private:
    platform::LineTracerEntry m_ring[RING_SIZE];
    size_t m_count = 0; // entries ever pushed (capped use via modulo)
};

extern CZrLineTracer _ZRLineTracer;

struct CZRErrorBaseXII {
    static int m_ErrorIndex;
    static int m_CatchCount;
};

void Pikrel_AddLine2NumberFile(long number);
void Pikrel_File2(long line, const char* func, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
void SendCatchInfoToListener(const std::string& text, long line, const char* func);
void ZRTC_Handle(long entryLine, long handlerLine, const char* func, long, const char*);

namespace platform {
// Resets counters, switches, the ring and all sinks (tests and host start-up).
void ResetTrace();
} // namespace platform
