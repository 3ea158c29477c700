// The host's scene: the scene controller with its objects, plus what only the host knows about
// them: the planning's names, which top-level objects are walls or line containers, the
// fitting-master links a planning gives, and the type texts of the plug-in's classes.
#pragma once

#include "ZrSceneLib/CZrMcHost.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {

class HostScene {
public:
    HostScene();
    // Destroys every object (library objects through the plug-in) and unregisters the controller
    // when it is the registered one.
    ~HostScene();
    HostScene(const HostScene&) = delete;
    HostScene& operator=(const HostScene&) = delete;

    CZrMcHost& Mc() { return m_mc; }
    const CZrMcHost& Mc() const { return m_mc; }
    // Registers the controller with the platform directly (_SetZrMc and _SetZrMcIntern), for
    // runs without a loaded plug-in; with one, the plug-in's SetZrMcPointer does it.
    void RegisterWithPlatform();

    // ---- names (handles the steps use); a name maps to the object's GUID
    // False when the name is taken by another object.
    bool SetName(const CPO_ZR* obj, const std::string& name);
    std::string NameOf(const CPO_ZR* obj) const;
    // The object in the scene with that name, else the one with that GUID; null when none. Both
    // are looked up in hash tables, the GUID in the platform's registry, which an object leaves
    // when it is destroyed; then the object's own chain of parents says whether it is in the
    // scene. No walk over the scene, and never a pointer to an object gone.
    CPO_ZR* FindByRef(const std::string& ref) const;
    // The name when the object has one, else its GUID.
    std::string Ref(const CPO_ZR* obj) const;

    // ---- top-level objects by role, each in creation order
    void MarkWall(const CPO_ZR* obj) { m_walls.insert(obj->GetInstanzIdent()); }
    void MarkLineContainer(const CPO_ZR* obj) {
        if (m_containers.insert(obj->GetInstanzIdent()).second)
            ++m_containerMarks;
    }
    // A line container read back from a result: it holds what an earlier run built until the
    // next generated-line step builds its own in its place.
    void MarkReadLineContainer(const CPO_ZR* obj) {
        MarkLineContainer(obj);
        m_readContainers.push_back(obj->GetInstanzIdent());
    }
    // The read-back line containers still in the scene, forgotten as read-back ones.
    std::vector<CPO_ZR*> TakeReadLineContainers();
    bool IsWall(const CPO_ZR* obj) const { return m_walls.count(obj->GetInstanzIdent()) != 0; }
    bool IsLineContainer(const CPO_ZR* obj) const {
        return m_containers.count(obj->GetInstanzIdent()) != 0;
    }
    std::vector<CPO_ZR*> PlanningObjects() const;
    std::vector<CPO_ZR*> Walls() const;
    std::vector<CPO_ZR*> LineContainers() const;

    // True when obj is in the scene tree (a top-level object or below one). obj may be an
    // object destroyed already: this walks the scene.
    bool Contains(const CPO_ZR* obj) const;
    // The same for a live object (null gives false), found from obj up through its parents: in
    // the time of obj's depth, whatever the scene's size.
    bool InScene(const CPO_ZR* obj) const;
    // Every object of the scene tree, depth-first pre-order, children in slot order.
    std::vector<CPO_ZR*> AllObjects() const;
    // The same without the line containers and what hangs below them (the objects a planning
    // and the library made).
    std::vector<CPO_ZR*> ObjectsOutsideLineContainers() const;
    // Calls fn for each of those in the same order, without gathering them first.
    template <class Fn> void ForEachOutsideLineContainers(Fn&& fn) const {
        for (CPO_ZR* top : m_mc.GetTopLevel())
            if (!IsLineContainer(top))
                VisitSubtree(top, fn);
    }
    // Those of objs that ForEachOutsideLineContainers would visit, in the order it visits them,
    // found from each object's own place in the tree instead of a walk over the whole scene.
    std::vector<CPO_ZR*> OutsideLineContainersInOrder(const std::vector<CPO_ZR*>& objs) const;
    // obj and everything below it, pre-order.
    static std::vector<CPO_ZR*> Subtree(CPO_ZR* obj);
    // Whether above is an ancestor of obj (its parent, its parent's parent, ...).
    static bool IsAbove(const CPO_ZR* above, const CPO_ZR* obj);
    // Takes a top-level object out of the scene and destroys it with its subtree.
    void DestroyTopLevel(CPO_ZR* obj);

    // ---- range-in lists: those a saved planning names for an object are registered again
    // (tolerance RANGEIN_ZR_TOLERANZ); the output lists every list the object is in.
    bool RegisterRangeIn(CPO_ZR* obj, const std::string& id);
    std::vector<std::string> RangeInsOf(const CPO_ZR* obj) const;

    // ---- fitting-master links (insert -> master), read by GetFittingMasterInsertPointer
    void LinkFittingMaster(const CPO_ZR* insert, const CPO_ZR* master);
    // The master linked to insert, null when the link names none or its master is gone;
    // nullopt when insert has no link.
    std::optional<const CPO_ZR*> FittingMasterOf(const CPO_ZR* insert) const;

    // ---- the plug-in's classes by type text (asked of its factory once, on first use)
    // 0 when no class of the plug-in has that type text.
    long ClassOfType(const std::string& typeText);

private:
    template <class Fn> static void VisitSubtree(CPO_ZR* obj, Fn& fn) {
        fn(obj);
        for (const auto& c : obj->GetChildren())
            if (c.obj)
                VisitSubtree(c.obj, fn);
    }
    template <class Pred> std::vector<CPO_ZR*> TopLevelWhere(Pred pred) const {
        std::vector<CPO_ZR*> out;
        for (CPO_ZR* o : m_mc.GetTopLevel())
            if (pred(o))
                out.push_back(o);
        return out;
    }

    // The place of each top-level object and whether it is a line container, for the top-level
    // list it was read from and the line containers marked then: kept while both stay the same,
    // read again when either changed.
    struct TopLevelPlaces {
        std::vector<CPO_ZR*> list;
        unsigned long containerMarks = 0;
        std::unordered_map<const CPO_ZR*, size_t> place;
        std::vector<bool> container; // by place
    };
    const TopLevelPlaces& PlacesOfTopLevel() const;

    CZrMcHost m_mc;
    mutable TopLevelPlaces m_topLevelPlaces;
    // Names map to GUIDs, not objects: a GUID is never given to another object, so the name of
    // an object removed or destroyed finds nothing.
    std::unordered_map<std::string, std::string> m_nameToGuid;
    std::unordered_map<std::string, std::string> m_guidToName;
    std::unordered_set<long> m_walls;
    std::unordered_set<long> m_containers;
    unsigned long m_containerMarks = 0; // objects marked as line containers so far
    std::vector<long> m_readContainers;
    bool m_typesLearned = false;
    std::map<std::string, long> m_typeToClass;
};

} // namespace host
