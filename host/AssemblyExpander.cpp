/*
 * Expands assembly calls into child objects and remembers each expansion, so later passes redo
 * only what changed. Expand finds the call's slot through Find, which tries the slot after the
 * last one found before hashing into m_slot. An unchanged name and size does nothing, and a new
 * size re-places the existing children. A new name removes what the old one made through
 * RemoveMade, and a call never seen gets a new slot at the end; both then go to Build. Build
 * checks for self-nesting, depth and the per-tree object count in m_treeObjects, then creates,
 * places and fills each item. The first failure recorded by Fail stops every later Expand.
 */
#include "AssemblyExpander.h"

#include "FeatureName.h"
#include "HostLimits.h"
#include "HostNumbers.h"
#include "HostScene.h"
#include "RuleExpression.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

constexpr const char* EXPANDER = "brakvel-host AssemblyExpander";

// Accepts one optional sign followed by at least one digit: "+12" and "-3" pass, while "", "-" and
// "1.5" fail.
bool IsInteger(const std::string& s) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    return i < s.size() && std::all_of(s.begin() + static_cast<long>(i), s.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

// Gives the prefix of trace lines and rule contexts, e.g. "assembly 'A' item 3".
std::string ItemContext(const std::string& assembly, long seq) {
    return "assembly '" + assembly + "' item " + std::to_string(seq);
}

// The names an item's rules read: the call's size.
std::map<std::string, double> RuleNames(const CPO_ZR* call) {
    return {{"DX", call->GetDimX()}, {"DY", call->GetDimY()}, {"DZ", call->GetDimZ()}};
}

} // namespace

// Reads only m_slot, so a call whose slot RemoveMade forgot reads "" just like one never expanded.
std::string AssemblyExpander::ExpandedName(const CPO_ZR* call) const {
    auto it = m_slot.find(call->GetInstanzIdent());
    return it == m_slot.end() ? std::string() : m_names[m_expansions[it->second].name];
}

// Only the first failure is kept, so FailedPlace names where a limit was first reached.
void AssemblyExpander::Fail(const std::string& place, const std::string& what) {
    if (m_failure.empty()) {
        m_failedPlace = place;
        m_failure = what;
    }
}

// If the last pass met calls A, B, C in slots 0, 1, 2, finding A sets m_next to 1, so B matches
// without hashing.
std::size_t AssemblyExpander::Find(long callId) {
    std::size_t slot = npos;
    if (m_next < m_expansions.size() && m_expansions[m_next].callId == callId) {
        slot = m_next;
    } else {
        auto it = m_slot.find(callId);
        if (it == m_slot.end())
            return npos;
        slot = it->second;
    }
    // The pass goes on from here: a call found out of order (one added, renamed or moved since
    // the pass before) is followed by the calls that came after it then, so the slot after it
    // is the one tried next.
    m_next = slot + 1;
    return slot;
}

// A new name gets the current size of m_names as its number and is appended there, so m_names[n]
// always holds name n. The first name is 0, the second 1, and a repeat returns its existing
// number.
std::uint32_t AssemblyExpander::NameNumber(const std::string& name) {
    auto [it, added] = m_nameNumbers.try_emplace(name, static_cast<std::uint32_t>(m_names.size()));
    if (added)
        m_names.push_back(name);
    return it->second;
}

// Once a failure is recorded, no call is expanded any more in this expander.
void AssemblyExpander::Expand(CPO_ZR* call) {
    if (!m_failure.empty())
        return;
    const std::string name = call->GetStringLocal(VAR_ZR_BG_S, "");
    const long id = call->GetInstanzIdent();
    // Find also moves m_next past the slot it returns.
    std::size_t slot = Find(id);
    if (slot != npos && m_names[m_expansions[slot].name] == name) {
        Expansion& e = m_expansions[slot];
        const double now[3] = {call->GetDimX(), call->GetDimY(), call->GetDimZ()};
        // The sizes are compared exactly, so any change at all re-places the items.
        if (std::equal(now, now + 3, e.size))
            return;
        // The call was resized (a later pass cut it, say): the items stay, with their state,
        // and follow the new size through their rules.
        std::copy(now, now + 3, e.size);
        const auto& items = platform::GetCatalog().assemblyItems;
        auto it = items.find(name);
        // If the assembly has left the catalogue, the new size is recorded but the children stay
        // where they were.
        if (it == items.end())
            return;
        const auto names = RuleNames(call);
        for (const Made& m : m_madeBy[slot].made) {
            CPO_ZR* child = call->CheckIfChildIsBorn(m.main, m.index);
            // A child that was deleted or replaced under the same keys has another instance id and
            // is skipped.
            if (!child || child->GetInstanzIdent() != m.instanceId)
                continue;
            // Only Place runs here; values and keys are not applied again, so what the items hold
            // stays.
            for (const auto& item : it->second)
                if (item.seq == m.seq)
                    Place(call, child, item, names, name);
        }
        return;
    }
    // The slot keeps its place in m_expansions, so the order of the pass is kept.
    if (slot != npos) {
        // Another name: what the old one made goes, and the slot is built again.
        RemoveMade(call, slot);
    } else {
        // Appending the new slot and pointing m_next past it lets the next call in the same order
        // match on the fast path.
        slot = m_expansions.size();
        m_expansions.emplace_back();
        m_madeBy.emplace_back();
        m_slot.emplace(id, slot);
        m_next = slot + 1;
    }
    Expansion& e = m_expansions[slot];
    e.callId = id;
    e.name = NameNumber(name);
    e.size[0] = call->GetDimX();
    e.size[1] = call->GetDimY();
    e.size[2] = call->GetDimZ();
    // The name and size are recorded before Build. A Build that returns early is therefore not
    // retried while the name and size stay the same.
    Build(call, slot);
}

