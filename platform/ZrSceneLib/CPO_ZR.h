// The platform object: variables in three scopes, keys, features, geometry, identity, children
// by key pair and the outputs the host reads back (messages, outline, print graphic, generated
// lines, string tables, pick and contact boxes, ERP texts).
#pragma once

#include "PikrelTrace/Pikrel.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneApi/IPO_ZR.h"
#include "ZrSceneApi/IZR_DAInfo.h"
#include "ZrSceneLib/ZrFlatMap.h"
#include "ZrSceneLib/ZrGraphics.h"
#include "ZrSceneLib/ZrHeldText.h"
#include "ZrSceneLib/ZrTables.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

class CZrMc;

namespace platform {

// A feature value keeps the type it was stored with; reads with another type convert by the
// platform's text rules.
using FeatureValue = std::variant<long, double, std::string>;

// An object's variables of one type by index, and its features by name (iterated in key order).
using LongVars = FlatMap<long, long>;
using DoubleVars = FlatMap<long, double>;
using StringVars = FlatMap<long, HeldText>;
using FeatureMap = FlatMap<std::string, FeatureValue>;

struct PickBox {
    long var = 0;
    bool whole = false;
    double box[6] = {}; // x, y, z, dx, dy, dz
};

struct ContactBox {
    long key = 0;
    bool flag = false;
    double box[6] = {}; // x, y, z, dx, dy, dz in the owner's coordinates
};

struct ChildSlot {
    long main = 0;
    long index = 0;
    CPO_ZR* obj = nullptr;
};

class Footprint;

// How an object is destroyed: library objects go back through the plug-in's DeleteInstanceLO.
using ObjectDeleter = void (*)(CPO_ZR*);

// Destroys an object with its own deleter (or delete).
void DestroyObject(CPO_ZR* obj);

} // namespace platform

class CPO_ZR : public IPO_ZR {
public:
    CPO_ZR();
    ~CPO_ZR() override;
    CPO_ZR(const CPO_ZR&) = delete;
    CPO_ZR& operator=(const CPO_ZR&) = delete;

    // ---- registration of the scene controller
    static void _SetZrMcIntern(CZrMc* mc);

    // ---- virtual operations (platform slot order)
    void Run() override;
    bool OnMenuId(long id) override;
    long EvaluateData4Print(CZrExportViewData& view, double m[4][4]) override;
    long GetStatus(long s) override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;

    // ---- variables
    bool AddLong(long i, long v, bool = true);
    bool AddDouble(long i, double v, bool = true);
    bool AddString(long i, const std::string& v, bool = true);
    long GetLongLocal(long i, long def) const;
    double GetDoubleLocal(long i, double def) const;
    std::string GetStringLocal(long i, const std::string& def) const;
    long GetLongGlobal(long i, long def, long = 0) const;
    double GetDoubleGlobal(long i, double def, long = 0) const;
    std::string GetStringGlobal(long i, const std::string& def, long = 0) const;
    bool DelLong(long i);
    bool DelDouble(long i);
    bool DelString(long i);
    void AddLongTemp(long i, long v);
    void AddDoubleTemp(long i, double v);
    void AddStringTemp(long i, const std::string& v);
    long GetLongLocalTemp(long i, long def) const;
    double GetDoubleLocalTemp(long i, double def) const;
    std::string GetStringLocalTemp(long i, const std::string& def) const;
    // (ours) raw maps for output and tests.
    const platform::LongVars& Longs() const { return m_longs; }
    const platform::DoubleVars& Doubles() const { return m_doubles; }
    const platform::StringVars& Strings() const { return m_strings; }
    const platform::LongVars& LongTemps() const { return m_longTemps; }
    const platform::DoubleVars& DoubleTemps() const { return m_doubleTemps; }
    const platform::StringVars& StringTemps() const { return m_stringTemps; }
    bool HasLong(long i) const { return m_longs.count(i) != 0; }
    bool HasDouble(long i) const { return m_doubles.count(i) != 0; }
    bool HasString(long i) const { return m_strings.count(i) != 0; }

