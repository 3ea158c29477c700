#include "ZrJournal/ZrJournal.h"

#include "PikrelTrace/Sinks.h"

#include <cstdarg>

void LogCLFStamp(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = platform::FormatV(fmt, ap);
    va_end(ap);
    platform::GetSinks().journal.push_back({"LogCLFStamp", 0, "", 0, "", std::move(text)});
}

// The leading long is not stored; a null func is stored as "".
void LogCLFStamp2(long, long line, const char* func, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = platform::FormatV(fmt, ap);
    va_end(ap);
    platform::GetSinks().journal.push_back(
        {"LogCLFStamp2", 0, "", line, func ? func : "", std::move(text)});
}

void LogCLFStampLO(long instanceId, const std::string& objData, long line, const char* func,
                   const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = platform::FormatV(fmt, ap);
    va_end(ap);
    platform::GetSinks().journal.push_back(
        {"LogCLFStampLO", instanceId, objData, line, func ? func : "", std::move(text)});
}
