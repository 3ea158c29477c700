// Every bundled sample settles: one more pass after its steps changes nothing in the scene. The
// host tests with plannings of their own check theirs with the same helper.
#include "fixed_point.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

struct FixedPointCase {
    const char* sample;
};

void PrintTo(const FixedPointCase& c, std::ostream* os) { *os << c.sample; }

class FixedPoint : public ::testing::TestWithParam<FixedPointCase> {};

TEST_P(FixedPoint, OneMorePassChangesNothing) {
    const std::string examples = BRAKVEL_EXAMPLES_DIR;
    const std::string sample = GetParam().sample;
    std::ifstream in(examples + "/" + sample + "_planning.json");
    std::stringstream planning;
    planning << in.rdbuf();
    EXPECT_EQ(
        fixture::FirstChangeOfOneMorePass(planning.str(), examples + "/" + sample + "_catalog.sql"),
        "");
}

INSTANTIATE_TEST_SUITE_P(Samples, FixedPoint,
                         ::testing::Values(FixedPointCase{"sample"}, FixedPointCase{"row"},
                                           FixedPointCase{"beds"}, FixedPointCase{"companion"},
                                           FixedPointCase{"elements"}, FixedPointCase{"chests"},
                                           FixedPointCase{"corner"}, FixedPointCase{"modular"},
                                           FixedPointCase{"sliding"}, FixedPointCase{"kranzled"},
                                           FixedPointCase{"cornerrow"},
                                           FixedPointCase{"freeplate"}),
                         [](const auto& info) { return std::string(info.param.sample); });

} // namespace