    // ---- keys
    void AddKey(long k);
    void DelKey(long k);
    bool IfIsKey(long k) const;
    const std::vector<long>& GetKeys() const { return m_keys; }
    // (ours) Deletes every variable (long, double, string; not the temporary ones), feature and
    // key at once, for a caller that sets them all anew: deleted one by one, each would move or
    // search the entries left.
    void DelAllValuesAndKeys();
    // (ours) The objects below this one that hold key k, appended depth-first in pre-order;
    // removed objects and everything below them are passed over (the subtree searches).
    void CollectKeyBelow(long k, std::vector<CPO_ZR*>& out);
    // (ours) Whether an object below this one may hold key k: false means none does.
    bool MayHaveKeyBelow(long k) const {
        return (m_keyMaskBelow & platform::LongVars::KeyBit(k)) != 0;
    }

    // ---- features
    // Names are taken as views: callers pass key-name constants, which then need no string.
    void F_SS(std::string_view name, const std::string& v);
    void F_SD(std::string_view name, double v);
    void F_SL(std::string_view name, long v);
    std::string F_GS(std::string_view name, const std::string& def, long = 0, bool = false,
                     bool = false) const;
    double F_GD(std::string_view name, double def, long = 0, bool = false, bool = false) const;
    long F_GL(std::string_view name, long def, long = 0, bool = false, bool = false) const;
    void FeatureDelFeature(std::string_view name);
    bool HasLocalFeature(std::string_view name) const;
    const platform::FeatureMap& Features() const { return m_features; }

    // ---- geometry
    void SetDim(double x, double y, double z);
    void SetDimX(double x);
    void SetDimY(double y);
    void SetDimZ(double z);
    double GetDimX() const { return m_dim[0]; }
    double GetDimY() const { return m_dim[1]; }
    double GetDimZ() const { return m_dim[2]; }
    void SetPos(double x, double y, double z);
    void SetPos(const double p[3]) { SetPos(p[0], p[1], p[2]); }
    void SetPosZ(double z);
    double GetPosX() const { return m_pos[0]; }
    double GetPosY() const { return m_pos[1]; }
    double GetPosZ() const { return m_pos[2]; }
    void SetRot(double x, double y, double z);
    void SetRotZ(double a);
    double GetRotX() const { return m_rot[0]; }
    double GetRotY() const { return m_rot[1]; }
    double GetRotZ() const { return m_rot[2]; }
    CZrPoint GetP1() const;
    CZrPoint GetP2() const;
    CZrPoint GetP3() const;
    CZrPoint GetP4() const;
    CZrPoint GetP5() const;
    CZrPoint GetP6() const;
    CZrPoint GetP7() const;
    CZrPoint GetP8() const;
    CZrPoint GetP1w() const;
    CZrPoint GetP2w() const;
    CZrPoint GetP3w() const;
    CZrPoint GetP4w() const;
    CZrPoint GetP5w() const;
    CZrPoint GetP6w() const;
    CZrPoint GetP7w() const;
    CZrPoint GetP8w() const;
    // Corner point n (1..8) in object coordinates (ours).
    CZrPoint GetCorner(int n) const;
    CZrPoint ToWorld(const double p[3]) const;
    void GetMatrixWorld(double m[4][4]) const;
    // The placement matrix relative to the parent: T(pos) Rz Ry Rx.
    void GetMatrixLocal(double m[4][4]) const;
    void MovePOLeftRight(double d);
    void MovePOFrontBack(double d);
    CZrPoint GetP10() const;
    void SetP10(const CZrPoint& p);
    CZrPoint GetCftPointBottom(long i) const;
    CZrPoint GetCftPointTop(long i) const;
    void SetCftContour(std::vector<CZrPoint> bottom, std::vector<CZrPoint> top);
    long GetCftPointCount() const;

    // ---- identity
    long m_ClassId = 0;
    long GetClassId() const { return m_ClassId; }
    void SetTypeText(const std::string& t) { m_typeText = t; }
    const std::string& GetTypeText() const { return m_typeText; }
    void SetManufacturerName(const std::string& t) { m_manufacturer = t; }
    const std::string& GetManufacturerName() const { return m_manufacturer; }
    const std::string& GetGUID() const { return m_guid; }
    const std::string& GetHeadDataGuid() const { return m_guid; }
    // (ours) a planning may give the GUID.
    void SetGUID(const std::string& guid);
    long GetGuidNumber() const { return m_guidNumber; }
    long GetInstanzIdent() const { return m_instanceId; }
    std::string I(bool = false) const;
    bool IsPlanningObject() const { return m_isPlanningObject; }
    void SetPlanningObjectFlag(bool b) { m_isPlanningObject = b; }

