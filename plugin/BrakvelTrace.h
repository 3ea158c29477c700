// The trace-and-catch frame every traced operation of the library wears.
//
// An operation named N reports its entry line L, runs its body inside a try block and, when
// anything is thrown, reports the exception with its handler line C and returns normally, so
// nothing ever reaches the host. The lines are the operation's own source lines: the macros
// take __LINE__ where they stand, so the frame is written like this:
//
//     bool C_X::Check() {
//         BRAKVEL_TRACE_ENTER("C_X::Check");
//         try {
//             BRAKVEL_TRACE_BEGIN();
//             ... body; BRAKVEL_TRACE_MARK(); ...
//             return true;
//         }
//         BRAKVEL_TRACE_CATCH(false)
//     }
//
// BRAKVEL_TRACE_CATCH(value) returns value after a catch; BRAKVEL_TRACE_CATCH() returns from a
// void operation.
#pragma once

#include <exception>

namespace brakvel_da {

// Entry: the negated entry line goes to the line-number file when line logging is on.
void TraceEnter(long entryLine);
// Start of the try block: clears the error index and records the entry in the line tracer.
void TraceBegin(long entryLine, const char* name);
// A progress marker inside the body.
void TraceMark(long line, const char* name);
// The two handlers: report to the listener, count the catch and write the CATCH line.
void TraceCaught(const std::exception& e, long handlerLine, const char* name);
void TraceCaughtUnknown(long handlerLine, const char* name);

} // namespace brakvel_da

#define BRAKVEL_TRACE_ENTER(name)                                                                  \
    static constexpr const char* brakvelTraceName_ = name;                                         \
    const long brakvelTraceLine_ = __LINE__;                                                       \
    ::brakvel_da::TraceEnter(brakvelTraceLine_)

// The same for a recompute whose name is known only at run time (a base class's shared
// recompute named after the concrete class); name must outlive the call.
#define BRAKVEL_TRACE_ENTER_NAMED(name)                                                            \
    const char* const brakvelTraceName_ = name;                                                    \
    const long brakvelTraceLine_ = __LINE__;                                                       \
    ::brakvel_da::TraceEnter(brakvelTraceLine_)

#define BRAKVEL_TRACE_BEGIN() ::brakvel_da::TraceBegin(brakvelTraceLine_, brakvelTraceName_)

#define BRAKVEL_TRACE_MARK() ::brakvel_da::TraceMark(__LINE__, brakvelTraceName_)

#define BRAKVEL_TRACE_CATCH(...)                                                                   \
    catch (const std::exception& brakvelTraceError_) {                                             \
        ::brakvel_da::TraceCaught(brakvelTraceError_, __LINE__, brakvelTraceName_);                \
        return __VA_ARGS__;                                                                        \
    }                                                                                              \
    catch (...) {                                                                                  \
        ::brakvel_da::TraceCaughtUnknown(__LINE__, brakvelTraceName_);                             \
        return __VA_ARGS__;                                                                        \
    }
