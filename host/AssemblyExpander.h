// Expansion of assembly calls (class 30000): the catalogue's assembly items become children of
// the call, each sized and placed by its rules over the call's DX, DY, DZ and given its
// variables, features and keys. The expansion is remembered per call: an unchanged assembly name
// is not rebuilt, so the items keep their state; a changed name replaces what the old one made.
#pragma once

#include "ZrCatalogTools/Catalog.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class CPO_ZR;

namespace host {

class HostScene;

class AssemblyExpander {
public:
    explicit AssemblyExpander(HostScene& scene) : m_scene(scene) {}

    // Called after the call's Run. An unknown (or empty) assembly name builds nothing and writes a
    // trace line naming it; so does an assembly that would expand inside itself.
    void Expand(CPO_ZR* call);

    // A catalogue whose assemblies would make more than MAX_ASSEMBLY_OBJECTS objects under one
    // call (its tree: the items of the outermost call and of every call among them, however
    // deep), or call sub-assemblies deeper than MAX_ASSEMBLY_DEPTH, is bad input: the expansion
    // stops at the limit, expands nothing more, and says where (the assembly) and what; empty
    // while all is well. Calls that are not inside one another count apart, so a scene's size is
    // no business of this limit.
    const std::string& FailedPlace() const { return m_failedPlace; }
    const std::string& Failure() const { return m_failure; }

    // What was expanded on a call, for tests and the output: the name, "" when never expanded.
    std::string ExpandedName(const CPO_ZR* call) const;

    // Applies an item's variables, features and keys to an object; a malformed entry is a trace
    // line naming context. True when that changed a value the object held (or gave it one it did
    // not hold). (Shared with the parts of generated lines.)
    static bool ApplyValues(CPO_ZR* obj, const platform::AssemblyItem& item,
                            const std::string& context);

private:
    struct Made {
        long main = 0, index = 0;
        long instanceId = 0;
        long seq = 0;
    };
    // The items an expansion made and the tree it counts in (the instance id of the outermost
    // call around it, itself included).
    struct Items {
        std::vector<Made> made;
        long root = 0;
    };
    // What an expansion is checked against on every pass, one cache line each: the calls come
    // in the order of the pass before, so a pass reads these in step instead of hashing into a
    // table per call. The items made stay apart (read only when the call changed).
    struct alignas(64) Expansion {
        long callId = 0;            // the call's instance id (never reused)
        std::uint32_t name = 0;     // in m_names
        double size[3] = {0, 0, 0}; // the call's size when its items were placed
    };

    // The expansion of a call, an index into m_expansions, or npos when it has none. The slot
    // after the one found last is tried first; any other call is looked up by its id.
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::size_t Find(long callId);
    // The number of an assembly name (names are few: each is kept once).
    std::uint32_t NameNumber(const std::string& name);
    // Builds the items of the expansion at slot.
    void Build(CPO_ZR* call, std::size_t slot);
    // Removes what the expansion at slot made, and forgets the expansions of the calls among it:
    // the tree it belongs to no longer holds any of it.
    void RemoveMade(CPO_ZR* call, std::size_t slot);
    // Sizes, position and rotation of one item of the assembly from its rules over the call's
    // size (names: the call's DX, DY, DZ).
    static void Place(CPO_ZR* call, CPO_ZR* child, const platform::AssemblyItem& item,
                      const std::map<std::string, double>& names, const std::string& assembly);

    void Fail(const std::string& place, const std::string& what);

    HostScene& m_scene;
    std::vector<Expansion> m_expansions;          // in the order calls were first expanded
    std::vector<Items> m_madeBy;                  // the items of m_expansions[i]
    std::unordered_map<long, std::size_t> m_slot; // by the call's instance id
    std::size_t m_next = 0;                       // the slot after the one found last
    std::vector<std::string> m_names;
    std::unordered_map<std::string, std::uint32_t> m_nameNumbers;
    // The objects each tree holds (by its outermost call's instance id): what the expansions in
    // it made, less what went with a renamed call.
    std::unordered_map<long, long> m_treeObjects;
    std::string m_failedPlace, m_failure;
};

} // namespace host