    // ---- tree and runs
    CPO_ZR* GetParentLO() const { return m_parent; }
    CPO_ZR* GetPOFromLO();
    CPO_ZR* CheckIfChildIsBorn(long main, long index) const;
    CPO_ZR* AddLO(CPO_ZR* child, long main, long index);
    void DeleteChild(CPO_ZR* child);
    template <class T> T* CreateAndGetLo(long, long main, long index, long);
    // Superfluous: a made child that the recompute under way has not asked for yet (the host
    // marks a library object's made children before its Run; a get-or-create clears the mark).
    bool GetIsUeberfluessig() const { return m_ueberfluessig; }
    void SetIsUeberfluessig(bool b) { m_ueberfluessig = b; }
    // (ours) Made: a get-or-create called from library code has returned this child. Only made
    // children go when a recompute no longer asks for them; the planning's own children stay
    // until a recompute asks for their slot.
    bool IsMade() const { return m_made; }
    void SetMade(bool b) { m_made = b; }
    // (ours) What every library get-or-create does with the child it returns: made, and asked for.
    void NoteAskedFor() {
        m_made = true;
        m_ueberfluessig = false;
    }
    void SetDeleteThisLoNextRunFromParentOrCheckToDo(bool b) { m_markedForDeletion = b; }
    bool IsMarkedForDeletion() const { return m_markedForDeletion; }
    void ChildRun(long);
    void HSRun(long);
    long RunCounterGetRunCounterThisSession() const { return m_runCounter; }
    void SetRunCounter(long n) { m_runCounter = n; }
    void RedBoxAddEntry(const std::string& key) {
        m_runOutputsHeld = true;
        m_redBox.push_back(key);
    }
    const std::vector<std::string>& GetRedBoxEntries() const { return m_redBox; }
    void ClearRedBox() { m_redBox.clear(); }

    // (ours) tree access for the host, searches and tests.
    const std::vector<platform::ChildSlot>& GetChildren() const { return m_children; }
    bool GetSlot(long& main, long& index) const;
    // Detach a child without destroying it; returns it, or null when not a child.
    CPO_ZR* DetachChild(CPO_ZR* child);
    void SetDeleter(platform::ObjectDeleter d) { m_deleter = d; }
    platform::ObjectDeleter GetDeleter() const { return m_deleter; }
    bool ChildRunRequested() const { return m_childRunRequested; }
    void SetChildRunRequested(bool b) { m_childRunRequested = b; }
    long GetChildRunCount() const { return m_childRunCount; }
    long GetBaseRunCount() const { return m_baseRunCount; }
    void CountBaseRun() { ++m_baseRunCount; }
    // Removed from the scene by VzDelete: invisible to searches, GUID lookup and probes.
    bool IsRemoved() const { return m_removedInChain; }
    void SetRemoved(bool b);
    // Bumped on every change of placement, size or contact boxes (probe index).
    static unsigned long GeometryEpoch();

    // ---- object-held outputs
    CPolyline& GetOutlinePolyline() { return m_outline; }
    CGraphicObject& GetGraphicObject() {
        m_runOutputsHeld = true;
        return m_graphic;
    }
    void InitGrafic() { m_graphic.Clear(); }
    void CopyGeometry2GraphicObject(CZrExportViewData& view, long);
    CGenLines& GetGenLines() { return m_genLines; }
    CTableContainerString& GetTableContainerString() { return m_tables; }
    std::vector<platform::PickBox>& GetPickBoxes() {
        m_runOutputsHeld = true;
        return m_pickBoxes;
    }
    // (ours) Registers box (x, y, z, dx, dy, dz in this object's coordinates) with flag as the
    // contact box of key, replacing the one key had. A new or moved box is a geometry change as
    // SetPos makes one (the same box again, whatever its flag, is none). Boxes change only
    // through here: GetContactBoxes is a const view, so the probes never miss a change.
    void SetContactBox(long key, const double box[6], bool flag);
    std::vector<std::string>& GetErpTexts() {
        m_runOutputsHeld = true;
        return m_erpTexts;
    }
    const CPolyline& GetOutlinePolyline() const { return m_outline; }
    const CGraphicObject& GetGraphicObject() const { return m_graphic; }
    const CGenLines& GetGenLines() const { return m_genLines; }
    const CTableContainerString& GetTableContainerString() const { return m_tables; }
    const std::vector<platform::PickBox>& GetPickBoxes() const { return m_pickBoxes; }
    const std::vector<platform::ContactBox>& GetContactBoxes() const { return m_contactBoxes; }
    const std::vector<std::string>& GetErpTexts() const { return m_erpTexts; }
    // (ours) Empties what a recompute produces anew: the message keys, ERP additional texts, pick
    // boxes and print graphic. Objects that were given none since the last call (most, on every
    // pass) are told by one flag, without reading the four lists.
    void ClearRunOutputs();
    // (ours) Adds to out the memory a recompute of this object reads: the object, its variable
    // and feature maps' entries, the heap buffers of its long texts, its lists of children, keys
    // and contact boxes, its generated lines and print graphic. Addresses only: out never reads
    // through them. (It names nothing of other objects, its children's memory included.)
    void ListFootprint(platform::Footprint& out) const;
    // Marks a change of placement, size, contact boxes or children for the probe index;
    // `changed` names the object concerned (its subtree moves with it), null when the change is
    // not tied to one object.
    static void TouchGeometry(const CPO_ZR* changed = nullptr);

