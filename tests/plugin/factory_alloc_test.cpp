// CreateInstanceLO when memory runs out: at every allocation of a construction in turn, the
// host gets result 2 and a null object, never an exception, and nothing is left behind.
//
// This test program replaces the global allocation functions so one chosen allocation can
// fail; they forward to malloc and free and fail nothing unless a test arms them.
#include "plugin_support.h"

#include "ZrSceneLib/TestHooks.h"
#include "plugin/BrakvelEntry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {

// Allocations to let through before one fails; negative: never fail.
long g_allocationsBeforeFailure = -1;

void* Allocate(std::size_t size) {
    if (g_allocationsBeforeFailure == 0) {
        g_allocationsBeforeFailure = -1;
        throw std::bad_alloc();
    }
    if (g_allocationsBeforeFailure > 0)
        --g_allocationsBeforeFailure;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* AllocateNoThrow(std::size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class FactoryOutOfMemory : public ::testing::TestWithParam<long> {
protected:
    void SetUp() override { platform::ResetAll(); }
    void TearDown() override {
        g_allocationsBeforeFailure = -1;
        platform::ResetAll();
    }
};

TEST_P(FactoryOutOfMemory, EveryFailedAllocationGivesTwoAndANullObject) {
    const long classId = GetParam();
    long failures = 0;
    for (long n = 0; n < 1000; ++n) {
        CPO_ZR* out = reinterpret_cast<CPO_ZR*>(&failures); // any non-null marker
        long result = -1;
        g_allocationsBeforeFailure = n;
        EXPECT_NO_THROW(result = CreateInstanceLO(&out, 0, classId)) << n;
        const bool failed = g_allocationsBeforeFailure < 0;
        g_allocationsBeforeFailure = -1;
        if (!failed) {
            // Every allocation of the construction has been made to fail once: done.
            ASSERT_EQ(result, 1);
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(out->m_ClassId, classId);
            DeleteInstanceLO(out);
            break;
        }
        ++failures;
        EXPECT_EQ(result, 2) << "failure at allocation " << n;
        EXPECT_EQ(out, nullptr) << "failure at allocation " << n;
    }
    // The object itself and what its constructors store: more than one place to fail.
    EXPECT_GT(failures, 2);
}

// A component, a planning object with a name suffix, the row wardrobe with its intermediate
// base and the cornice object.
INSTANTIATE_TEST_SUITE_P(Classes, FactoryOutOfMemory,
                         ::testing::Values(8300102L, 8300115L, 8300130L, 8300145L));

} // namespace
