#include "ProcessHeap.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BRAKVEL_FOREIGN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) ||                         \
    __has_feature(memory_sanitizer)
#define BRAKVEL_FOREIGN_ALLOCATOR 1
#endif
#endif

namespace host {

#if defined(__GLIBC__) && !defined(BRAKVEL_FOREIGN_ALLOCATOR)

namespace {

// Below glibc's mmap threshold, so these come from the sbrk heap.
constexpr std::size_t PROBE_BYTES = 96u << 10;
// A fresh process has at most a few hundred KiB free at the heap's top.
constexpr int MAX_PROBES = 64;
// glibc's own settings, back in force once the reserve is made (or could not be): a later growth
// past the reserve must not ask for another whole reserve, which a tight address-space limit
// would refuse where a small step succeeds.
constexpr int DEFAULT_TOP_PAD = 128 << 10;
constexpr int DEFAULT_TRIM_THRESHOLD = 128 << 10;

std::uintptr_t AlignUp(std::uintptr_t p, std::size_t to) { return (p + to - 1) & ~(to - 1); }

} // namespace

bool ReserveProcessHeap() {
    // Freed memory at the top must stay, or the heap would shrink and grow again page by page
    // outside the advised stretch.
    if (mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * HEAP_RESERVE_BYTES)) == 0 ||
        mallopt(M_TOP_PAD, static_cast<int>(HEAP_RESERVE_BYTES)) == 0)
        return false;
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // Allocate from the heap until it has to grow once: that growth takes the whole pad.
    std::vector<void*> probes;
    probes.reserve(MAX_PROBES);
    std::uintptr_t after = before;
    for (int i = 0; i < MAX_PROBES && after == before; ++i) {
        void* p = std::malloc(PROBE_BYTES);
        if (!p)
            break;
        probes.push_back(p);
        after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    }
    mallopt(M_TOP_PAD, DEFAULT_TOP_PAD);
    if (after <= before) {
        for (void* p : probes)
            std::free(p);
        mallopt(M_TRIM_THRESHOLD, DEFAULT_TRIM_THRESHOLD);
        return false;
    }
    for (void* p : probes)
        std::free(p);
    const std::uintptr_t from = AlignUp(before, HEAP_HUGE_PAGE_BYTES);
    const std::uintptr_t to = after & ~(HEAP_HUGE_PAGE_BYTES - 1);
    if (to <= from)
        return false;
    return madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0;
}

#else

bool ReserveProcessHeap() { return false; }

#endif

} // namespace host
