// In-memory sinks of the trace library, the journal and the developer notices.
//
// Everything the platform "writes to a file" on the real host lands here, so tests and the host
// program can read it back. The host may mirror the sinks into its output.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

namespace platform {

struct TraceEntry {
    long line = 0;
    std::string func;
    std::string text;
};

struct CatchEntry {
    std::string text;
    long line = 0;  // handler line (or the entry line for ZRTC_Handle)
    long line2 = 0; // ZRTC_Handle: handler line
    std::string func;
    std::string kind; // "listener" or "zrtc"
};

struct JournalEntry {
    std::string kind; // "LogCLFStamp", "LogCLFStamp2", "LogCLFStampLO"
    long instanceId = 0;
    std::string objData;
    long line = 0;
    std::string func;
    std::string text;
};

struct NoticeEntry {
    long line = 0;
    std::string func;
    std::string kind; // "Remark", "Warning", "MSGB"
    std::string text;
};

struct LineTracerEntry {
    long line = 0;
    std::string func;
    long level = 0;
};

struct Sinks {
    std::vector<TraceEntry> trace;       // Pikrel_File2
    std::vector<long> lineNumbers;       // Pikrel_AddLine2NumberFile
    std::vector<CatchEntry> catches;     // SendCatchInfoToListener, ZRTC_Handle
    std::vector<JournalEntry> journal;   // LogCLFStamp*
    std::vector<NoticeEntry> notices;    // IZR_DAInfo, ZRMSGB
    std::vector<LineTracerEntry> pushes; // every PushBuffer, only while recording is on
    void Clear();
};

Sinks& GetSinks();

// The record of every line-tracer push grows with each recompute, so it is kept only on request
// (tests that check the pushes). Off after ResetTrace; Sinks::Clear leaves the switch alone.
void RecordLinePushes(bool on);
bool RecordingLinePushes();

// printf-style formatting into a std::string, no truncation.
std::string FormatV(const char* fmt, va_list ap);
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

} // namespace platform
