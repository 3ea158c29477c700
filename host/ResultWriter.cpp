/*
 * Turns the host scene into a result, either as one JSON document or as a readable text summary.
 * DocumentTo decides the sections and their order and hands each one to a Sections sink.
 * Document's sink builds the whole value in memory. WriteDocument's sink serializes section by
 * section and object by object into a buffer that reaches the stream in large pieces. Per object,
 * ObjectFieldsToJson runs the Write helpers in a fixed order, and ObjectToJson adds the children
 * recursively. While a document is made, InScene answers from a set of live objects that is built
 * once and dropped afterwards.
 */
#include "ResultWriter.h"

#include "HostScene.h"
#include "RunOutputFields.h"

#include "PikrelTrace/Sinks.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

namespace host {

namespace {

// Both overloads write a point as the three-element array [x, y, z]; the CZrPoint form goes
// through its v array.
Json Pt(const double p[3]) { return Json::array({p[0], p[1], p[2]}); }
Json Pt(const CZrPoint& p) { return Pt(p.v); }

// A box: x, y, z, dx, dy, dz.
Json Box(const double b[6]) { return Json::array({b[0], b[1], b[2], b[3], b[4], b[5]}); }

// Row-major: m[r][c] lands at rows[r][c], so the result is four arrays of four numbers.
Json Matrix(const double m[4][4]) {
    Json rows = Json::array();
    for (int r = 0; r < 4; ++r)
        rows.push_back(Json::array({m[r][0], m[r][1], m[r][2], m[r][3]}));
    return rows;
}

// Values go to the Json unchanged, except HeldText, which is written as its text view.
template <class V> const V& JsonValue(const V& v) { return v; }
std::string_view JsonValue(const platform::HeldText& v) { return v.View(); }

// The entries of a JSON object, for keys that are unique already (variable indices, feature
// and table names): appended without the insertion-ordered object's search for an equal key,
// which made an object with thousands of them quadratic.
std::vector<std::pair<const std::string, Json>>& UniqueEntries(Json& object) {
    // The cast works because the JSON object type is, or derives from, this vector. Appending
    // through it skips the duplicate-key check, so a caller that passes a repeated key gets two
    // entries.
    return static_cast<std::vector<std::pair<const std::string, Json>>&>(
        object.get_ref<Json::object_t&>());
}

// Keys are the variable indices written as decimal text, so index 12 becomes the key "12"; entries
// keep the map's iteration order.
template <class Map> Json VarMap(const Map& m) {
    Json out = Json::object();
    auto& entries = UniqueEntries(out);
    entries.reserve(m.size());
    for (const auto& [i, v] : m)
        entries.emplace_back(std::to_string(i), JsonValue(v));
    return out;
}

// Only the kinds an object holds are written, so an object without doubles has no "double" key.
void VariablesOf(const CPO_ZR* obj, Json& into) {
    if (!obj->Longs().empty())
        into["long"] = VarMap(obj->Longs());
    if (!obj->Doubles().empty())
        into["double"] = VarMap(obj->Doubles());
    if (!obj->Strings().empty())
        into["string"] = VarMap(obj->Strings());
}

// A short description of platform classes that have no type text.
std::string PlatformClassName(long classId) {
    // Any class id not listed here is described as "object".
    switch (classId) {
    case CLASSID_ZR_BG_AUFRUF:
        return "assembly call";
    case CLASSID_ZR_ARTIKELPOSITION:
        return "article position";
    case CLASSID_ZR_PLANUNGSGRUPPE:
        return "planning group";
    case CLASSID_ZR_HINWEISOBJEKT:
        return "notice";
    case CLASSID_ZR_KOLLISIONSKOERPER:
        return "collision body";
    case CLASSID_ZR_LINIENCONTAINER:
        return "line container";
    case CLASSID_ZR_WAND:
        return "wall";
    case CLASSID_ZR_FITTING:
        return "fitting";
    default:
        return "object";
    }
}

std::string Num(double v) { return Zr2String(v); }

// The summary is made as text and handed to the stream in large pieces: on std::cout every
// insertion is a locked stdio call, and the object tree makes a dozen per object.
void FlushText(std::ostream& out, std::string& text, std::size_t size) {
    // A size of 0 writes out whatever is held; FLUSH_AT lets the text grow to about 1 MiB before a
    // write.
    if (text.size() < size)
        return;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
}

// The JSON result's indent per level.
constexpr unsigned INDENT_STEP = 2;
// The JSON result goes to its file in pieces of about this size (bytes).
constexpr std::size_t FLUSH_AT = 1 << 20;

} // namespace

// Each of the four lists is written only when non-empty, so an object without graphics gets an
// empty JSON object.
Json ResultWriter::GraphicToJson(const CGraphicObject& g) {
    namespace f = output_fields;
    Json out = Json::object();
    if (!g.Texts().empty()) {
        Json texts = Json::array();
        for (const CGraphicText* t : g.Texts()) {
            // A text's DGUID is added only when nonzero, and its matrix only when hasMatrix is
            // set; info points, dimensions and geometry always carry their matrix.
            Json e = {{f::TEXT, t->text},
                      {f::POINTS, Json::array({Pt(t->p[0]), Pt(t->p[1]), Pt(t->p[2])})},
                      {f::TEXT_A, t->a},
                      {f::TEXT_B, t->b},
                      {f::TEXT_ALIGN, t->m_lAlign},
                      {f::TEXT_HEIGHT, t->m_dHeight}};
            if (t->hasMatrix)
                e[f::MATRIX] = Matrix(t->m);
            if (t->Get_DGUID() != 0)
                e[f::DGUID] = t->Get_DGUID();
            texts.push_back(std::move(e));
        }
        out[f::GRAPHIC_TEXTS] = std::move(texts);
    }
    if (!g.InfoPoints().empty()) {
        Json points = Json::array();
        for (const CGraphicInfoPoint& p : g.InfoPoints()) {
            Json poly = Json::array();
            for (const CZrPoint& v : p.poly)
                poly.push_back(Pt(v));
            points.push_back({{f::INFO_TYPE, p.type},
                              {f::TEXT, p.text},
                              {f::INFO_POLY, poly},
                              {f::MATRIX, Matrix(p.m)}});
        }
        out[f::GRAPHIC_INFO_POINTS] = std::move(points);
    }
    if (!g.Dimensions().empty()) {
        Json dims = Json::array();
        for (const CGraphicDimension* d : g.Dimensions()) {
            Json pts = Json::array();
            for (const CZrPoint& p : d->p)
                pts.push_back(Pt(p));
            // The five numbers m_d1 to m_d5 go as one array, in that order.
            Json e = {{f::TEXT, d->text},
                      {f::POINTS, pts},
                      {f::DIM_DIR, Pt(d->dir)},
                      {f::DIM_A, d->a},
                      {f::DIM_STYLE, d->style},
                      {f::DIM_VALUES, Json::array({d->m_d1, d->m_d2, d->m_d3, d->m_d4, d->m_d5})},
                      {f::MATRIX, Matrix(d->m)}};
            if (d->Get_DGUID() != 0)
                e[f::DGUID] = d->Get_DGUID();
            dims.push_back(std::move(e));
        }
        out[f::GRAPHIC_DIMENSIONS] = std::move(dims);
    }
    if (!g.Geometry().empty()) {
        Json geo = Json::array();
        for (const CGraphicGeometry& x : g.Geometry())
            geo.push_back({{f::BOX, Box(x.box)}, {f::MATRIX, Matrix(x.m)}});
        out[f::GRAPHIC_GEOMETRY] = std::move(geo);
    }
    return out;
}

// Class, guid and id are always written. Type, name, slot and made are written only when present
// or true, so a reader must treat a missing one as empty or false.
void ResultWriter::WriteIdentity(const CPO_ZR* obj, Json& j) const {
    j["class"] = obj->GetClassId();
    if (!obj->GetTypeText().empty())
        j["type"] = obj->GetTypeText();
    const std::string name = m_scene.NameOf(obj);
    if (!name.empty())
        j["name"] = name;
    j["guid"] = obj->GetGUID();
    j["id"] = obj->GetInstanzIdent();
    // Generic objects carry the planning flag as given; library classes fix it themselves.
    if (obj->GetTypeText().empty())
        j["planning"] = obj->IsPlanningObject();
    long main = 0, index = 0;
    if (obj->GetSlot(main, index))
        j["slot"] = Json::array({main, index});
    // A made child goes when a recompute no longer asks for it; the planning reader keeps that.
    if (obj->IsMade())
        j["made"] = true;
}

// Tells whether writing the keys as they are gives back the same keys on reading. The class's own
// keys must form a prefix of the held ones. With made {5}, held {5, 9} passes and held {9, 5}
// fails. A generic object of class 0 has no made keys and always passes; a library class without a
// known key list always fails.
bool ResultWriter::KeysReadBack(const CPO_ZR* obj) const {
    std::vector<long> made;
    if (obj->IsGenericObject()) {
        if (obj->GetClassId() != 0)
            made.push_back(obj->GetClassId());
    } else if (const auto* keys = platform::KeysOfNewObject(obj->GetClassId())) {
        made = *keys;
    } else {
        return false;
    }
    // An object holds a key once: read back, its keys are the class's followed by the others it
    // holds, so they come back as they stand when they begin with the class's.
    const std::vector<long>& held = obj->GetKeys();
    // The size check comes first so that std::equal never reads past the end of held.
    return held.size() >= made.size() && std::equal(made.begin(), made.end(), held.begin());
}

void ResultWriter::WritePlacementAndValues(const CPO_ZR* obj, Json& j) const {
    j["dim"] = Json::array({obj->GetDimX(), obj->GetDimY(), obj->GetDimZ()});
    j["pos"] = Json::array({obj->GetPosX(), obj->GetPosY(), obj->GetPosZ()});
    j["rot"] = Json::array({obj->GetRotX(), obj->GetRotY(), obj->GetRotZ()});
    VariablesOf(obj, j);
    Json temp = Json::object();
    if (!obj->LongTemps().empty())
        temp["long"] = VarMap(obj->LongTemps());
    if (!obj->DoubleTemps().empty())
        temp["double"] = VarMap(obj->DoubleTemps());
    if (!obj->StringTemps().empty())
        temp["string"] = VarMap(obj->StringTemps());
    if (!temp.empty())
        j["temp"] = std::move(temp);
    j["keys"] = obj->GetKeys();
    // keys_exact marks a key list that reading back would not reproduce unless it is taken as
    // written.
    if (!KeysReadBack(obj))
        j["keys_exact"] = true;
    if (!obj->Features().empty()) {
        Json f = Json::object();
        auto& entries = UniqueEntries(f);
        // Each feature is written as whichever alternative its variant holds; feature names are
        // unique per object, so UniqueEntries is enough here.
        for (const auto& [n, v] : obj->Features())
            std::visit([&](const auto& x) { entries.emplace_back(n, x); }, v);
        j["features"] = std::move(f);
    }
}

void ResultWriter::WriteContourAndTables(const CPO_ZR* obj, Json& j) const {
    // p10 is written only when it differs from p6 in some coordinate, compared exactly, so a
    // reader takes a missing p10 to be p6.
    const CZrPoint p10 = obj->GetP10(), p6 = obj->GetP6();
    if (p10.x() != p6.x() || p10.y() != p6.y() || p10.z() != p6.z())
        j["p10"] = Pt(p10);
    // The contour is read 1-based, from 1 through n, while the arrays are 0-based: bottom[0] and
    // top[0] hold point 1.
    if (const long n = obj->GetCftPointCount(); n > 0) {
        Json bottom = Json::array(), top = Json::array();
        for (long i = 1; i <= n; ++i) {
            bottom.push_back(Pt(obj->GetCftPointBottom(i)));
            top.push_back(Pt(obj->GetCftPointTop(i)));
        }
        j["contour"] = {{"bottom", bottom}, {"top", top}};
    }
    // Tables are keyed by their name with their rows as the value, in the container's order.
    if (!obj->GetTableContainerString().Tables().empty()) {
        Json tables = Json::object();
        auto& entries = UniqueEntries(tables);
        for (const auto& [n, t] : obj->GetTableContainerString().Tables())
            entries.emplace_back(n, t->Rows());
        j["tables"] = std::move(tables);
    }
}

// When FittingMasterOf gives nothing, no master key is written at all. When it gives a master that
// is null, or that InScene does not find, the key is written as null.
void ResultWriter::WriteLinks(const CPO_ZR* obj, Json& j) const {
    if (auto ids = m_scene.RangeInsOf(obj); !ids.empty())
        j["rangein"] = std::move(ids);
    // A link whose master is gone is written as a link to no master, so that the result runs
    // again as the scene stood.
    if (const auto master = m_scene.FittingMasterOf(obj))
        j["master"] = *master && InScene(*master) ? Json(m_scene.Ref(*master)) : Json(nullptr);
    if (!obj->GetRedBoxEntries().empty())
        j[output_fields::MESSAGE_KEYS] = obj->GetRedBoxEntries();
}

// Each drawing part is written only when non-empty, so a reader takes a missing key to be an empty
// list.
void ResultWriter::WriteDrawing(const CPO_ZR* obj, Json& j) const {
    namespace f = output_fields;
    const CGenLines& lines = obj->GetGenLines();
    if (lines.size() > 0) {
        Json gl = Json::array();
        for (size_t i = 0; i < lines.size(); ++i) {
            const CGenLine& l = lines.at(i);
            gl.push_back({{f::LINE_A, Pt(l.A)},
                          {f::LINE_B, Pt(l.B)},
                          {f::LINE_C, Pt(l.C)},
                          {f::LINE_KIND, l.m_lKind},
                          {f::LINE_CLASS, l.m_lClassId},
                          {f::LINE_KEY, l.GetPolyIdGuid()},
                          {f::LINE_GUID_NAME, l.GetGuidName()},
                          {f::LINE_MANUFACTURER, l.GetManufacturer()},
                          {f::LINE_DEPTH, l.m_dProfileDepth},
                          {f::LINE_HEIGHT, l.m_dProfileHeight}});
        }
        j[f::GEN_LINES] = std::move(gl);
    }
    if (!obj->GetGraphicObject().Empty())
        j[f::GRAPHIC] = GraphicToJson(obj->GetGraphicObject());
    if (!obj->GetErpTexts().empty())
        j[f::ERP_TEXTS] = obj->GetErpTexts();
    if (obj->GetOutlinePolyline().GetVertexCount() > 0) {
        Json outline = Json::array();
        for (const CZrPoint& v : obj->GetOutlinePolyline().Vertices())
            outline.push_back(Pt(v));
        j[f::OUTLINE] = std::move(outline);
    }
    if (!obj->GetContactBoxes().empty()) {
        Json boxes = Json::array();
        for (const auto& b : obj->GetContactBoxes())
            boxes.push_back(
                {{f::CONTACT_KEY, b.key}, {f::BOX, Box(b.box)}, {f::CONTACT_FLAG, b.flag}});
        j[f::CONTACT_BOXES] = std::move(boxes);
    }
    if (!obj->GetPickBoxes().empty()) {
        Json boxes = Json::array();
        for (const auto& b : obj->GetPickBoxes()) {
            Json e = {{f::PICK_VAR, b.var}};
            // A pick box carries either the whole flag or a box, never both.
            if (b.whole)
                e[f::PICK_WHOLE] = true;
            else
                e[f::BOX] = Box(b.box);
            boxes.push_back(std::move(e));
        }
        j[f::PICK_BOXES] = std::move(boxes);
    }
}

// j starts as null; the first assignment in WriteIdentity ("class") makes it an object. Children
// are never included here, which lets the stream writer splice them in itself.
Json ResultWriter::ObjectFieldsToJson(const CPO_ZR* obj) const {
    // The keys in the order a planning gives them, so a result reads like one.
    Json j;
    WriteIdentity(obj, j);
    WritePlacementAndValues(obj, j);
    WriteContourAndTables(obj, j);
    WriteLinks(obj, j);
    WriteDrawing(obj, j);
    return j;
}

// A "children" key appears whenever the child list is non-empty, even if every entry is null, in
// which case it is an empty array. Recursion goes as deep as the tree.
Json ResultWriter::ObjectToJson(const CPO_ZR* obj) const {
    Json j = ObjectFieldsToJson(obj);
    if (!obj->GetChildren().empty()) {
        Json children = Json::array();
        for (const auto& c : obj->GetChildren())
            if (c.obj)
                children.push_back(ObjectToJson(c.obj));
        j["children"] = std::move(children);
    }
    return j;
}

// The five lists are always present, even when empty; line_numbers is added only when there are
// some.
Json ResultWriter::SinksToJson() {
    const platform::Sinks& s = platform::GetSinks();
    Json trace = Json::array(), catches = Json::array(), journal = Json::array(),
         notices = Json::array(), calls = Json::array();
    for (const auto& e : s.trace)
        trace.push_back({{"line", e.line}, {"func", e.func}, {"text", e.text}});
    for (const auto& e : s.catches)
        catches.push_back({{"kind", e.kind},
                           {"text", e.text},
                           {"line", e.line},
                           {"line2", e.line2},
                           {"func", e.func}});
    for (const auto& e : s.journal)
        journal.push_back({{"kind", e.kind},
                           {"instance", e.instanceId},
                           {"object", e.objData},
                           {"line", e.line},
                           {"func", e.func},
                           {"text", e.text}});
    for (const auto& e : s.notices)
        notices.push_back({{"line", e.line}, {"func", e.func}, {"kind", e.kind}, {"text", e.text}});
    for (const auto& c : platform::TestHooks::Get().calls)
        calls.push_back({{"op", c.op}, {"args", c.args}, {"result", c.result}});
    Json out = {{"trace", trace},
                {"catch", catches},
                {"journal", journal},
                {"notices", notices},
                {"calls", calls}};
    if (!s.lineNumbers.empty())
        out["line_numbers"] = s.lineNumbers;
    return out;
}

// Outside DocumentTo every call asks the scene. During a write the first call collects AllObjects
// into m_live, so later lookups in the same document cost one set lookup.
bool ResultWriter::InScene(const CPO_ZR* obj) const {
    if (!m_writing)
        return m_scene.Contains(obj);
    if (!m_live) {
        const std::vector<CPO_ZR*> all = m_scene.AllObjects();
        m_live.emplace(all.begin(), all.end());
    }
    return m_live->count(obj) != 0;
}

void ResultWriter::DocumentTo(Sections& to, const std::vector<PlanningStep>& steps,
                              const Json& results) const {
    // Answers about the scene are kept while this document is made, and no longer.
    struct Writing {
        // Setting the flag and emptying the cache in the constructor, and again in the destructor,
        // means each document sees the scene as it stands when that document begins. The
        // destructor also runs when a section throws.
        explicit Writing(const ResultWriter& w) : writer(w) {
            writer.m_writing = true;
            writer.m_live.reset();
        }
        ~Writing() {
            writer.m_writing = false;
            writer.m_live.reset();
        }
        const ResultWriter& writer;
    } writing(*this);
    // Sections go to the sink in this order: objects, room, scene, lines, steps, results, sinks.
    // Both sinks write them in the order they receive them.
    to.Objects("objects", m_scene.PlanningObjects());
    Json room = Json::object();
    Json roofs = Json::array();
    // A roof is written with its type, its low value, four l values, four values and a min/max
    // region; room gets roofs or walls only when there are some.
    for (const auto& r : m_scene.Mc().GetRoofs())
        roofs.push_back(
            {{"type", r.type},
             {"low", r.low},
             {"l", Json::array({r.l[0], r.l[1], r.l[2], r.l[3]})},
             {"values", Json::array({r.values[0], r.values[1], r.values[2], r.values[3]})},
             {"region", {{"min", Pt(r.min)}, {"max", Pt(r.max)}}}});
    if (!roofs.empty())
        room["roofs"] = std::move(roofs);
    Json walls = Json::array();
    for (const CPO_ZR* w : m_scene.Walls())
        walls.push_back(ObjectToJson(w));
    if (!walls.empty())
        room["walls"] = std::move(walls);
    to.Value("room", room);
    Json scene = Json::object();
    // The scene's own variables come from the object behind the scene pointer, written the same
    // way as an object's.
    VariablesOf(m_scene.Mc().PointerGetScenePointer(), scene);
    to.Value("scene", scene);
    to.Objects("lines", m_scene.LineContainers());
    // The scene written holds what every step did, so each is marked done and a run of this
    // result repeats none: it reads the scene back as it stands (a removal could not be repeated,
    // its object is gone, and a recompute run again would move a scene its run left between
    // recomputes on).
    Json stepList = Json::array();
    // Each step is copied from its source with done set to true, overwriting a done already there.
    for (const auto& s : steps) {
        Json written = s.source;
        written["done"] = true;
        stepList.push_back(std::move(written));
    }
    to.Value("steps", stepList);
    to.Value("results", results);
    to.Value("sinks", SinksToJson());
}

// Builds the whole document in memory; each object list holds the full ObjectToJson trees.
Json ResultWriter::Document(const std::vector<PlanningStep>& steps, const Json& results) const {
    class Build : public Sections {
    public:
        explicit Build(const ResultWriter& writer) : m_writer(writer) {}
        void Value(const char* key, const Json& value) override { doc[key] = value; }
        void Objects(const char* key, const std::vector<CPO_ZR*>& objects) override {
            Json list = Json::array();
            for (const CPO_ZR* o : objects)
                list.push_back(m_writer.ObjectToJson(o));
            doc[key] = std::move(list);
        }
        Json doc;

    private:
        const ResultWriter& m_writer;
    } build(*this);
    DocumentTo(build, steps, results);
    return std::move(build.doc);
}

// Writes the same document as Document, but never holds more than one section value or one
// object's fields at a time.
void ResultWriter::WriteDocument(std::ostream& out, const std::vector<PlanningStep>& steps,
                                 const Json& results) const {
    // The layout of the serializer's pretty printing (two spaces a level) around the sections;
    // each section, and each object of a list, goes through the serializer itself. The text
    // gathers in a buffer that goes to the stream in large pieces: the serializer writes token
    // by token.
    class Stream : public Sections {
    public:
        // The serializer appends to m_buf through the output adapter. With the replace handler,
        // invalid UTF-8 in a string is written as a replacement character instead of throwing.
        Stream(const ResultWriter& writer, std::ostream& out)
            : m_writer(writer), m_out(out), m_json(nlohmann::detail::output_adapter<char>(m_buf),
                                                   ' ', Json::error_handler_t::replace) {}
        void Value(const char* key, const Json& value) override {
            Key(key);
            // The dump is pretty-printed without escaping to ASCII, starting at one level of
            // indent, so the value's closing bracket lines up under its key.
            m_json.dump(value, true, false, INDENT_STEP, INDENT_STEP);
            Flush(FLUSH_AT);
        }
        void Objects(const char* key, const std::vector<CPO_ZR*>& objects) override {
            Key(key);
            // An empty list is written as "[]", as the serializer writes an empty array.
            if (objects.empty()) {
                m_buf += "[]";
                return;
            }
            m_buf += "[\n";
            for (std::size_t i = 0; i < objects.size(); ++i) {
                m_buf += i == 0 ? "" : ",\n";
                // List items sit two steps in, at 4 spaces: one step for the top-level object and
                // one for the array.
                m_buf.append(2 * INDENT_STEP, ' ');
                Object(objects[i], 2 * INDENT_STEP);
            }
            m_buf += "\n";
            m_buf.append(INDENT_STEP, ' ');
            m_buf += "]";
        }
        // One object as ObjectToJson(obj) dumped at indent would be, its children written one by
        // one: a parent of a million children is never held as one value.
        void Object(const CPO_ZR* obj, unsigned int indent) {
            // When fields is empty the whole object is dumped at once and nothing is spliced.
            const Json fields = m_writer.ObjectFieldsToJson(obj);
            const auto& children = obj->GetChildren();
            m_json.dump(fields.empty() ? m_writer.ObjectToJson(obj) : fields, true, false,
                        INDENT_STEP, indent);
            if (children.empty() || fields.empty()) {
                Flush(FLUSH_AT);
                return;
            }
            // The object's closing line goes, and the children stand as its last key.
            m_buf.resize(m_buf.size() - (1 + indent + 1));
            m_buf += ",\n";
            m_buf.append(indent + INDENT_STEP, ' ');
            m_buf += "\"children\": ";
            bool first = true;
            for (const auto& c : children) {
                if (!c.obj)
                    continue;
                // The first non-null child opens the array. Null children are skipped, and if all
                // are null the result is "[]", as ObjectToJson gives.
                m_buf += first ? "[\n" : ",\n";
                first = false;
                // Children sit two steps in from their parent: with parent indent 4, the key is at
                // 6 and each child at 8.
                m_buf.append(indent + 2 * INDENT_STEP, ' ');
                Object(c.obj, indent + 2 * INDENT_STEP);
            }
            if (first) {
                m_buf += "[]";
            } else {
                m_buf += "\n";
                m_buf.append(indent + INDENT_STEP, ' ');
                m_buf += "]";
            }
            m_buf += "\n";
            m_buf.append(indent, ' ');
            m_buf += "}";
            // Every object, nested ones included, offers the buffer to the stream, so output goes
            // out in pieces of at least 1 MiB.
            Flush(FLUSH_AT);
        }
        // Must run after DocumentTo. A document with no sections is "{}"; otherwise the top-level
        // object is closed and everything left is written.
        void Finish() {
            m_buf += m_first ? "{}" : "\n}";
            Flush(0);
        }

    private:
        // The first key opens the top-level object, and each later key is preceded by a comma.
        void Key(const char* key) {
            m_buf += m_first ? "{\n" : ",\n";
            m_buf.append(INDENT_STEP, ' ');
            m_buf += '"';
            m_buf += key;
            m_buf += "\": ";
            m_first = false;
        }
        // Hands the buffer to the stream once it holds at least size bytes.
        void Flush(std::size_t size) {
            if (m_buf.size() < size)
                return;
            m_out.write(m_buf.data(), static_cast<std::streamsize>(m_buf.size()));
            m_buf.clear();
        }
        const ResultWriter& m_writer;
        std::ostream& m_out;
        std::string m_buf;
        // m_json is declared after m_buf, so m_buf already exists when the adapter binds to it in
        // the initializer list.
        nlohmann::detail::serializer<Json> m_json;
        bool m_first = true;
    } stream(*this, out);
    DocumentTo(stream, steps, results);
    stream.Finish();
}

void ResultWriter::SummaryObject(std::string& out, const CPO_ZR* obj, int depth) const {
    out.append(static_cast<size_t>(2 + 2 * depth), ' ');
    long main = 0, index = 0;
    if (obj->GetSlot(main, index))
        out += "[" + std::to_string(main) + "|" + std::to_string(index) + "] ";
    const long cls = obj->GetClassId();
    // Objects without type text are described by their platform class; the number in parentheses
    // is always the class id.
    out += obj->GetTypeText().empty() ? PlatformClassName(cls) : obj->GetTypeText();
    out += " (" + std::to_string(cls) + ")";
    const std::string name = m_scene.NameOf(obj);
    if (!name.empty())
        out += " \"" + name + "\"";
    out += "  " + Num(obj->GetDimX()) + " x " + Num(obj->GetDimY()) + " x " + Num(obj->GetDimZ()) +
           " at (" + Num(obj->GetPosX()) + ", " + Num(obj->GetPosY()) + ", " + Num(obj->GetPosZ()) +
           ")";
    // Only the rotation about z is shown, and only when it is nonzero.
    if (obj->GetRotZ() != 0.0)
        out += " rot " + Num(obj->GetRotZ());
    if (cls == CLASSID_ZR_ARTIKELPOSITION)
        out += "  article \"" + obj->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, "") + "\" x " +
               std::to_string(obj->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0));
    if (cls == CLASSID_ZR_BG_AUFRUF)
        out += "  assembly \"" + obj->GetStringLocal(VAR_ZR_BG_S, "") + "\"";
    if (cls == CLASSID_ZR_HINWEISOBJEKT)
        out += "  notice \"" + obj->GetStringLocal(VAR_ZR_HINWEIS_S, "") + "\"";
    // The ERP article number a piece gives the order (its own article, or none).
    if (obj->HasString(VAR_ZR_ERP_ARTIKELNR_S) && !m_scene.IsLineContainer(obj))
        out += "  ERP article \"" + obj->GetStringLocal(VAR_ZR_ERP_ARTIKELNR_S, "") + "\"";
    // Removed objects still appear in the tree, marked as removed.
    if (obj->IsRemoved())
        out += "  (removed)";
    out += "\n";
    if (!obj->GetRedBoxEntries().empty()) {
        out.append(static_cast<size_t>(4 + 2 * depth), ' ');
        out += "messages:";
        for (const auto& k : obj->GetRedBoxEntries())
            out += " " + k;
        out += "\n";
    }
    // Null children are skipped, as in the JSON result.
    for (const auto& c : obj->GetChildren())
        if (c.obj)
            SummaryObject(out, c.obj, depth + 1);
}

