// What a run drew on an object, read back from a result: the inverse of what the result writer
// writes of it, so that a scene read from a result and written again gives the same fields.
#include "HostLimits.h"
#include "PlanningPlace.h"
#include "PlanningReader.h"
#include "RunOutputFields.h"

#include "ZrSceneLib/CPO_ZR.h"

#include <algorithm>
#include <unordered_set>

namespace host {

namespace f = output_fields;

// Reads back, from an object's entry in a result, what a run drew on it: message keys, generated
// lines, a print graphic of texts, info points, dimensions and geometry boxes, ERP texts, an
// outline, and contact and pick boxes. ApplyRunOutputs walks the optional sections and hands
// lines, graphic and boxes to their own readers. Those readers go through EachRecord, which checks
// a whole list before reading any entry, and OutputList, which bounds a list at
// MAX_OUTPUT_ENTRIES. Each value goes through the typed reads with a place built by JoinPlace and
// Item, so a bad value fails naming its path, and a missing key keeps what a freshly made line,
// drawing entry or box holds.
const InputJson& PlanningReader::OutputList(const InputJson& j, const std::string& place,
                                            const char* what) const {
    // A value that is not a list fails here, so the size check below only ever sees arrays; the
    // list comes back unchanged so callers can bind it in one step.
    if (!j.is_array())
        Fail(place, std::string("expected a list of ") + what);
    // A list of exactly MAX_OUTPUT_ENTRIES entries passes; one more fails before any entry is
    // read.
    if (static_cast<long>(j.size()) > MAX_OUTPUT_ENTRIES)
        Fail(place, "more than " + std::to_string(MAX_OUTPUT_ENTRIES) + " " + what);
    return j;
}

void PlanningReader::EachRecord(
    const InputJson& list, const std::string& place, const char* what,
    const std::vector<const char*>& keys,
    const std::function<void(const InputJson&, const std::string&)>& read) const {
    // Two passes: form and keys of every entry are checked first, so an unknown key in entry 3
    // fails before entries 0 to 2 have touched the object. A wrong value type inside an entry is
    // only found by read, after the earlier entries were applied.
    OutputList(list, place, what);
    for (size_t i = 0; i < list.size(); ++i) {
        ObjectOnly(list[i], Item(place, i));
        KnownKeys(list[i], Item(place, i), keys);
    }
    for (size_t i = 0; i < list.size(); ++i)
        read(list[i], Item(place, i));
}

// Output texts get their own byte limit, MAX_OUTPUT_TEXT_BYTES, instead of the MAX_TEXT_BYTES that
// Text uses by default.
std::string PlanningReader::OutputText(const InputJson& j, const std::string& place) const {
    return Text(j, place, MAX_OUTPUT_TEXT_BYTES);
}

void PlanningReader::Matrix(const InputJson& j, const std::string& place, double out[4][4]) const {
    // Only the row count is checked here; each row goes to Numbers with n = 4 and the row's place,
    // such as "...matrix[2]".
    if (!j.is_array() || j.size() != 4)
        Fail(place, "expected 4 rows of 4 numbers");
    for (size_t r = 0; r < 4; ++r)
        Numbers(j[r], Item(place, r), out[r], 4);
}

// Every section is optional and each fills its own accessor; when several are bad, the error
// reported is that of the first in this order.
void PlanningReader::ApplyRunOutputs(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    auto at = [&](const char* field) { return JoinPlace(place, field); };
    // Filled through the accessors a recompute writes through, so the object counts them as held
    // and its next recompute empties them before it draws anew.
    if (j.contains(f::MESSAGE_KEYS)) {
        // Keys are appended to what the object already holds, in list order, each after its length
        // check.
        const InputJson& keys = OutputList(j[f::MESSAGE_KEYS], at(f::MESSAGE_KEYS), "message keys");
        for (size_t i = 0; i < keys.size(); ++i)
            obj->RedBoxAddEntry(OutputText(keys[i], Item(at(f::MESSAGE_KEYS), i)));
    }
    if (j.contains(f::GEN_LINES))
        ApplyGenLines(obj, j[f::GEN_LINES], at(f::GEN_LINES));
    if (j.contains(f::GRAPHIC))
        ApplyGraphic(obj, j[f::GRAPHIC], at(f::GRAPHIC));
    if (j.contains(f::ERP_TEXTS)) {
        const InputJson& texts = OutputList(j[f::ERP_TEXTS], at(f::ERP_TEXTS), "ERP texts");
        for (size_t i = 0; i < texts.size(); ++i)
            obj->GetErpTexts().push_back(OutputText(texts[i], Item(at(f::ERP_TEXTS), i)));
    }
    if (j.contains(f::OUTLINE)) {
        const InputJson& points = OutputList(j[f::OUTLINE], at(f::OUTLINE), "outline points");
        // Vertices are added to the outline the object already holds, in list order; an empty list
        // adds none.
        CPolyline& outline = obj->GetOutlinePolyline();
        for (size_t i = 0; i < points.size(); ++i) {
            double p[3];
            Point(points[i], Item(at(f::OUTLINE), i), p);
            outline.AddVertex(p);
        }
    }
    // Boxes are read whether or not any section above is given; ApplyBoxes looks for its own keys
    // in j.
    ApplyBoxes(obj, j, place);
}

void PlanningReader::ApplyGenLines(CPO_ZR* obj, const InputJson& lines, const std::string& place) {
    EachRecord(lines, place, "generated lines", f::GEN_LINE_KEYS,
               [&](const InputJson& l, const std::string& here) {
                   auto at = [&](const char* key) { return JoinPlace(here, key); };
                   // A key the result does not give stays as a line made without it has it.
                   CGenLine line;
                   line.m_pOwner = obj; // the library's lines name the object that holds them
                   // The three keys map to the line's A, B and C arrays so one loop fills them; a
                   // point whose key is missing stays as the line was made.
                   double* points[] = {line.A, line.B, line.C};
                   const char* pointKeys[] = {f::LINE_A, f::LINE_B, f::LINE_C};
                   for (int k = 0; k < 3; ++k)
                       if (l.contains(pointKeys[k]))
                           Point(l[pointKeys[k]], at(pointKeys[k]), points[k]);
                   if (l.contains(f::LINE_KIND))
                       line.m_lKind = Integer(l[f::LINE_KIND], at(f::LINE_KIND));
                   if (l.contains(f::LINE_CLASS))
                       line.m_lClassId = Integer(l[f::LINE_CLASS], at(f::LINE_CLASS));
                   if (l.contains(f::LINE_KEY))
                       line.SetPolyIdGuid(OutputText(l[f::LINE_KEY], at(f::LINE_KEY)));
                   if (l.contains(f::LINE_GUID_NAME))
                       line.SetGuidName(OutputText(l[f::LINE_GUID_NAME], at(f::LINE_GUID_NAME)));
                   if (l.contains(f::LINE_MANUFACTURER))
                       line.SetManufacturer(
                           OutputText(l[f::LINE_MANUFACTURER], at(f::LINE_MANUFACTURER)));
                   if (l.contains(f::LINE_DEPTH))
                       line.m_dProfileDepth = Number(l[f::LINE_DEPTH], at(f::LINE_DEPTH));
                   if (l.contains(f::LINE_HEIGHT))
                       line.m_dProfileHeight = Number(l[f::LINE_HEIGHT], at(f::LINE_HEIGHT));
                   // The line is added only after all its keys were read, so an entry with a bad
                   // value adds no line.
                   obj->GetGenLines().Add(line);
               });
}

void PlanningReader::ApplyGraphic(CPO_ZR* obj, const InputJson& g, const std::string& place) {
    // The graphic must be an object with only GRAPHIC_KEYS; each of its four lists may be left
    // out.
    ObjectOnly(g, place);
    KnownKeys(g, place, f::GRAPHIC_KEYS);
    CGraphicObject& graphic = obj->GetGraphicObject();
    // The values of an entry, each as a drawing made without it has it where the entry gives
    // none: points at the origin, the identity matrix, 0 and "".
    auto points = [&](const InputJson& e, const std::string& here, size_t n, double out[][3]) {
        for (size_t k = 0; k < n; ++k)
            std::fill(out[k], out[k] + 3, 0.0);
        if (!e.contains(f::POINTS))
            return;
        const InputJson& pts = e[f::POINTS];
        const std::string pp = JoinPlace(here, f::POINTS);
        // The list must hold exactly n points: 3 for a text, 6 for a dimension. An entry without
        // the list keeps all n at the origin.
        if (!pts.is_array() || pts.size() != n)
            Fail(pp, "expected " + std::to_string(n) + " points");
        for (size_t k = 0; k < n; ++k)
            Point(pts[k], Item(pp, k), out[k]);
    };
    auto matrix = [&](const InputJson& e, const std::string& here, double out[4][4]) {
        // The identity is set first, so an entry without a matrix still hands a defined matrix to
        // the library.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                out[r][c] = r == c ? 1.0 : 0.0;
        if (e.contains(f::MATRIX))
            Matrix(e[f::MATRIX], JoinPlace(here, f::MATRIX), out);
    };
    auto integer = [&](const InputJson& e, const std::string& here, const char* key) {
        return e.contains(key) ? Integer(e[key], JoinPlace(here, key)) : 0L;
    };
    auto text = [&](const InputJson& e, const std::string& here) {
        return e.contains(f::TEXT) ? OutputText(e[f::TEXT], JoinPlace(here, f::TEXT))
                                   : std::string();
    };
    // The lambda returns by value: a given list is copied, a missing one becomes an empty array,
    // for which EachRecord checks and adds nothing.
    auto list = [&](const char* key) { return g.contains(key) ? g[key] : InputJson::array(); };

    EachRecord(list(f::GRAPHIC_TEXTS), JoinPlace(place, f::GRAPHIC_TEXTS), "texts", f::TEXT_KEYS,
               [&](const InputJson& e, const std::string& here) {
                   double p[3][3], m[4][4];
                   points(e, here, 3, p);
                   matrix(e, here, m);
                   const std::string s = text(e, here);
                   const long a = integer(e, here, f::TEXT_A), b = integer(e, here, f::TEXT_B);
                   // A text drawn under a matrix keeps it; one drawn without has none.
                   if (e.contains(f::MATRIX))
                       graphic.AddText(m, p[0], p[1], p[2], s, a, b);
                   else
                       graphic.AddText(p[0], p[1], p[2], s, a, b);
                   // The text just added is taken as the last of Texts(), so alignment, height and
                   // DGUID are set after it is made.
                   CGraphicText* t = graphic.Texts().back();
                   // Alignment and DGUID become 0 when not given, while height keeps what AddText
                   // gave it unless the entry sets one.
                   t->m_lAlign = integer(e, here, f::TEXT_ALIGN);
                   if (e.contains(f::TEXT_HEIGHT))
                       t->m_dHeight = Number(e[f::TEXT_HEIGHT], JoinPlace(here, f::TEXT_HEIGHT));
                   t->Set_DGUID(integer(e, here, f::DGUID));
               });
    EachRecord(list(f::GRAPHIC_INFO_POINTS), JoinPlace(place, f::GRAPHIC_INFO_POINTS),
               "info points", f::INFO_POINT_KEYS, [&](const InputJson& e, const std::string& here) {
                   CPolyline poly;
                   // An info point without a polyline is added with an empty one.
                   if (e.contains(f::INFO_POLY)) {
                       const std::string pp = JoinPlace(here, f::INFO_POLY);
                       const InputJson& pts = OutputList(e[f::INFO_POLY], pp, "points");
                       for (size_t k = 0; k < pts.size(); ++k) {
                           double p[3];
                           Point(pts[k], Item(pp, k), p);
                           poly.AddVertex(p);
                       }
                   }
                   double m[4][4];
                   matrix(e, here, m);
                   graphic.AddInfoPoint(m, integer(e, here, f::INFO_TYPE), text(e, here), poly);
               });
    EachRecord(list(f::GRAPHIC_DIMENSIONS), JoinPlace(place, f::GRAPHIC_DIMENSIONS), "dimensions",
               f::DIMENSION_KEYS, [&](const InputJson& e, const std::string& here) {
                   // Direction and values start at zero so an entry without them gives a dimension
                   // with zero direction and values.
                   double p[6][3], dir[3] = {0, 0, 0}, m[4][4], values[5] = {0, 0, 0, 0, 0};
                   points(e, here, 6, p);
                   if (e.contains(f::DIM_DIR))
                       Point(e[f::DIM_DIR], JoinPlace(here, f::DIM_DIR), dir);
                   if (e.contains(f::DIM_VALUES))
                       Numbers(e[f::DIM_VALUES], JoinPlace(here, f::DIM_VALUES), values, 5);
                   matrix(e, here, m);
                   CGraphicDimension* d = graphic.AddDimLinear(
                       m, p[0], p[1], p[2], p[3], p[4], p[5], dir, text(e, here),
                       integer(e, here, f::DIM_A), integer(e, here, f::DIM_STYLE));
                   // AddDimLinear takes none of the five values, so they are written to the
                   // returned dimension afterwards; a missing list writes five zeros.
                   double* const fields[] = {&d->m_d1, &d->m_d2, &d->m_d3, &d->m_d4, &d->m_d5};
                   for (int k = 0; k < 5; ++k)
                       *fields[k] = values[k];
                   d->Set_DGUID(integer(e, here, f::DGUID));
               });
    EachRecord(list(f::GRAPHIC_GEOMETRY), JoinPlace(place, f::GRAPHIC_GEOMETRY), "geometry boxes",
               f::GEOMETRY_KEYS, [&](const InputJson& e, const std::string& here) {
                   // The box stays as the geometry was made when not given; the matrix is always
                   // set, the identity by default.
                   CGraphicGeometry x;
                   if (e.contains(f::BOX))
                       Numbers(e[f::BOX], JoinPlace(here, f::BOX), x.box, 6);
                   matrix(e, here, x.m);
                   graphic.AddGeometry(x);
               });
}

void PlanningReader::ApplyBoxes(CPO_ZR* obj, const InputJson& j, const std::string& place) {
    if (j.contains(f::CONTACT_BOXES)) {
        // An object holds one box per key: a key given twice would lose the first box.
        std::unordered_set<long> keys;
        EachRecord(j[f::CONTACT_BOXES], JoinPlace(place, f::CONTACT_BOXES), "contact boxes",
                   f::CONTACT_BOX_KEYS, [&](const InputJson& e, const std::string& here) {
                       platform::ContactBox b;
                       if (e.contains(f::CONTACT_KEY))
                           b.key = Integer(e[f::CONTACT_KEY], JoinPlace(here, f::CONTACT_KEY));
                       // The check runs on the key after its default, so two entries that both
                       // leave the key out collide too: the second fails.
                       if (!keys.insert(b.key).second)
                           Fail(JoinPlace(here, f::CONTACT_KEY), "the contact box of key " +
                                                                     std::to_string(b.key) +
                                                                     " is given twice");
                       if (e.contains(f::BOX))
                           Numbers(e[f::BOX], JoinPlace(here, f::BOX), b.box, 6);
                       if (e.contains(f::CONTACT_FLAG))
                           b.flag = Flag(e[f::CONTACT_FLAG], JoinPlace(here, f::CONTACT_FLAG));
                       // Each box is set as soon as it is read, so a duplicate key found later
                       // fails after the earlier boxes were set.
                       obj->SetContactBox(b.key, b.box, b.flag);
                   });
    }
    if (j.contains(f::PICK_BOXES))
        EachRecord(j[f::PICK_BOXES], JoinPlace(place, f::PICK_BOXES), "pick boxes",
                   f::PICK_BOX_KEYS, [&](const InputJson& e, const std::string& here) {
                       platform::PickBox b;
                       if (e.contains(f::PICK_VAR))
                           b.var = Integer(e[f::PICK_VAR], JoinPlace(here, f::PICK_VAR));
                       if (e.contains(f::PICK_WHOLE))
                           b.whole = Flag(e[f::PICK_WHOLE], JoinPlace(here, f::PICK_WHOLE));
                       // Whole is read before the box, so an entry giving whole true and a box
                       // fails; a whole-object pick box keeps its box as constructed.
                       if (b.whole && e.contains(f::BOX))
                           Fail(JoinPlace(here, f::BOX),
                                "a pick box of the whole object has no box");
                       if (e.contains(f::BOX))
                           Numbers(e[f::BOX], JoinPlace(here, f::BOX), b.box, 6);
                       // Pick boxes are appended in list order to those the object already holds.
                       obj->GetPickBoxes().push_back(b);
                   });
}

} // namespace host
