// A planning object moved into a planning group, for the tests that show a wardrobe standing in a
// group is built as the same wardrobe standing alone and leaves the group as it was:
//
//   fixture::ExpectBuiltAsAloneInANewGroup("sliding", "sts");   // a bundled sample, or:
//   const host::Json grouped = fixture::InNewGroup(planning, "ga");
//   ... run planning and grouped ...
//   EXPECT_EQ(fixture::Differences(alone-run "ga", grouped-run member),
//   std::vector<std::string>{}); EXPECT_EQ(fixture::WrittenOnGroup(grouped-run group),
//   host::Json::object());
#pragma once

#include "PlanningStep.h"

#include <string>
#include <vector>

namespace fixture {

// The name of the group InNewGroup makes.
inline constexpr char kNewGroupName[] = "new-group";

// planning with its top-level object named member moved, unchanged and in the same place in the
// room, into a new top-level planning group at the origin. The group gives no values of its own
// and is larger than the member every way, so a part that reads the group's sizes instead of its
// wardrobe's shows. The member keeps its place in the list of objects.
host::Json InNewGroup(host::Json planning, const std::string& member);

// Where two results of the same object differ, one line each ("/children/2/string/1000: "a" |
// "b""), leaving out what differs when the object stands at another place in the tree: instance
// ids, GUIDs, names, slots, its position in its parent, and the GUID texts it holds.
std::vector<std::string> Differences(const host::Json& a, const host::Json& b);

// What a planning group of a result holds beyond what InNewGroup gave it: variables, temporaries,
// features, tables, messages, outline, generated lines, ERP texts, contact and pick boxes; an
// empty object when none.
host::Json WrittenOnGroup(const host::Json& group);

// Runs the bundled sample as it is and with its top-level object member standing in a new group,
// and expects both runs to end well, member to be built alike in both (no Differences) and the
// group to hold nothing (WrittenOnGroup).
void ExpectBuiltAsAloneInANewGroup(const std::string& sample, const std::string& member);

} // namespace fixture