    // (ours) A generic platform object (CPO_GENERIC, CPO_GENERIC_MASTERPO and classes built on
    // them): its children are left to whoever made them.
    bool IsGenericObject() const { return m_isGenericObject; }

protected:
    bool m_isPlanningObject = false;
    bool m_isGenericObject = false;

private:
    // Gives every object in the subtree of `top` its m_removedInChain again after top's own flag
    // or parent changed; stops below objects whose value stays.
    static void RefreshRemoved(CPO_ZR* top);
    // Adds key bits to the summaries of `from` and its ancestors, up to the first that has them.
    static void SpreadKeysUp(CPO_ZR* from, std::uint64_t bits);
    // CollectKeyBelow's walk below o (whose summary has the key's bit); sets o's summary anew
    // from its children's.
    static void CollectBelow(CPO_ZR* o, long k, std::uint64_t bit, std::vector<CPO_ZR*>& out);

    // The fields are ordered by how often a steady recompute pass reads them, so that the walks
    // over thousands of objects touch as few cache lines of each as possible: first what the run
    // loop and the tree walks read on every object (flags, parent, children, ids and counters),
    // then what the recompute of most objects reads (key masks, variables, features, keys,
    // placement, graphic, generated lines, GUID, type text); what only some objects or the
    // output ever read comes last, where a pass does not reach it.
    // The flags sit beside the class id and the planning and generic flags.
    bool m_removed = false;
    // This object or an ancestor is removed (kept current by SetRemoved and every change of
    // parent, so IsRemoved needs no walk up the tree).
    bool m_removedInChain = false;
    bool m_ueberfluessig = false;
    bool m_made = false;
    bool m_markedForDeletion = false;
    bool m_childRunRequested = false;
    // Set by every way of writing a run output (see ClearRunOutputs); may be set with all of
    // them empty, never clear with one of them filled.
    bool m_runOutputsHeld = false;
    CPO_ZR* m_parent = nullptr;
    std::vector<platform::ChildSlot> m_children;
    // The child at each slot, kept once an object has more children than a scan handles well
    // (an assembly may hang thousands under one call); null until then.
    struct ChildIndex;
    std::unique_ptr<ChildIndex> m_childIndex;
    long m_instanceId = 0;
    // What every run of the object counts.
    long m_runCounter = 0;
    long m_childRunCount = 0;
    long m_baseRunCount = 0;

    // The bits of the keys held (as a long-keyed map's): most objects a search visits lack the
    // key, and this says so without reading the list.
    std::uint64_t m_keyMask = 0;
    // The bits of the keys held anywhere below this object, a superset: keys and children
    // coming add their bits at once; keys and children going leave them until a subtree search
    // walks this object's children, which sets it anew from theirs. A search passes over
    // subtrees whose summary lacks its key's bit.
    std::uint64_t m_keyMaskBelow = 0;
    platform::StringVars m_strings;
    platform::FeatureMap m_features;
    platform::LongVars m_longs;
    platform::DoubleVars m_doubles;
    std::vector<long> m_keys;