void ResultWriter::SummaryTree(std::ostream& out, const char* heading,
                               const std::vector<CPO_ZR*>& objects) const {
    // The heading goes out with the first object's text; FlushText holds the text back until 1
    // MiB, then writes the rest at the end.
    std::string text = heading;
    for (const CPO_ZR* o : objects) {
        SummaryObject(text, o, 0);
        FlushText(out, text, FLUSH_AT);
    }
    FlushText(out, text, 0);
}

void ResultWriter::Summary(std::ostream& out, const Json& results) const {
    SummaryTree(out, "objects:\n", m_scene.PlanningObjects());
    if (const std::vector<CPO_ZR*> walls = m_scene.Walls(); !walls.empty())
        SummaryTree(out, "walls:\n", walls);
    if (const std::vector<CPO_ZR*> containers = m_scene.LineContainers(); !containers.empty())
        SummaryTree(out, "generated lines:\n", containers);
    // AllObjects is fetched once and used for both the article list and the message keys.
    const std::vector<CPO_ZR*> all = m_scene.AllObjects();
    std::string text = "article positions:\n";
    long articles = 0;
    // Only article positions that are not removed are counted and listed; removed ones count
    // toward neither the list nor "none".
    for (const CPO_ZR* o : all)
        if (o->GetClassId() == CLASSID_ZR_ARTIKELPOSITION && !o->IsRemoved()) {
            ++articles;
            // An article with no parent object is listed without an owner.
            const CPO_ZR* owner = o->GetParentLO();
            text += "  " + std::to_string(o->GetLongLocalTemp(TMP_ZR_POS_MENGE_L, 0)) + " x \"" +
                    o->GetStringLocalTemp(TMP_ZR_POS_TEXT_S, "") + "\"";
            if (owner)
                text += "  (" +
                        (owner->GetTypeText().empty() ? PlatformClassName(owner->GetClassId())
                                                      : owner->GetTypeText()) +
                        " " + m_scene.Ref(owner) + ")";
            text += "\n";
            FlushText(out, text, FLUSH_AT);
        }
    if (articles == 0)
        text += "  none\n";
    text += "message keys:\n";
    long messages = 0;
    for (const CPO_ZR* o : all)
        for (const auto& k : o->GetRedBoxEntries()) {
            ++messages;
            text += "  " + k + "  (" + o->I(false) + ")\n";
            FlushText(out, text, FLUSH_AT);
        }
    if (messages == 0)
        text += "  none\n";
    // The text built so far is written before the notices, which go to the stream directly, so the
    // order of the sections holds.
    FlushText(out, text, 0);
    const platform::Sinks& sinks = platform::GetSinks();
    out << "notices: " << sinks.notices.size() << "\n";
    for (const auto& n : sinks.notices)
        out << "  " << n.kind << " " << n.func << ": " << n.text << "\n";
    out << "trace lines: " << sinks.trace.size() << ", caught exceptions: " << sinks.catches.size()
        << ", journal lines: " << sinks.journal.size() << "\n";
    out << "steps:\n";
    // One line per step result, in the order of the results, starting with its step number (0 when
    // it has none).
    for (const auto& r : results) {
        out << "  " << r.value("step", 0L) << ": ";
        // A done step lists each of its other keys and values, with strings unquoted. For example,
        // {"step": 2, "done": true, "remove": "a"} prints "  2: remove a: carried out before, not
        // run again".
        if (r.value("done", false)) {
            for (const auto& [kind, value] : r.items())
                if (kind != "step" && kind != "done")
                    out << kind << " "
                        << (value.is_string() ? value.get<std::string>() : value.dump());
            out << ": carried out before, not run again\n";
            continue;
        }
        // The kinds are tested in this order. A result with none of them prints only its number
        // and any failure.
        if (r.contains("recompute"))
            out << "recompute " << r["recompute"].dump();
        else if (r.contains("drop"))
            out << "drop " << r["drop"].get<std::string>()
                << (r.value("placed", false) ? ", placed" : ", not placed")
                << (r.contains("hit") && r["hit"].is_string()
                        ? ", hit " + r["hit"].get<std::string>()
                        : std::string())
                << ", side " << r.value("side", 0L);
        else if (r.contains("print"))
            out << "print " << r["print"].dump() << ", " << r["views"].size() << " object views";
        else if (r.contains("menu"))
            out << "menu " << r["menu"].get<std::string>() << " id " << r.value("id", 0L)
                << (r.value("result", false) ? ": handled" : ": not handled");
        else if (r.contains("remove"))
            out << "remove " << r["remove"].get<std::string>();
        // The failure follows whatever the kind printed, with its error text, or nothing when the
        // error is missing.
        if (r.value("failed", false))
            out << "  FAILED: " << r.value("error", std::string());
        out << "\n";
        // What a menu showed: the dialogs with their pages, the scene object's answer and the
        // global tables handed to the dialog, row by row.
        if (r.contains("menu")) {
            // A missing dialogs, scene or global_tables key is taken as empty, so a menu result
            // without them prints no detail lines.
            const Json dialogs = r.value("dialogs", Json::array());
            for (const auto& d : dialogs)
                out << "     dialog mode " << d.value("mode", 0L) << " page "
                    << d.value("page", std::string()) << "\n";
            const Json scene = r.value("scene", Json::object());
            for (const auto& [type, vars] : scene.items())
                for (const auto& [index, value] : vars.items())
                    out << "     scene " << type << " " << index << " = " << value.dump() << "\n";
            // Each global table prints its row count, then its rows, one line each, with cells
            // separated by spaces.
            const Json tables = r.value("global_tables", Json::object());
            for (const auto& [id, rows] : tables.items()) {
                out << "     global table " << id << ": " << rows.size() << " rows\n";
                for (const auto& row : rows) {
                    out << "      ";
                    for (const auto& cell : row) {
                        // Cells are read as strings; an empty cell shows as "-" so the columns of
                        // a row stay countable.
                        const std::string text = cell.get<std::string>();
                        out << " " << (text.empty() ? "-" : text);
                    }
                    out << "\n";
                }
            }
        }
        // The texts a print drew, one line each, so they can be read without the JSON result.
        if (r.contains("print") && r.contains("views"))
            for (const auto& v : r["views"])
                if (v.contains("graphic") && v["graphic"].contains("texts"))
                    for (const auto& t : v["graphic"]["texts"])
                        out << "     view " << v.value("view", 0L) << " " << v["object"].dump()
                            << ": text " << t.value("text", std::string()) << "\n";
    }
}

} // namespace host
