/*
 * Reads a planning, a JSON document, into the host's scene and returns the steps to run.
 * PlacedJsonReader parses the text and refuses a repeated key or an out-of-range number with its
 * place; the nesting depth and the scene's size are then checked before any object is made. Read
 * reserves every GUID the planning names, checks names against them, and builds the objects, walls
 * and read-back line containers. Fitting-master links are resolved only once every object exists,
 * so a master may stand later in the document than its insert. Every check ends in Fail, which
 * throws an InputError naming the file and a place such as "objects[2].dim".
 */
#include "PlanningReader.h"

#include "FeatureName.h"
#include "HostLimits.h"
#include "HostScene.h"
#include "InputError.h"
#include "InputFile.h"
#include "PlanningPlace.h"
#include "RunOutputFields.h"

#include "ZrSceneLib/CZrMcHost.h"
#include "ZrSceneLib/ZrGuidRegistry.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace host {

namespace {

// Fields of an object in a planning; a result adds what the run drew on it (its run outputs).
const std::vector<const char*> OBJECT_KEYS = [] {
    // Every field a result writes for an object is accepted too, so a result can be read back as a
    // planning; KnownKeys refuses any other field.
    std::vector<const char*> keys = {
        "class",    "type", "name",    "guid",   "planning", "slot",   "made",     "dim",
        "pos",      "rot",  "long",    "double", "string",   "temp",   "keys",     "keys_exact",
        "features", "p10",  "contour", "tables", "rangein",  "master", "children", "id"};
    keys.insert(keys.end(), output_fields::OBJECT_FIELDS.begin(),
                output_fields::OBJECT_FIELDS.end());
    return keys;
}();

// The parser's message without its library prefix ("[json.exception.parse_error.101] ").
std::string ParseMessage(const std::string& what) {
    // Everything after the first "] " is kept, so "[x] parse error" gives "parse error"; a message
    // without one is kept whole.
    auto p = what.find("] ");
    return p == std::string::npos ? what : what.substr(p + 2);
}

// Builds the document as nlohmann's own reader does, and knows at every value where it stands,
// so a key given twice in one object (which the plain reader takes silently, the later value
// winning) and a number out of range are refused with their place.
class PlacedJsonReader {
public:
    explicit PlacedJsonReader(InputJson& root) : m_root(root) {}

