// Developer-notice channel. Notices land in the notice sink with line, function and kind.
#pragma once

class IZR_DAInfo {
public:
    void InfoAdd(long line, const char* func, const char* kind, const char* fmt, ...)
        __attribute__((format(printf, 5, 6)));
    void InfoAddWarning(long line, const char* func, const char* fmt, ...)
        __attribute__((format(printf, 4, 5)));
};

IZR_DAInfo* GetZrDaInfo();
