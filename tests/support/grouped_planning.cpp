/*
 * Rewrites a planning's JSON so one top-level object stands inside a new planning group, and
 * compares two results of that object. InNewGroup builds the grouped planning. Differences
 * normalises both sides with MakeComparable and walks them together with Collect. WrittenOnGroup
 * picks out the group's output keys. ExpectBuiltAsAloneInANewGroup runs a sample both ways through
 * SampleRun and checks that the member matches and the group stays empty.
 */
#include "grouped_planning.h"

#include "sample_run.h"

#include "ZrSceneLib/ZrNumbers.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>

namespace fixture {

namespace {

// How much larger than its member the group is, on each axis (mm).
constexpr double GROUP_MARGIN[3] = {1000.0, 250.0, 300.0};

// Matches a braced GUID of 8-4-4-4-12 hex digits anywhere in a string; it is compiled once on
// first use and shared by every later call.
const std::regex& GuidText() {
    static const std::regex guid(R"(\{[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\})");
    return guid;
}

// Strips, recursively through arrays and objects, what depends on where an object sits in the
// tree; in strings each GUID becomes "<guid>", so two texts that differ only in GUIDs compare
// equal.
void MakeComparable(host::Json& o, bool top) {
    if (o.is_string()) {
        o = std::regex_replace(o.get<std::string>(), GuidText(), "<guid>");
        return;
    }
    if (o.is_array()) {
        for (host::Json& item : o)
            MakeComparable(item, false);
        return;
    }
    if (!o.is_object())
        return;
    for (const char* identity : {"id", "guid", "name", "slot"})
        o.erase(identity);
    // Only the object passed in by the caller loses its position; nested objects keep "pos", so a
    // child moved inside its parent still shows as a difference.
    if (top)
        o.erase("pos");
    for (auto& [key, value] : o.items())
        MakeComparable(value, false);
}

// Walks a and b in step and appends one "path: a | b" line per differing leaf; a key or array
// element present on one side only is compared against null, so {"x":1} against {} gives "/x: 1 |
// null".
void Collect(const host::Json& a, const host::Json& b, const std::string& path,
             std::vector<std::string>& out) {
    if (a.is_object() && b.is_object()) {
        for (const auto& [key, value] : a.items())
            Collect(value, b.contains(key) ? b[key] : host::Json(), path + "/" + key, out);
        // Keys found only in b; keys present in both were already visited by the loop above, so
        // none is reported twice.
        for (const auto& [key, value] : b.items())
            if (!a.contains(key))
                Collect(host::Json(), value, path + "/" + key, out);
        return;
    }
    if (a.is_array() && b.is_array()) {
        const size_t n = std::max(a.size(), b.size());
        for (size_t i = 0; i < n; ++i)
            Collect(i < a.size() ? a[i] : host::Json(), i < b.size() ? b[i] : host::Json(),
                    path + "/" + std::to_string(i), out);
        return;
    }
    if (a != b)
        out.push_back(path + ": " + a.dump() + " | " + b.dump());
}

} // namespace

// planning is taken by value and returned changed; the first top-level object named member is
// replaced in place, so the list keeps its order.
host::Json InNewGroup(host::Json planning, const std::string& member) {
    for (host::Json& o : planning["objects"]) {
        if (o.value("name", "") != member)
            continue;
        host::Json dim = host::Json::array();
        // The group is the member's size plus GROUP_MARGIN on each axis: a member of 1000 x 600 x
        // 2200 gives a group of 2000 x 850 x 2500.
        for (int axis = 0; axis < 3; ++axis)
            dim.push_back(o["dim"][axis].get<double>() + GROUP_MARGIN[axis]);
        // Moved out before o is overwritten; the member keeps its own pos and gets slot (1, 0),
        // which is where ExpectBuiltAsAloneInANewGroup looks for it.
        host::Json moved = std::move(o);
        moved["slot"] = host::Json::array({1, 0});
        o = host::Json{{"class", CLASSID_ZR_PLANUNGSGRUPPE},
                       {"name", kNewGroupName},
                       {"dim", dim},
                       {"pos", host::Json::array({0, 0, 0})},
                       {"children", host::Json::array({std::move(moved)})}};
        return planning;
    }
    // Reached only when no top-level object carries the name.
    throw std::invalid_argument("the planning has no top-level object " + member);
}

std::vector<std::string> Differences(const host::Json& a, const host::Json& b) {
    host::Json ca = a, cb = b;
    MakeComparable(ca, true);
    MakeComparable(cb, true);
    std::vector<std::string> out;
    Collect(ca, cb, "", out);
    return out;
}

host::Json WrittenOnGroup(const host::Json& group) {
    host::Json written = host::Json::object();
    for (const char* what : {"string", "double", "long", "temp", "features", "tables", "redbox",
                             "outline", "genlines", "erp_texts", "contact_boxes", "pick_boxes"})
        if (group.contains(what))
            written[what] = group[what];
    return written;
}

void ExpectBuiltAsAloneInANewGroup(const std::string& sample, const std::string& member) {
    SCOPED_TRACE(sample + ": " + member + " alone and in a new group");
    const SampleRun alone(sample);
    const SampleRun grouped(sample, InNewGroup(SampleRun::Planning(sample), member));
    ASSERT_EQ(alone.exitCode, 0) << alone.summary;
    ASSERT_EQ(grouped.exitCode, 0) << grouped.summary;
    // The group is found by kNewGroupName, and the member by slot (1, 0), as InNewGroup placed it.
    const host::Json& group = grouped.Object(kNewGroupName);
    const host::Json* inGroup = SampleRun::Child(group, 1, 0);
    ASSERT_NE(inGroup, nullptr) << grouped.summary;
    EXPECT_EQ(Differences(alone.Object(member), *inGroup), std::vector<std::string>{});
    EXPECT_EQ(WrittenOnGroup(group), host::Json::object());
}

} // namespace fixture
