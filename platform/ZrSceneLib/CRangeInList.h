// Range-in lists: the registry of objects that form rows together. Members are registered by
// GUID with two tolerances (x, y); RangeInCreate builds the groups (connected sets of members
// whose world boxes touch or overlap within the tolerances), SortByGroup orders each group
// along its row, GetMembersOfMasterGroup hands out the group of one member.
//
// Our choices where the platform's users leave things open:
// - The groups are those of the last RangeInCreate: a member registered afterwards belongs to no
//   group until the next RangeInCreate. Before SortByGroup a group lists its members in
//   registration order.
// - A world box is the member's box 0..DX, 0..DY, 0..DZ under its world matrix (any rotation).
//   Two members touch when their boxes overlap or leave a gap of at most the larger of their two
//   tolerances along the x (resp. y) axis of either box; z takes no tolerance (touching counts).
// - A member whose GUID no longer names a live object (deleted, or removed by VzDelete) is
//   dropped from the list at the next RangeInCreate.
// - Registering a member again keeps its place and takes the new tolerances.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CPO_ZR;
class CSearchLOList;

class CRangeInList {
public:
    struct Member {
        std::string guid;
        double tolX = 0.0;
        double tolY = 0.0;
    };

    explicit CRangeInList(std::string id) : m_id(std::move(id)) {}

    // Builds the groups from the members' current world boxes.
    void RangeInCreate();
    // Orders each group by the world x of its members' P1, then by y (to 0.001 mm, so rounding
    // noise of rotated rows does not decide).
    void SortByGroup();
    // Appends the members of obj's group, in group order, as GUID entries; nothing when obj is
    // in no group. An injected null entry (tests) goes in as for searches.
    void GetMembersOfMasterGroup(CPO_ZR* obj, CSearchLOList& list) const;

    // ---- (ours) registration and inspection
    const std::string& GetId() const { return m_id; }
    // Registers the GUID (or updates its tolerances); an empty GUID is refused (false).
    bool Register(const std::string& guid, double tolX, double tolY);
    bool IsRegistered(const std::string& guid) const;
    const std::vector<Member>& GetMembers() const { return m_members; }
    // Member GUIDs per group, as the last RangeInCreate / SortByGroup left them.
    const std::vector<std::vector<std::string>>& GetGroups() const { return m_groups; }

private:
    std::string m_id;
    std::vector<Member> m_members;
    std::vector<std::vector<std::string>> m_groups;
};

namespace platform {
// The range-in id of a wardrobe row: "GA_RANGEIN_ID_" + the upper-cased manufacturer.
std::string GaRangeInId(const std::string& manufacturer);
} // namespace platform
