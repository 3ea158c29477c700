// Whether a planning settles: after its own steps and a few passes more, one further pass over
// the scene changes no object, child, variable, key, feature or generated line. Runs the host
// program (in this process) on the planning and catalogue given.
//
//   EXPECT_EQ(fixture::FirstChangeOfOneMorePass(planningText, catalogPath), "");
#pragma once

#include <string>

namespace fixture {

// Passes run after the planning's steps before the scene is taken as settled. Some values take
// one pass to be made and the next to be applied (a special-width table, a fitting slide's name
// that reads its neighbour), so a single settling pass is not enough.
inline constexpr long SETTLING_PASSES = 2;

// The first difference (a JSON patch operation) between the scene after the planning's steps
// and SETTLING_PASSES passes and the same scene after one pass more; "" when there is none, and
// a text starting "run failed" when the host did not run the planning through.
std::string FirstChangeOfOneMorePass(const std::string& planningText,
                                     const std::string& catalogPath);

} // namespace fixture
