#include "ProcessHeap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

// Many small blocks, as a scene makes them, written and read back; exits 0 when all is well.
[[noreturn]] void AllocateScene() {
    constexpr int kBlocks = 40000;
    std::vector<char*> blocks;
    for (int i = 0; i < kBlocks; ++i) {
        auto* p = static_cast<char*>(std::malloc(64 + i % 512));
        if (!p)
            _exit(4);
        std::memset(p, i & 0x7f, 64);
        blocks.push_back(p);
    }
    for (int i = 0; i < kBlocks; ++i)
        if (blocks[i][63] != (i & 0x7f))
            _exit(5);
    for (char* p : blocks)
        std::free(p);
    _exit(0);
}

// The reserve changes the allocator's settings for good: each case runs in a child of its own.
TEST(ProcessHeapTest, HeapWorksAfterTheReserve) {
    EXPECT_EXIT(
        {
            host::ReserveProcessHeap();
            AllocateScene();
        },
        ::testing::ExitedWithCode(0), "");
}

// Under an address-space limit smaller than the reserve the heap cannot grow by it: no advice,
// and the allocator goes on in small steps as before.
TEST(ProcessHeapTest, ALimitTooSmallForTheReserveLeavesTheHeapAsItWas) {
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            long pages = 0;
            if (FILE* f = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(f, "%ld", &pages) != 1)
                    pages = 0;
                std::fclose(f);
            }
            const rlim_t now = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE);
            limit.rlim_cur = now + host::HEAP_RESERVE_BYTES / 4;
            if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(3);
            if (host::ReserveProcessHeap())
                _exit(2);
            AllocateScene();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
