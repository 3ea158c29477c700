// The journal: printf-style log stamps appended, in call order, to the journal sink.
#pragma once

#include <string>

void LogCLFStamp(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void LogCLFStamp2(long, long line, const char* func, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));
void LogCLFStampLO(long instanceId, const std::string& objData, long line, const char* func,
                   const char* fmt, ...) __attribute__((format(printf, 5, 6)));
