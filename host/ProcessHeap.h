// The host program's heap. A planning of a thousand objects makes some tens of megabytes of small
// allocations; taken page by page from the kernel, the first touch of each 4 KiB page costs more
// than the work done in it. The program therefore reserves one large stretch of heap up front and
// asks the kernel to back it with huge pages, so one fault serves 2 MiB.
//
// Only the program calls this (main), once, before it reads anything: tests and benchmarks that
// run the host in-process keep their allocator as it is. Without glibc's sbrk heap (another C
// library, a sanitizer's allocator) it does nothing.
#pragma once

#include <cstddef>

namespace host {

// Virtual address space the heap grows by in one step and keeps (pages are only backed when
// touched, so a small planning pays nothing for the unused rest).
constexpr std::size_t HEAP_RESERVE_BYTES = 256u << 20;
// The huge-page size the reserved stretch is aligned to.
constexpr std::size_t HEAP_HUGE_PAGE_BYTES = 2u << 20;

// Grows the heap by HEAP_RESERVE_BYTES and advises the kernel to back it with huge pages; heap
// memory freed later is kept instead of returned. Returns whether the advice was given (false
// when the heap could not grow or the allocator is not glibc's sbrk heap; malloc works either way).
bool ReserveProcessHeap();

} // namespace host