    // Placement: read by the recompute and the probes.
    double m_dim[3] = {0, 0, 0};
    double m_pos[3] = {0, 0, 0};
    double m_rot[3] = {0, 0, 0};
    // The run outputs: most objects write one in every recompute, and the next recompute
    // empties them all.
    CGraphicObject m_graphic;
    std::vector<std::string> m_redBox;
    std::vector<std::string> m_erpTexts;
    std::vector<platform::PickBox> m_pickBoxes;
    CGenLines m_genLines;
    std::string m_guid;
    std::string m_typeText;

    // What a pass seldom or never reads.
    std::vector<platform::ContactBox> m_contactBoxes;
    std::string m_manufacturer;
    platform::LongVars m_longTemps;
    platform::DoubleVars m_doubleTemps;
    platform::StringVars m_stringTemps;
    long m_guidNumber = 0;
    // This object's own slot under m_parent.
    long m_slotMain = 0;
    long m_slotIndex = 0;
    platform::ObjectDeleter m_deleter = nullptr;
    bool m_hasP10 = false;
    CZrPoint m_p10;
    std::vector<CZrPoint> m_cftBottom;
    std::vector<CZrPoint> m_cftTop;
    CPolyline m_outline;
    CTableContainerString m_tables;
    // The keys as a set, made once an object holds more than a list is quick to search (a few
    // dozen are usual): a planning may give one object many thousands, and each key added
    // searches the ones before it.
    std::unique_ptr<std::unordered_set<long>> m_keyIndex;
};

namespace platform {
// GUID lookup over every live object (ours; the controller's SearchLObyGuid uses it).
CPO_ZR* FindObjectByGuid(const std::string& guid);
// Counters behind GUIDs and instance ids; reset by ResetAll for deterministic runs.
void ResetObjectCounters();
// A GUID given from outside (a saved planning) in the counter form: the counter passes over its
// number, so a made-up GUID never takes one a planning already uses. The counter gives the
// lowest number not reserved and not given before.
void ReserveGuid(const std::string& guid);
// (ours, test hook) Sets the counter's next number, as if the ones below were given: lets a test
// reach the end of the range.
void SetNextCounterGuidNumber(std::uint64_t n);
// Objects made since the counter passed its last number (COUNTER_GUID_LAST), 0 while it has not.
// Such an object gets no GUID (an empty one, which names nothing) rather than one that another
// object holds or held: whoever made it must stop the run.
long ObjectsMadeWithoutGuid();
// (ours) Objects made and not yet destroyed.
long LiveObjectCount();
// (ours) The host's bound on objects: while more than limit objects live, AddLO attaches no new
// object (it answers null, as for a child that cannot be made) and tells refused which parent
// asked. A limit of 0 bounds nothing.
void SetObjectLimit(long limit, std::function<void(const CPO_ZR* parent)> refused);
} // namespace platform

// The typed get-or-create: the child at the key pair when it has the wanted class; a child of
// another class is removed (with a developer notice unless it is marked superfluous) and a new T
// is constructed directly and attached with AddLO. The child returned is made and asked for.
template <class T> T* CPO_ZR::CreateAndGetLo(long, long main, long index, long) {
    CPO_ZR* existing = CheckIfChildIsBorn(main, index);
    if (existing) {
        if (T* t = dynamic_cast<T*>(existing)) {
            t->NoteAskedFor();
            return t;
        }
        if (!existing->GetIsUeberfluessig())
            GetZrDaInfo()->InfoAdd(__LINE__, "CPO_ZR::CreateAndGetLo", "Remark",
                                   "Type wird versucht zu bauen aber da ist schon eine 'andere' "
                                   "Type an der Stelle %s  beim Bau des Kindes mit Indexe: %ld|%ld",
                                   I(false).c_str(), main, index);
        DeleteChild(existing);
    }
    T* created = new (std::nothrow) T;
    CPO_ZR* attached = created ? AddLO(created, main, index) : nullptr;
    if (!attached) {
        // AddLO did not take the object: it is still ours to free.
        delete created;
        Pikrel_File2(__LINE__, "CPO_ZR::CreateAndGetLo",
                     "FEHLER/Error konnte LO nicht erzeugen!!! Kind %d|%d fuer %d|%s",
                     static_cast<int>(main), static_cast<int>(index),
                     static_cast<int>(GetInstanzIdent()), GetTypeText().c_str());
        return nullptr;
    }
    created->NoteAskedFor();
    return created;
}