    // These are the callbacks nlohmann::json::sax_parse makes, one per token in document order.
    // Each returns true to go on; a false return stops the parse and makes sax_parse return false.
    bool null() { return Value(InputJson(nullptr)); }
    bool boolean(bool v) { return Value(InputJson(v)); }
    bool number_integer(InputJson::number_integer_t v) { return Value(InputJson(v)); }
    bool number_unsigned(InputJson::number_unsigned_t v) { return Value(InputJson(v)); }
    bool number_float(InputJson::number_float_t v, const std::string&) {
        return Value(InputJson(v));
    }
    bool string(std::string& v) { return Value(InputJson(std::move(v))); }
    bool binary(InputJson::binary_t& v) { return Value(InputJson(std::move(v))); }
    bool start_object(std::size_t) { return Open(InputJson::object()); }
    bool start_array(std::size_t) { return Open(InputJson::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // A key only comes inside an object, so the innermost open frame is its object, and a key that
    // object already holds is refused. PlaceOf(m_open.size() - 1) is that object's own place, so
    // {"objects": [{"dim": 1, "dim": 2}]} names "objects[0].dim".
    bool key(std::string& k) {
        Frame& f = m_open.back();
        if (f.container->contains(k)) {
            m_place = JoinPlace(PlaceOf(m_open.size() - 1), k);
            m_failure = "the key is given twice";
            return false;
        }
        f.key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // A number out of range has no position in its message: the place says where it is.
        if (e.id == 406)
            m_place = NextPlace();
        // A false return stops the parse, so the first failure is the one kept. For failures other
        // than a range error the place stays empty, and the message's own position says where.
        m_failure = "malformed JSON: " + ParseMessage(e.what());
        return false;
    }

    const std::string& Place() const { return m_place; }
    const std::string& Failure() const { return m_failure; }

private:
    // One open array or object: where it lives in the document being built and, for an object, the
    // key last read.
    struct Frame {
        InputJson* container;
        std::string key; // in an object, the key of the value that comes next
    };

    // Where the value that comes next stands.
    std::string NextPlace() const { return PlaceOf(m_open.size()); }
    // The place of the value the first depth open containers lead to: in each, the container
    // open inside it, or in the innermost one the value that comes next.
    std::string PlaceOf(size_t depth) const {
        // Array entries are named by index. An open child is already the array's last element, so
        // its index is size() - 1; the next value is not added yet, so it gets index size().
        // Traced for three open frames, an object with key "objects", an array holding three
        // entries with the third open, and an object with key "dim": "objects", then "objects[2]",
        // then "objects[2].dim".
        std::string place;
        for (size_t i = 0; i < depth; ++i) {
            const Frame& f = m_open[i];
            const bool childOpen = i + 1 < m_open.size();
            place = f.container->is_array() ? Item(place, f.container->size() - (childOpen ? 1 : 0))
                                            : JoinPlace(place, f.key);
        }
        return place;
    }
    // Adds v where the next value goes: as the root when nothing is open, at the end of an open
    // array, or under the pending key of an open object. The returned pointer lets Open keep track
    // of a container it adds.
    InputJson* Put(InputJson&& v) {
        if (m_open.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        Frame& f = m_open.back();
        if (f.container->is_array()) {
            f.container->push_back(std::move(v));
            return &f.container->back();
        }
        return &((*f.container)[f.key] = std::move(v));
    }
    bool Value(InputJson&& v) {
        Put(std::move(v));
        return true;
    }
    // The container is put in place first and then opened, so the values that follow go inside it.
    bool Open(InputJson&& container) {
        m_open.push_back({Put(std::move(container)), {}});
        return true;
    }
    bool Close() {
        m_open.pop_back();
        return true;
    }

    InputJson& m_root;
    // Open containers, from the root inward. Each pointer stays valid because values only go into
    // the innermost container, never into one that holds an open child.
    std::vector<Frame> m_open;
    std::string m_place;
    std::string m_failure;
};

// Class ids in this block belong to the library: one its factory cannot make is refused in
// BuildObject rather than made as a generic object.
bool InLibraryBlock(long classId) {
    return classId >= LIBRARY_CLASSID_FIRST && classId <= LIBRARY_CLASSID_LAST;
}

} // namespace

// Always throws, so callers treat a call to it as the end of their path; Integer relies on this
// after its last check.
void PlanningReader::Fail(const std::string& place, const std::string& what) const {
    throw InputError(m_file, place, what);
}

// ReadInputFile checks the file's form and size; its bytes are then read as text.
std::vector<PlanningStep> PlanningReader::ReadFile() {
    return ReadText(ReadInputFile(m_file, "the planning", "cannot read the planning"));
}

std::vector<PlanningStep> PlanningReader::ReadText(const std::string& text) {
    // JSON has no raw NUL byte anywhere; one after the document would otherwise end the text
    // early and leave the rest unread.
    const size_t nul = text.find('\0');
    if (nul != std::string::npos) {
        const long line = 1 + static_cast<long>(std::count(
                                  text.begin(), text.begin() + static_cast<long>(nul), '\n'));
        Fail("line " + std::to_string(line), "a NUL byte in the planning");
    }
    InputJson planning;
    PlacedJsonReader reader(planning);
    // sax_parse returns false only after a callback has returned false, and that callback has set
    // the reader's place and failure.
    if (!InputJson::sax_parse(text, &reader))
        Fail(reader.Place(), reader.Failure());
    // The depth is checked on the built document, before the recursive walks below (ReserveGuids,
    // BuildObject) run over it.
    CheckDepth(planning);
    return Read(planning);
}

void PlanningReader::CheckDepth(const InputJson& doc) const {
    // Every nested list or object of the document, walked without recursion; each level of
    // children takes two (the object and its list of children).
    constexpr size_t MAX_JSON_DEPTH = 2 * MAX_NESTING_DEPTH + 16;
    // Each entry is a value with its depth, the document itself at 1. Only arrays and objects are
    // pushed, so scalars cost nothing, and a value deeper than the limit fails as soon as it is
    // popped.
    std::vector<std::pair<const InputJson*, size_t>> todo{{&doc, 1}};
    while (!todo.empty()) {
        auto [j, depth] = todo.back();
        todo.pop_back();
        if (depth > MAX_JSON_DEPTH)
            Fail("",
                 "the document nests deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels");
        if (j->is_structured())
            for (const InputJson& child : *j)
                if (child.is_structured())
                    todo.emplace_back(&child, depth + 1);
    }
}

std::vector<PlanningStep> PlanningReader::Read(const InputJson& planning) {
    // The document must be an object and may hold only these sections; results and sinks are
    // checked for their form only.
    ObjectOnly(planning, "");
    KnownKeys(planning, "", {"objects", "room", "scene", "steps", "lines", "results", "sinks"});
    CheckOutputSections(planning);
    const InputJson empty = InputJson::array();
    // A planning without objects reads as one with an empty list.
    const InputJson& objects = planning.contains("objects") ? planning["objects"] : empty;
    if (!objects.is_array())
        Fail("objects", "expected a list of objects");
    const InputJson* walls = nullptr;
    if (planning.contains("room")) {
        ObjectOnly(planning["room"], "room");
        if (planning["room"].contains("walls")) {
            walls = &planning["room"]["walls"];
            if (!walls->is_array())
                Fail("room.walls", "expected a list of objects");
        }
    }
    // The line containers a result holds: read back as the run left them, until a generated-line
    // step builds its own.
    const InputJson* lines = nullptr;
    if (planning.contains("lines")) {
        lines = &planning["lines"];
        if (!lines->is_array())
            Fail("lines", "expected a list of objects");
    }
    // Sizes are checked before any GUID is reserved or any object is made, so an oversized
    // planning is refused before any part of it is built.
    CheckSceneSize(objects, walls, lines);
    // GUIDs first, so that no object made meanwhile takes one the planning names.
    std::unordered_set<std::string> guids;
    ReserveGuids(objects, "objects", guids);
    if (walls)
        ReserveGuids(*walls, "room.walls", guids);
    if (lines)
        ReserveGuids(*lines, "lines", guids);
    // CheckNames gathers the GUIDs itself and then reserves each name as a GUID too, so no object
    // made below can take a name as its GUID.
    CheckNames(objects, walls, lines);

    // ApplyLinks adds one pending link per "master" field while the objects are built; the links
    // are resolved below, once every object exists.
    m_links.clear();
    for (size_t i = 0; i < objects.size(); ++i)
        BuildObject(objects[i], Item("objects", i), nullptr, 0, true);
    if (planning.contains("room"))
        ReadRoom(planning["room"]);
    // Each read-back line container is built as a top-level object, with the planning flag on by
    // default, and is marked so that TakeReadLineContainers can hand it back later.
    if (lines)
        for (size_t i = 0; i < lines->size(); ++i)
            m_scene.MarkReadLineContainer(
                BuildObject((*lines)[i], Item("lines", i), nullptr, 0, true));
    CheckGuidsLeft();
    std::vector<const CPO_ZR*> masters;
    masters.reserve(m_links.size());
    // A null master links the insert to no master; any other master must find an object in the
    // scene by name or GUID. masters keeps the resolved pointer for each link, in the order of
    // m_links, for the cycle check.
    for (const PendingLink& link : m_links) {
        CPO_ZR* master = nullptr;
        if (!link.none && !(master = m_scene.FindByRef(link.master)))
            Fail(link.place, "no object named '" + link.master + "'");
        if (master == link.insert)
            Fail(link.place, "an insert cannot be its own master");
        m_scene.LinkFittingMaster(link.insert, master);
        masters.push_back(master);
    }
    CheckMasterCycles(masters);
    if (planning.contains("scene"))
        ReadScene(planning["scene"]);
    // A planning without steps gets a single recompute step of DEFAULT_PASSES passes.
    if (!planning.contains("steps")) {
        PlanningStep step;
        step.source = Json{{"recompute", DEFAULT_PASSES}};
        return {step};
    }
    return ReadSteps(planning["steps"]);
}

void PlanningReader::CheckSceneSize(const InputJson& objects, const InputJson* walls,
                                    const InputJson* lines) const {
    // Only top-level objects and walls count against MAX_SCENE_OBJECTS; read-back line containers
    // do not.
    const size_t placed = objects.size() + (walls ? walls->size() : 0);
    if (placed > static_cast<size_t>(MAX_SCENE_OBJECTS))
        Fail("objects", "more than " + std::to_string(MAX_SCENE_OBJECTS) +
                            " objects in the scene (objects and walls)");
    // Every object with its children, walked without recursion and no further than the limit.
    // The line containers are made by a run, one for a run of lines, and count here only.
    std::vector<const InputJson*> lists = {&objects};
    if (walls)
        lists.push_back(walls);
    if (lines)
        lists.push_back(lines);
    size_t all = 0;
    // A stack of lists: each object entry counts once and pushes its list of children. The walk
    // stops at the first object over MAX_SCENE_OBJECTS_WITH_CHILDREN, however large the document.
    // Entries that are not objects are skipped here and refused when they are built.
    while (!lists.empty()) {
        const InputJson* list = lists.back();
        lists.pop_back();
        for (const InputJson& o : *list) {
            if (!o.is_object())
                continue;
            if (++all > static_cast<size_t>(MAX_SCENE_OBJECTS_WITH_CHILDREN))
                Fail("objects", "more than " + std::to_string(MAX_SCENE_OBJECTS_WITH_CHILDREN) +
                                    " objects in the scene, children included");
            auto children = o.find("children");
            if (children != o.end() && children->is_array())
                lists.push_back(&*children);
        }
    }
}

void PlanningReader::CheckOutputSections(const InputJson& planning) const {
    // A run makes these anew: a planning may hold them (a result does), in the form a result
    // gives them, and they are not read further.
    if (planning.contains("results")) {
        // Each entry must be an object; nothing inside it is read.
        const InputJson& entries = planning["results"];
        if (!entries.is_array())
            Fail("results", "expected a list of objects (a run makes this section anew)");
        for (size_t i = 0; i < entries.size(); ++i)
            ObjectOnly(entries[i], Item("results", i));
    }
    if (planning.contains("sinks"))
        ObjectOnly(planning["sinks"], "sinks");
}

void PlanningReader::CheckNames(const InputJson& objects, const InputJson* walls,
                                const InputJson* lines) {
    // Steps and links find an object by name before GUID: a name that is another object's GUID
    // would lead a step meant for that object to this one.
    std::unordered_map<std::string, std::string> guidPlace;
    struct Named {
        std::string name, place, guid;
    };
    std::vector<Named> names;
    std::vector<std::pair<const InputJson*, std::string>> lists = {{&objects, "objects"}};
    if (walls)
        lists.emplace_back(walls, "room.walls");
    if (lines)
        lists.emplace_back(lines, "lines");
    // Level by level, each in document order, so that the same planning always names the same
    // first fault.
    for (size_t l = 0; l < lists.size(); ++l) {
        const InputJson* list = lists[l].first;
        const std::string place = lists[l].second;
        for (size_t i = 0; i < list->size(); ++i) {
            const InputJson& o = (*list)[i];
            if (!o.is_object())
                continue;
            const std::string here = Item(place, i);
            auto guid = o.find("guid");
            const bool hasGuid = guid != o.end() && guid->is_string();
            if (hasGuid)
                guidPlace.emplace(guid->get<std::string>(), here);
            auto name = o.find("name");
            if (name != o.end() && name->is_string())
                names.push_back({name->get<std::string>(), JoinPlace(here, "name"),
                                 hasGuid ? guid->get<std::string>() : std::string()});
            auto children = o.find("children");
            if (children != o.end() && children->is_array())
                lists.emplace_back(&*children, JoinPlace(here, "children"));
        }
    }
    // A name equal to the object's own GUID is allowed. Name "A" with guid "A" passes, but name
    // "A" on an object with guid "B" fails when some object has guid "A".
    for (const Named& n : names) {
        auto other = guidPlace.find(n.name);
        if (other != guidPlace.end() && n.guid != n.name)
            Fail(n.place, "the name '" + n.name + "' is the GUID of " + other->second);
        // Nor may an object made later get it as its GUID.
        platform::ReserveGuid(n.name);
    }
}

void PlanningReader::CheckMasterCycles(const std::vector<const CPO_ZR*>& masters) const {
    // Each insert has one master: following masters from any insert either ends or runs into a
    // cycle, which no master could be placed in.
    std::unordered_map<const CPO_ZR*, size_t> linkOf;
    for (size_t i = 0; i < m_links.size(); ++i)
        linkOf.emplace(m_links[i].insert, i);
    enum : char { UNSEEN, ON_PATH, DONE };
    std::vector<char> state(m_links.size(), UNSEEN);
    for (size_t start = 0; start < m_links.size(); ++start) {
        std::vector<size_t> path;
        size_t at = start;
        // The walk follows masters while the master is itself an insert whose link has not been
        // seen. at becomes m_links.size() when the chain ends, at a null master or at a master
        // with no link of its own.
        while (at < m_links.size() && state[at] == UNSEEN) {
            state[at] = ON_PATH;
            path.push_back(at);
            auto next = masters[at] ? linkOf.find(masters[at]) : linkOf.end();
            at = next == linkOf.end() ? m_links.size() : next->second;
        }
        // Stopping on a link still ON_PATH means the chain came back on itself. Traced for links 0
        // -> 1 -> 2 -> 1: path is [0, 1, 2] and at is 1, so the cycle is 1, 2, and its smallest
        // index, 1, gives the place the error names.
        if (at < m_links.size() && state[at] == ON_PATH) {
            const auto from = std::find(path.begin(), path.end(), at);
            const size_t first = *std::min_element(from, path.end());
            std::string cycle;
            for (auto p = from; p != path.end(); ++p)
                cycle += m_scene.Ref(m_links[*p].insert) + " -> ";
            cycle += m_scene.Ref(m_links[at].insert);
            Fail(m_links[first].place, "inserts are each other's master (" + cycle + ")");
        }
        // Links on a finished path become DONE and are never walked again, so all the walks
        // together visit each link once.
        for (size_t p : path)
            state[p] = DONE;
    }
}

void PlanningReader::ReserveGuids(const InputJson& objects, const std::string& place,
                                  std::unordered_set<std::string>& seen, int depth) {
    // A children value that is not a list holds no GUIDs to reserve; it is refused when its object
    // is built.
    if (!objects.is_array())
        return;
    if (depth > MAX_NESTING_DEPTH)
        Fail(place, "children nest deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels");
    for (size_t i = 0; i < objects.size(); ++i) {
        const InputJson& o = objects[i];
        const std::string here = Item(place, i);
        if (!o.is_object())
            continue;
        // Reserving the GUID with the platform keeps any object made before its owner from taking
        // it.
        if (o.contains("guid")) {
            const std::string guid = Text(o["guid"], JoinPlace(here, "guid"));
            if (guid.empty())
                Fail(JoinPlace(here, "guid"), "expected a non-empty GUID");
            if (!seen.insert(guid).second)
                Fail(JoinPlace(here, "guid"), "GUID " + guid + " is used twice");
            platform::ReserveGuid(guid);
        }
        if (o.contains("children"))
            ReserveGuids(o["children"], JoinPlace(here, "children"), seen, depth + 1);
    }
}

void PlanningReader::CheckGuidsLeft() const {
    // A nonzero count means some object was made without a GUID because none was left, and the
    // planning is refused.
    if (platform::ObjectsMadeWithoutGuid() == 0)
        return;
    Fail("objects",
         std::string("no GUID was left for an object the planning makes: ") + GUIDS_SPENT);
}

CPO_ZR* PlanningReader::BuildObject(const InputJson& j, const std::string& place, CPO_ZR* parent,
                                    long defaultClass, bool defaultPlanning, int depth) {
    if (depth > MAX_NESTING_DEPTH)
        Fail(place, "children nest deeper than " + std::to_string(MAX_NESTING_DEPTH) + " levels");
    ObjectOnly(j, place);
    KnownKeys(j, place, OBJECT_KEYS);
    // The class comes from "class", else from "type" through the plug-in's type texts, else from
    // defaultClass (walls use CLASSID_ZR_WAND). A class and a type that disagree are refused.
    long classId = defaultClass;
    if (j.contains("class"))
        classId = Integer(j["class"], JoinPlace(place, "class"));
    if (j.contains("type")) {
        const std::string type = Text(j["type"], JoinPlace(place, "type"));
        const long byType = m_scene.ClassOfType(type);
        if (byType == 0)
            Fail(JoinPlace(place, "type"), "unknown type '" + type + "'");
        if (j.contains("class") && classId != byType)
            Fail(JoinPlace(place, "type"), "type '" + type + "' is class " +
                                               std::to_string(byType) + ", not " +
                                               std::to_string(classId));
        classId = byType;
    }
    if (!j.contains("class") && !j.contains("type") && defaultClass == 0)
        Fail(place, "an object needs a class or a type");
    if (classId <= 0)
        Fail(JoinPlace(place, "class"), "expected a positive class id");

    long main = 0, index = 0;
    // Only children have a slot: a child must give [main, index] and must not take a slot its
    // parent already holds.
    if (parent) {
        if (!j.contains("slot"))
            Fail(place, "a child needs a slot [main, index]");
        const std::string sp = JoinPlace(place, "slot");
        if (!j["slot"].is_array() || j["slot"].size() != 2)
            Fail(sp, "expected [main, index]");
        main = Integer(j["slot"][0], sp + "[0]");
        index = Integer(j["slot"][1], sp + "[1]");
        if (parent->CheckIfChildIsBorn(main, index))
            Fail(sp, "slot " + std::to_string(main) + "|" + std::to_string(index) +
                         " is already taken");
    } else if (j.contains("slot")) {
        Fail(JoinPlace(place, "slot"), "only children have a slot");
    }
    // A child a recompute made (a saved result): it goes when a recompute no longer asks for it,
    // as it would have in the scene that wrote it.
    bool made = false;
    // "made" is allowed only on children and stays false when absent.
    if (j.contains("made")) {
        if (!parent)
            Fail(JoinPlace(place, "made"), "only children are made");
        made = Flag(j["made"], JoinPlace(place, "made"));
    }

    CZrMcHost& mc = m_scene.Mc();
    // The library's factory is asked first. When it makes nothing, an id in the library's block is
    // unknown, and any other id is made as a generic object. Its planning flag defaults to
    // defaultPlanning: true for top-level objects and read-back lines, false for walls and
    // children.
    CPO_ZR* obj = mc.HasFactory() ? mc.CreateLibraryObject(classId) : nullptr;
    if (!obj) {
        if (InLibraryBlock(classId))
            Fail(JoinPlace(place, "class"), "unknown class id " + std::to_string(classId));
        bool planning = defaultPlanning;
        if (j.contains("planning"))
            planning = Flag(j["planning"], JoinPlace(place, "planning"));
        obj = CZrMc::CreateGenericObject(classId, planning);
    }
    // The scene owns the object from here on, so a later error leaks nothing.
    if (parent) {
        // An object that could not be attached still belongs to the reader, so it is destroyed
        // here before the failure.
        if (!parent->AddLO(obj, main, index)) {
            platform::DestroyObject(obj);
            Fail(JoinPlace(place, "slot"), "the child could not be attached");
        }
    } else {
        mc.AddTopLevel(obj);
    }
    // Children are built after their parent's own fields, in document order and one level deeper.
    // They get no default class, so each child must name its class or type.
    obj->SetMade(made);
    ApplyFields(obj, j, place);
    if (j.contains("children")) {
        const InputJson& children = j["children"];
        const std::string cp = JoinPlace(place, "children");
        if (!children.is_array())
            Fail(cp, "expected a list of objects");
        for (size_t i = 0; i < children.size(); ++i)
            BuildObject(children[i], Item(cp, i), obj, 0, false, depth + 1);
    }
    return obj;
}

// The fields in the order they are checked, so a planning with several faults always names the
// same first one.
void PlanningReader::ApplyFields(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    ApplyIdentity(obj, j, place);
    ApplyGeometry(obj, j, place);
    ApplyAllVariables(obj, j, place);
    ApplyFeatures(obj, j, place);
    ApplyContour(obj, j, place);
    ApplyTables(obj, j, place);
    ApplyLinks(obj, j, place);
    ApplyRunOutputs(obj, j, place);
}

void PlanningReader::ApplyIdentity(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    if (j.contains("guid")) {
        // ReserveGuids has already reserved the GUID; another object that already holds it is
        // refused.
        const std::string guid = Text(j["guid"], at("guid"));
        CPO_ZR* other = platform::FindObjectByGuid(guid);
        if (other && other != obj)
            Fail(at("guid"), "GUID " + guid + " is already used");
        obj->SetGUID(guid);
    }
    if (j.contains("name")) {
        const std::string name = Text(j["name"], at("name"));
        // SetName refuses a name held by another object; the same name set again on the same
        // object passes.
        if (name.empty())
            Fail(at("name"), "expected a non-empty name");
        if (!m_scene.SetName(obj, name))
            Fail(at("name"), "the name '" + name + "' is used twice");
    }
}

void PlanningReader::ApplyGeometry(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    // Each of dim, pos and rot is a list of exactly three finite numbers.
    double p[3];
    if (j.contains("dim")) {
        Point(j["dim"], at("dim"), p);
        obj->SetDim(p[0], p[1], p[2]);
    }
    if (j.contains("pos")) {
        Point(j["pos"], at("pos"), p);
        obj->SetPos(p[0], p[1], p[2]);
    }
    if (j.contains("rot")) {
        Point(j["rot"], at("rot"), p);
        obj->SetRot(p[0], p[1], p[2]);
    }
}

void PlanningReader::ApplyVariables(CPO_ZR* obj, const InputJson& vars, const std::string& place,
                                    char type, bool temp) {
    // Indexed gives the entries in ascending index order. type chooses the reader and the setter
    // ('L' long, 'D' double, anything else text), and temp chooses the temporary setters.
    for (const auto& [i, here, valuePtr] : Indexed(vars, place)) {
        const InputJson& value = *valuePtr;
        if (type == 'L') {
            const long v = Integer(value, here);
            temp ? obj->AddLongTemp(i, v) : void(obj->AddLong(i, v, true));
        } else if (type == 'D') {
            const double v = Number(value, here);
            temp ? obj->AddDoubleTemp(i, v) : void(obj->AddDouble(i, v, true));
        } else {
            const std::string v = Text(value, here);
            temp ? obj->AddStringTemp(i, v) : void(obj->AddString(i, v, true));
        }
    }
}

void PlanningReader::ApplyAllVariables(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    if (j.contains("long"))
        ApplyVariables(obj, j["long"], at("long"), 'L', false);
    if (j.contains("double"))
        ApplyVariables(obj, j["double"], at("double"), 'D', false);
    if (j.contains("string"))
        ApplyVariables(obj, j["string"], at("string"), 'S', false);
    // temp holds the same three kinds of variables inside one object and may hold nothing else.
    if (j.contains("temp")) {
        const InputJson& t = j["temp"];
        ObjectOnly(t, at("temp"));
        KnownKeys(t, at("temp"), {"long", "double", "string"});
        if (t.contains("long"))
            ApplyVariables(obj, t["long"], at("temp") + ".long", 'L', true);
        if (t.contains("double"))
            ApplyVariables(obj, t["double"], at("temp") + ".double", 'D', true);
        if (t.contains("string"))
            ApplyVariables(obj, t["string"], at("temp") + ".string", 'S', true);
    }
    // The keys are added to those the object's class gives it, unless they are its keys
    // exactly (a result says so where a recompute took some of its class's away).
    if (j.contains("keys_exact") && Flag(j["keys_exact"], at("keys_exact"))) {
        // The keys are copied first, so DelKey does not change the list being walked; the given
        // keys are added only after that.
        const std::vector<long> held = obj->GetKeys();
        for (long k : held)
            obj->DelKey(k);
    }
    if (j.contains("keys")) {
        const InputJson& keys = j["keys"];
        if (!keys.is_array())
            Fail(at("keys"), "expected a list of keys");
        for (size_t i = 0; i < keys.size(); ++i)
            obj->AddKey(Integer(keys[i], Item(at("keys"), i)));
    }
}

void PlanningReader::ApplyFeatures(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    if (j.contains("features")) {
        const InputJson& f = j["features"];
        ObjectOnly(f, at("features"));
        for (const auto& [name, value] : f.items()) {
            const std::string here = at("features") + "." + name;
            // The name's suffix gives the type; a name without one takes the value's type.
            const char type = FeatureType(name);
            if (type == FEATURE_WITHOUT_NAME)
                Fail(here, "expected a feature name (a type suffix alone is none)");
            if (type == 'S')
                obj->F_SS(name, Text(value, here));
            else if (type == 'L')
                obj->F_SL(name, Integer(value, here));
            else if (type == 'D')
                obj->F_SD(name, Number(value, here));
            else if (value.is_string())
                obj->F_SS(name, value.get<std::string>());
            else if (value.is_number_integer())
                obj->F_SL(name, Integer(value, here));
            else if (value.is_number())
                obj->F_SD(name, Number(value, here));
            else
                Fail(here, "expected a text or a number");
        }
    }
}

void PlanningReader::ApplyContour(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    double p[3];
    if (j.contains("p10")) {
        Point(j["p10"], at("p10"), p);
        obj->SetP10(CZrPoint(p));
    }
    if (j.contains("contour")) {
        const InputJson& c = j["contour"];
        ObjectOnly(c, at("contour"));
        KnownKeys(c, at("contour"), {"bottom", "top"});
        // bottom and top are each optional and hold up to 8 points; a missing one is passed on as
        // an empty list.
        std::vector<CZrPoint> lists[2];
        const char* names[2] = {"bottom", "top"};
        for (int k = 0; k < 2; ++k) {
            if (!c.contains(names[k]))
                continue;
            const InputJson& pts = c[names[k]];
            const std::string here = at("contour") + "." + names[k];
            if (!pts.is_array())
                Fail(here, "expected a list of points");
            if (pts.size() > 8)
                Fail(here, "at most 8 points");
            for (size_t i = 0; i < pts.size(); ++i) {
                Point(pts[i], Item(here, i), p);
                lists[k].emplace_back(p);
            }
        }
        obj->SetCftContour(lists[0], lists[1]);
    }
}

void PlanningReader::ApplyTables(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    if (j.contains("tables")) {
        const InputJson& tables = j["tables"];
        ObjectOnly(tables, at("tables"));
        for (const auto& [name, rows] : tables.items()) {
            const std::string here = at("tables") + "." + name;
            if (!rows.is_array())
                Fail(here, "expected a list of rows");
            // The named table is emptied before its rows are checked and written; cell (c, r)
            // takes the text at rows[r][c].
            CQsStringDataTable* table = obj->GetTableContainerString().GetTablePointer(name);
            table->Clear();
            // Too many rows fails at the table's place; too many columns fails at the place of the
            // offending row.
            if (static_cast<long>(rows.size()) > MAX_TABLE_ROW)
                Fail(here, "more than " + std::to_string(MAX_TABLE_ROW) + " rows");
            for (size_t r = 0; r < rows.size(); ++r) {
                if (!rows[r].is_array())
                    Fail(Item(here, r), "expected a row (a list of texts)");
                if (static_cast<long>(rows[r].size()) > MAX_TABLE_COLUMN)
                    Fail(Item(here, r),
                         "more than " + std::to_string(MAX_TABLE_COLUMN) + " columns");
                for (size_t c = 0; c < rows[r].size(); ++c)
                    table->SetString(static_cast<long>(c), static_cast<long>(r),
                                     Text(rows[r][c], Item(Item(here, r), c)));
            }
        }
    }
}

void PlanningReader::ApplyLinks(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    if (j.contains("rangein")) {
        const InputJson& ids = j["rangein"];
        if (!ids.is_array())
            Fail(at("rangein"), "expected a list of range-in ids");
        // Each id registers the object in that range-in list; a false return from RegisterRangeIn
        // is reported as an empty id.
        for (size_t i = 0; i < ids.size(); ++i) {
            const std::string id = Text(ids[i], Item(at("rangein"), i));
            if (!m_scene.RegisterRangeIn(obj, id))
                Fail(Item(at("rangein"), i), "expected a non-empty range-in id");
        }
    }
    // null: linked to no master (a result whose master was gone writes so).
    if (j.contains("master"))
        m_links.push_back({obj, j["master"].is_null() ? "" : Text(j["master"], at("master")),
                           at("master"), j["master"].is_null()});
}

void PlanningReader::ReadScene(const InputJson& j) {
    ObjectOnly(j, "scene");
    KnownKeys(j, "scene", {"long", "double", "string"});
    // Scene variables go onto the controller's scene object section by section; type[0] tells
    // long, double and string apart.
    CPO_ZR* scene = m_scene.Mc().PointerGetScenePointer();
    for (const char* type : {"long", "double", "string"}) {
        if (!j.contains(type))
            continue;
        const std::string vp = std::string("scene.") + type;
        for (const auto& [i, here, valuePtr] : Indexed(j[type], vp)) {
            const InputJson& value = *valuePtr;
            if (type[0] == 'l')
                scene->AddLong(i, Integer(value, here), true);
            else if (type[0] == 'd')
                scene->AddDouble(i, Number(value, here), true);
            else
                scene->AddString(i, Text(value, here), true);
        }
    }
}

void PlanningReader::ReadRoom(const InputJson& j) {
    // All roof fields are optional and keep RoofRecord's own values when absent. l and values take
    // exactly four numbers each, min and max three. The whole list goes to the controller in one
    // SetRoofs call.
    KnownKeys(j, "room", {"roofs", "walls"});
    if (j.contains("roofs")) {
        const InputJson& roofs = j["roofs"];
        if (!roofs.is_array())
            Fail("room.roofs", "expected a list of roofs");
        std::vector<platform::RoofRecord> records;
        for (size_t i = 0; i < roofs.size(); ++i) {
            const InputJson& r = roofs[i];
            const std::string here = Item("room.roofs", i);
            ObjectOnly(r, here);
            KnownKeys(r, here, {"type", "low", "l", "values", "region"});
            platform::RoofRecord rec;
            if (r.contains("type"))
                rec.type = Integer(r["type"], here + ".type");
            if (r.contains("low"))
                rec.low = Integer(r["low"], here + ".low");
            if (r.contains("l"))
                Numbers(r["l"], here + ".l", rec.l, 4);
            if (r.contains("values"))
                Numbers(r["values"], here + ".values", rec.values, 4);
            if (r.contains("region")) {
                const InputJson& g = r["region"];
                ObjectOnly(g, here + ".region");
                KnownKeys(g, here + ".region", {"min", "max"});
                if (g.contains("min"))
                    Point(g["min"], here + ".region.min", rec.min);
                if (g.contains("max"))
                    Point(g["max"], here + ".region.max", rec.max);
            }
            records.push_back(rec);
        }
        m_scene.Mc().SetRoofs(std::move(records));
    }
    if (j.contains("walls")) {
        const InputJson& walls = j["walls"];
        // Read has already checked that walls is a list. Each wall is built as a top-level object,
        // with CLASSID_ZR_WAND when it names no class or type and with the planning flag off, and
        // is then marked as a wall.
        for (size_t i = 0; i < walls.size(); ++i) {
            CPO_ZR* wall =
                BuildObject(walls[i], Item("room.walls", i), nullptr, CLASSID_ZR_WAND, false);
            m_scene.MarkWall(wall);
        }
    }
}

std::vector<PlanningStep> PlanningReader::ReadSteps(const InputJson& j) {
    if (!j.is_array())
        Fail("steps", "expected a list of steps");
    if (static_cast<long>(j.size()) > MAX_STEPS)
        Fail("steps", "more than " + std::to_string(MAX_STEPS) + " steps");
    std::vector<PlanningStep> steps;
    // The budgets are summed step by step and checked after each step, so the error names the
    // first step that goes over. The object counts are those of the scene as read.
    long passes = 0;
    // The work budgets, from the objects the planning gave: each of its top-level objects is
    // recomputed in every pass, and each object is printed in every view. A step done already
    // (a result's) is not run and costs nothing.
    const auto planningObjects = static_cast<long long>(m_scene.PlanningObjects().size());
    const auto allObjects = static_cast<long long>(m_scene.AllObjects().size());
    long long printedViews = 0;
    for (size_t i = 0; i < j.size(); ++i) {
        steps.push_back(ReadStep(j[i], Item("steps", i)));
        const PlanningStep& step = steps.back();
        if (step.done)
            continue;
        passes += step.kind == PlanningStep::Kind::Recompute ? step.passes : 0;
        if (passes > MAX_TOTAL_PASSES)
            Fail(Item("steps", i), "more than " + std::to_string(MAX_TOTAL_PASSES) +
                                       " passes in all the planning's steps");
        // With 100 planning objects and steps of 3 and 5 passes, 8 × 100 = 800 recomputes are
        // compared with MAX_RECOMPUTES after the second step.
        if (passes * planningObjects > MAX_RECOMPUTES)
            Fail(Item("steps", i), std::to_string(passes) + " passes of " +
                                       std::to_string(planningObjects) +
                                       " objects pass the run's budget of " +
                                       std::to_string(MAX_RECOMPUTES) + " object recomputes");
        if (step.kind == PlanningStep::Kind::Print) {
            // Each view prints every object of the scene, children included, so 2 views over 50
            // objects add 100.
            printedViews += static_cast<long long>(step.views.size()) * allObjects;
            if (printedViews > MAX_PRINTED_VIEWS)
                Fail(Item("steps", i), "the print steps up to here print " +
                                           std::to_string(printedViews) +
                                           " object views, more than the run's budget of " +
                                           std::to_string(MAX_PRINTED_VIEWS));
        }
    }
    return steps;
}

PlanningStep PlanningReader::ReadStep(const InputJson& j, const std::string& place) {
    ObjectOnly(j, place);
    PlanningStep s;
    // source keeps the step as written, minus "done".
    s.source = Json(j);
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    // Carried out by the run that wrote a result: read for its form, not run again, and the
    // objects it names may have gone since (taken away by it or by a later step).
    if (j.contains("done")) {
        s.done = Flag(j["done"], at("done"));
        s.source.erase("done"); // the result writes it last, as it does for the steps it runs
    }
    // A done step's references are read only as text, since their objects may be gone; any other
    // step's references must find an object in the scene now.
    auto ref = [&](const char* field) {
        return s.done ? Text(j[field], at(field)) : ReadRef(j[field], at(field));
    };
    // The first of these keys found decides the kind. KnownKeys then refuses the keys of every
    // other kind, so {"recompute": 1, "drop": "a"} fails at drop.
    if (j.contains("recompute")) {
        KnownKeys(j, place, {"recompute", "done"});
        s.kind = PlanningStep::Kind::Recompute;
        // A null recompute leaves s.passes as PlanningStep sets it.
        if (!j["recompute"].is_null()) {
            s.passes = Integer(j["recompute"], at("recompute"));
            if (s.passes < 0 || s.passes > MAX_PASSES_PER_STEP)
                Fail(at("recompute"), "expected a number of passes from 0 to " +
                                          std::to_string(MAX_PASSES_PER_STEP));
        }
    } else if (j.contains("drop")) {
        KnownKeys(j, place, {"drop", "at", "rotz", "mode", "hit", "side", "pick", "done"});
        s.kind = PlanningStep::Kind::Drop;
        s.object = ref("drop");
        if (!j.contains("at"))
            Fail(place, "a drop needs \"at\": [x, y, z]");
        Point(j["at"], at("at"), s.at);
        if (j.contains("rotz"))
            s.rotz = Number(j["rotz"], at("rotz"));
        if (j.contains("mode"))
            s.mode = Integer(j["mode"], at("mode"));
        if (j.contains("hit") && !j["hit"].is_null()) {
            s.hit = ref("hit");
            // Only steps still to run are checked; ref has already made sure that both objects
            // exist.
            if (!s.done)
                CheckDropHit(s, at("hit"));
        }
        if (j.contains("side") && !j["side"].is_null()) {
            s.hasSide = true;
            s.side = Integer(j["side"], at("side"));
            if (s.side != DROP_ZR_SEITE_RECHTS && s.side != DROP_ZR_SEITE_LINKS && s.side != 0)
                Fail(at("side"), "expected 4, 8 or 0");
        }
        if (j.contains("pick") && !j["pick"].is_null()) {
            s.hasPick = true;
            Point(j["pick"], at("pick"), s.pick);
        }
    } else if (j.contains("print")) {
        KnownKeys(j, place, {"print", "done"});
        s.kind = PlanningStep::Kind::Print;
        const InputJson& views = j["print"];
        if (!views.is_array())
            Fail(at("print"), "expected a list of view types");
        if (static_cast<long>(views.size()) > MAX_PRINT_VIEWS)
            Fail(at("print"), "more than " + std::to_string(MAX_PRINT_VIEWS) + " views");
        for (size_t i = 0; i < views.size(); ++i)
            s.views.push_back(Integer(views[i], Item(at("print"), i)));
    } else if (j.contains("menu")) {
        KnownKeys(j, place, {"menu", "id", "done"});
        s.kind = PlanningStep::Kind::Menu;
        s.object = ref("menu");
        if (!j.contains("id"))
            Fail(place, "a menu step needs \"id\"");
        s.menuId = Integer(j["id"], at("id"));
    } else if (j.contains("remove")) {
        KnownKeys(j, place, {"remove", "done"});
        s.kind = PlanningStep::Kind::Remove;
        s.object = ref("remove");
    } else {
        Fail(place, "unknown step (expected recompute, drop, print, menu or remove)");
    }
    return s;
}

void PlanningReader::CheckDropHit(const PlanningStep& s, const std::string& place) const {
    // ReadRef has checked both references, so obj and hit are non-null. IsAbove walks up through
    // parents, so each test costs the depth of the lower object.
    const CPO_ZR* obj = m_scene.FindByRef(s.object);
    const CPO_ZR* hit = m_scene.FindByRef(s.hit);
    if (hit == obj)
        Fail(place, "an object cannot be dropped onto itself");
    if (HostScene::IsAbove(hit, obj))
        Fail(place, "an object cannot be dropped onto an object that holds it ('" + s.hit +
                        "' holds '" + s.object + "')");
    if (HostScene::IsAbove(obj, hit))
        Fail(place, "an object cannot be dropped onto an object it holds ('" + s.object +
                        "' holds '" + s.hit + "')");
}

std::string PlanningReader::ReadRef(const InputJson& j, const std::string& place) const {
    const std::string ref = Text(j, place);
    if (!m_scene.FindByRef(ref))
        Fail(place, "no object named '" + ref + "'");
    return ref;
}

long PlanningReader::Integer(const InputJson& j, const std::string& place) const {
    // An unsigned JSON integer above LONG_MAX is refused before it is converted.
    if (j.is_number_integer()) {
        if (j.is_number_unsigned() &&
            j.get<unsigned long long>() > static_cast<unsigned long long>(LONG_MAX))
            Fail(place, "number out of range");
        return j.get<long>();
    }
    if (j.is_number_float()) {
        // A float counts only when it is whole and under 9e15 in magnitude, below 2^53, where a
        // double still holds every integer exactly. 3.0 gives 3, while 3.5 and 1e20 are refused.
        const double d = j.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15)
            return static_cast<long>(d);
    }
    // Fail throws, so no value is returned past this line.
    Fail(place, "expected an integer");
}

double PlanningReader::Number(const InputJson& j, const std::string& place) const {
    if (!j.is_number())
        Fail(place, "expected a number");
    // Only a planning handed over in memory can hold one: JSON text has no infinity or NaN.
    const double v = j.get<double>();
    if (!std::isfinite(v))
        Fail(place, "expected a finite number");
    return v;
}

std::string PlanningReader::Text(const InputJson& j, const std::string& place,
                                 long maxBytes) const {
    if (!j.is_string())
        Fail(place, "expected a text");
    const auto& text = j.get_ref<const std::string&>();
    // The length is counted in bytes, not characters.
    if (static_cast<long>(text.size()) > maxBytes)
        Fail(place, "text too long (" + std::to_string(text.size()) + " bytes, at most " +
                        std::to_string(maxBytes) + ")");
    return text;
}

bool PlanningReader::Flag(const InputJson& j, const std::string& place) const {
    if (!j.is_boolean())
        Fail(place, "expected true or false");
    return j.get<bool>();
}

void PlanningReader::Point(const InputJson& j, const std::string& place, double out[3]) const {
    Numbers(j, place, out, 3);
}

void PlanningReader::Numbers(const InputJson& j, const std::string& place, double* out,
                             size_t n) const {
    // The list must hold exactly n entries, each a finite number.
    if (!j.is_array() || j.size() != n)
        Fail(place, "expected " + std::to_string(n) + " numbers");
    for (size_t i = 0; i < n; ++i)
        out[i] = Number(j[i], Item(place, i));
}

long PlanningReader::Index(const std::string& key, const std::string& place) const {
    errno = 0;
    char* end = nullptr;
    // strtol skips leading spaces and stops at the first character that is not a digit. The checks
    // below therefore refuse an empty key, trailing characters, overflow and a leading space.
    const long v = std::strtol(key.c_str(), &end, 10);
    if (key.empty() || !end || *end != '\0' || errno == ERANGE ||
        std::isspace(static_cast<unsigned char>(key[0])))
        Fail(place, "expected a decimal variable index");
    // One spelling per index: "010500" or "+10500" beside "10500" would set one variable twice,
    // the later silently winning.
    if (std::to_string(v) != key)
        Fail(place, "expected a decimal variable index without leading zeros or sign (" +
                        std::to_string(v) + ")");
    return v;
}

std::vector<PlanningReader::IndexedValue> PlanningReader::Indexed(const InputJson& vars,
                                                                  const std::string& place) const {
    ObjectOnly(vars, place);
    std::vector<IndexedValue> out;
    out.reserve(vars.size());
    for (const auto& [key, value] : vars.items()) {
        const std::string here = place + "." + key;
        // Each entry keeps its place for messages and a pointer into vars, so it is valid only
        // while the caller's document lives.
        out.push_back({Index(key, here), here, &value});
    }
    // In index order, as the object keeps them: the document's order ("1000000" before
    // "900000") would insert each variable at the front of the ones before it.
    std::sort(out.begin(), out.end(),
              [](const IndexedValue& a, const IndexedValue& b) { return a.index < b.index; });
    return out;
}

void PlanningReader::ObjectOnly(const InputJson& j, const std::string& place) const {
    if (!j.is_object())
        Fail(place.empty() ? std::string() : place, "expected a JSON object");
}

void PlanningReader::KnownKeys(const InputJson& j, const std::string& place,
                               const std::vector<const char*>& keys) const {
    for (const auto& [key, value] : j.items()) {
        (void)value;
        // Each field is compared against every allowed name; the first one not among them fails at
        // its own place, such as "objects[0].colour".
        bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == k; });
        if (!known)
            Fail(JoinPlace(place, key), "unknown field");
    }
}

} // namespace host
