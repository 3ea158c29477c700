// The utility class's shared instance.
#include "plugin/BrakvelUtil.h"

#include <gtest/gtest.h>

namespace {

// Reset keeps the instance: GetBrakvelUtil returns the same pointer before and after it.
TEST(BrakvelUtilInstance, OneSharedInstanceCreatedOnFirstUse) {
    BrakvelUtil* first = GetBrakvelUtil();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetBrakvelUtil(), first);
    first->Reset();
    EXPECT_EQ(GetBrakvelUtil(), first);
}

} // namespace