void AssemblyExpander::Build(CPO_ZR* call, std::size_t slot) {
    // A copy, so that nothing done while the items are built can move it.
    const std::string name = m_names[m_expansions[slot].name];
    if (name.empty()) {
        Pikrel_File2(__LINE__, EXPANDER, "assembly call %s names no assembly",
                     call->I(false).c_str());
        return;
    }
    // For a call inside B inside A, both outer calls are assembly calls: depth ends at 2 and root
    // at A's id.
    int depth = 0;
    long root = call->GetInstanzIdent(); // the outermost call around this one, or itself
    for (CPO_ZR* a = call->GetParentLO(); a; a = a->GetParentLO())
        if (a->GetClassId() == CLASSID_ZR_BG_AUFRUF) {
            // An enclosing call of the same name would expand this assembly inside itself without
            // end.
            if (a->GetStringLocal(VAR_ZR_BG_S, "") == name) {
                Pikrel_File2(__LINE__, EXPANDER,
                             "assembly '%s' on %s lies inside itself: not expanded", name.c_str(),
                             call->I(false).c_str());
                return;
            }
            ++depth;
            root = a->GetInstanzIdent();
        }
    // The check uses >=, so depth must stay below MAX_ASSEMBLY_DEPTH.
    if (depth >= MAX_ASSEMBLY_DEPTH) {
        Fail("assembly " + name, "sub-assemblies call each other deeper than " +
                                     std::to_string(MAX_ASSEMBLY_DEPTH) + " levels");
        return;
    }
    const auto& items = platform::GetCatalog().assemblyItems;
    auto it = items.find(name);
    if (it == items.end() || it->second.empty()) {
        Pikrel_File2(__LINE__, EXPANDER, "unknown assembly '%s' on %s", name.c_str(),
                     call->I(false).c_str());
        return;
    }
    // Operator [] creates a zero count for a new tree. The check comes before adding: with 990
    // objects, 20 items and a limit of 1000, the total would be 1010, so nothing is built.
    long& tree = m_treeObjects[root];
    if (tree + static_cast<long>(it->second.size()) > MAX_ASSEMBLY_OBJECTS) {
        Fail("assembly " + name, "the assemblies of one call make more than " +
                                     std::to_string(MAX_ASSEMBLY_OBJECTS) + " objects");
        return;
    }
    tree += static_cast<long>(it->second.size());
    // The root is kept so that RemoveMade can take these objects off the right tree.
    m_madeBy[slot].root = root;
    CZrMcHost& mc = m_scene.Mc();
    const auto names = RuleNames(call);
    for (const auto& item : it->second) {
        const std::string context = ItemContext(name, item.seq);
        // An item without a name is created under the platform's global name.
        const std::string childName = item.name.empty() ? std::string(NAME_ZR_GLOBAL) : item.name;
        CPO_ZR* child = mc.HostCreateOrGetChildLO(item.mainKey, item.indexKey, call, item.classId,
                                                  childName.c_str());
        if (!child) {
            Pikrel_File2(__LINE__, EXPANDER, "%s: no child of class %ld under '%s' at %ld|%ld",
                         context.c_str(), item.classId, childName.c_str(), item.mainKey,
                         item.indexKey);
            continue;
        }
        // Each child is placed first, then marked as a part with its sub-assembly, then given its
        // values.
        Place(call, child, item, names, name);
        child->AddKey(KEY_ZR_BG_TEIL);
        child->AddString(VAR_ZR_TEIL_BG_S, item.subAssembly, true);
        ApplyValues(child, item, context);
        // Main key, index key and instance id let later passes find this child and tell whether it
        // was replaced; seq ties it back to its catalogue item.
        m_madeBy[slot].made.push_back(
            {item.mainKey, item.indexKey, child->GetInstanzIdent(), item.seq});
    }
}

