/*
 * Holds the trace library's state and writers. There is one function-local trace singleton, one
 * function-local sink set, a plain global line tracer and two static error counters, and
 * ResetTrace returns all of them to their start values. Each writer formats its text and appends
 * it to the matching sink vector. The line tracer keeps its last pushes in a fixed ring and copies
 * each push to the sinks only while recording is switched on.
 */
#include "PikrelTrace/Pikrel.h"

#include <cstdarg>
#include <cstdio>

namespace platform {

void Sinks::Clear() { *this = Sinks{}; }

Sinks& GetSinks() {
    static Sinks sinks;
    return sinks;
}

namespace {
bool g_recordLinePushes = false;
} // namespace

void RecordLinePushes(bool on) { g_recordLinePushes = on; }
bool RecordingLinePushes() { return g_recordLinePushes; }

std::string FormatV(const char* fmt, va_list ap) {
    if (!fmt)
        return {};
    va_list copy;
    va_copy(copy, ap);
    // Measures the length on a copy first, because vsnprintf consumes the va_list and ap is still
    // needed for the real write. The extra byte holds the terminator, which the resize then drops.
    // A failing or empty format gives an empty string.
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0)
        return {};
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), fmt, ap);
    out.resize(static_cast<size_t>(n));
    return out;
}

std::string Format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = FormatV(fmt, ap);
    va_end(ap);
    return s;
}

void ResetTrace() {
    *GetPikrel() = CPikrel{};
    _ZRLineTracer.Clear();
    CZRErrorBaseXII::m_ErrorIndex = 0;
    CZRErrorBaseXII::m_CatchCount = 0;
    GetSinks().Clear();
    RecordLinePushes(false);
}

} // namespace platform

CPikrel* GetPikrel() {
    static CPikrel pikrel;
    return &pikrel;
}

CZrLineTracer _ZRLineTracer;
int CZRErrorBaseXII::m_ErrorIndex = 0;
int CZRErrorBaseXII::m_CatchCount = 0;

void CZrLineTracer::PushBuffer(long line, const char* func, long level) {
    // Once more than RING_SIZE lines have been pushed, this overwrites the oldest slot: the 33rd
    // push (m_count 32) lands in slot 0.
    platform::LineTracerEntry& e = m_ring[m_count % RING_SIZE];
    e.line = line;
    e.func = func ? func : "";
    e.level = level;
    ++m_count;
    if (platform::RecordingLinePushes())
        platform::GetSinks().pushes.push_back(e);
}

long CZrLineTracer::GetLastQKLLine() const {
    return m_count ? m_ring[(m_count - 1) % RING_SIZE].line : 0;
}

std::string CZrLineTracer::GetLastQKLFunction() const {
    return m_count ? m_ring[(m_count - 1) % RING_SIZE].func : std::string();
}

std::string CZrLineTracer::GetLastLinesAsString(const std::string& sep) const {
    std::string out;
    size_t n = m_count < RING_SIZE ? m_count : RING_SIZE;
    for (size_t i = 0; i < n; ++i) {
        // Walks back from the newest entry. With m_count 40 the first index is 39 % 32 = 7, and
        // only the last 32 entries are reached.
        const auto& e = m_ring[(m_count - 1 - i) % RING_SIZE];
        if (i)
            out += sep;
        out += std::to_string(e.line) + "|" + e.func + "|" + std::to_string(e.level);
    }
    return out;
}

void CZrLineTracer::Clear() {
    for (auto& e : m_ring)
        e = {};
    m_count = 0;
}

void Pikrel_AddLine2NumberFile(long number) { platform::GetSinks().lineNumbers.push_back(number); }

void Pikrel_File2(long line, const char* func, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = platform::FormatV(fmt, ap);
    va_end(ap);
    platform::GetSinks().trace.push_back({line, func ? func : "", std::move(text)});
}

void SendCatchInfoToListener(const std::string& text, long line, const char* func) {
    platform::GetSinks().catches.push_back({text, line, 0, func ? func : "", "listener"});
}

void ZRTC_Handle(long entryLine, long handlerLine, const char* func, long, const char*) {
    platform::GetSinks().catches.push_back({"", entryLine, handlerLine, func ? func : "", "zrtc"});
}
