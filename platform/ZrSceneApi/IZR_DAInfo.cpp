/*
 * Formats developer notices printf-style and appends each to the shared notice sink together with
 * its line, function and kind; GetZrDaInfo returns one instance for all callers.
 */
#include "ZrSceneApi/IZR_DAInfo.h"

#include "PikrelTrace/Sinks.h"

#include <cstdarg>

void IZR_DAInfo::InfoAdd(long line, const char* func, const char* kind, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = platform::FormatV(fmt, ap);
    va_end(ap);
    // A null function name or kind is stored as empty text.
    platform::GetSinks().notices.push_back(
        {line, func ? func : "", kind ? kind : "", std::move(text)});
}

void IZR_DAInfo::InfoAddWarning(long line, const char* func, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = platform::FormatV(fmt, ap);
    va_end(ap);
    platform::GetSinks().notices.push_back({line, func ? func : "", "Warning", std::move(text)});
}

IZR_DAInfo* GetZrDaInfo() {
    static IZR_DAInfo info;
    return &info;
}