void AssemblyExpander::RemoveMade(CPO_ZR* call, std::size_t slot) {
    // Everything the slot and the calls among its items made was counted in their trees.
    auto uncount = [this](const Items& items) {
        auto tree = m_treeObjects.find(items.root);
        if (tree != m_treeObjects.end() &&
            (tree->second -= static_cast<long>(items.made.size())) <= 0)
            m_treeObjects.erase(tree);
    };
    Items& items = m_madeBy[slot];
    for (const Made& m : items.made) {
        CPO_ZR* child = call->CheckIfChildIsBorn(m.main, m.index);
        if (!child || child->GetInstanzIdent() != m.instanceId)
            continue;
        // Nested assembly calls under the child lose their slots. With callId 0 the fast path
        // never matches them, and with m_slot erased a lookup misses, so they get new slots if
        // they are expanded again.
        for (const CPO_ZR* o : HostScene::Subtree(child)) {
            if (o->GetClassId() != CLASSID_ZR_BG_AUFRUF)
                continue;
            auto inner = m_slot.find(o->GetInstanzIdent());
            if (inner == m_slot.end())
                continue;
            uncount(m_madeBy[inner->second]);
            m_madeBy[inner->second] = Items{};
            m_expansions[inner->second].callId = 0; // no call has id 0: the slot stays unused
            m_slot.erase(inner);
        }
        // The child is deleted only after its subtree has been walked.
        call->DeleteChild(child);
    }
    // The slot's own tree is uncounted last, after the inner slots were uncounted from theirs.
    uncount(items);
    items.made.clear();
}

void AssemblyExpander::Place(CPO_ZR* call, CPO_ZR* child, const platform::AssemblyItem& item,
                             const std::map<std::string, double>& names,
                             const std::string& assembly) {
    // An empty size rule gives the call's own size, an empty position or rotation 0.
    auto rule = [&](const std::string& text, const char* column, double def) {
        // The context is passed as a callable, so its text is built by RuleExpression only when
        // that needs it.
        return RuleExpression::EvaluateOr(
            text, names, def, [&] { return ItemContext(assembly, item.seq) + " " + column; });
    };
    child->SetDim(rule(item.dx, "dx", call->GetDimX()), rule(item.dy, "dy", call->GetDimY()),
                  rule(item.dz, "dz", call->GetDimZ()));
    child->SetPos(rule(item.px, "px", 0.0), rule(item.py, "py", 0.0), rule(item.pz, "pz", 0.0));
    // Only the rotation about z comes from a rule; the x and y rotations are always 0.
    child->SetRot(0.0, 0.0, rule(item.rz, "rz", 0.0));
}

bool AssemblyExpander::ApplyValues(CPO_ZR* obj, const platform::AssemblyItem& item,
                                   const std::string& context) {
    bool changed = false;
    // A feature set anew changes the object unless it holds that value with that type already.
    auto setFeature = [&](const std::string& name, const platform::FeatureValue& value) {
        const auto& held = obj->Features();
        auto it = held.find(name);
        // Equality covers the variant's type too, so a held long 5 and a new double 5 count as a
        // change.
        changed |= it == held.end() || !(it->second == value);
        if (const long* l = std::get_if<long>(&value))
            obj->F_SL(name, *l);
        else if (const double* d = std::get_if<double>(&value))
            obj->F_SD(name, *d);
        else
            obj->F_SS(name, std::get<std::string>(value));
    };
    for (const auto& v : item.values) {
        const std::string& k = v.kind;
        // For S, L and D, id_or_name must be an integer variable index.
        if (k == "S" || k == "L" || k == "D") {
            if (!IsInteger(v.idOrName)) {
                Pikrel_File2(__LINE__, EXPANDER, "%s: variable index '%s' is not a number",
                             context.c_str(), v.idOrName.c_str());
                continue;
            }
            const long index = platform::TextToLong(v.idOrName);
            if (k == "S")
                changed |= obj->AddString(index, v.value, true);
            else if (k == "L")
                changed |= obj->AddLong(index, platform::TextToLong(v.value), true);
            else
                changed |= obj->AddDouble(index, platform::TextToDouble(v.value), true);
        } else if (k == "FS" || k == "FL" || k == "FD") {
            // A feature the planning reader would not take back from a result is not set.
            const char type = FeatureType(v.idOrName);
            if (type == FEATURE_WITHOUT_NAME) {
                Pikrel_File2(__LINE__, EXPANDER, "%s: feature without a name", context.c_str());
                continue;
            }
            if (type != 0 && type != k[1]) {
                Pikrel_File2(__LINE__, EXPANDER, "%s: feature '%s' given as %s", context.c_str(),
                             v.idOrName.c_str(), k.c_str());
                continue;
            }
            if (k == "FS")
                setFeature(v.idOrName, v.value);
            else if (k == "FL")
                setFeature(v.idOrName, platform::TextToLong(v.value));
            else
                setFeature(v.idOrName, platform::TextToDouble(v.value));
        } else if (k == "K") {
            // The key stands in id_or_name (or, when that is empty, in value).
            const std::string& key = v.idOrName.empty() ? v.value : v.idOrName;
            if (!IsInteger(key)) {
                Pikrel_File2(__LINE__, EXPANDER, "%s: key '%s' is not a number", context.c_str(),
                             key.c_str());
                continue;
            }
            const long number = platform::TextToLong(key);
            // A key counts as a change only when the object did not have it already.
            changed |= !obj->IfIsKey(number);
            obj->AddKey(number);
        } else {
            // An unknown kind is only traced; the entries after it are still applied.
            Pikrel_File2(__LINE__, EXPANDER, "%s: unknown value kind '%s'", context.c_str(),
                         k.c_str());
        }
    }
    return changed;
}

} // namespace host
