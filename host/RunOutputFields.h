// The keys under which a result gives what a recompute drew on an object (its run outputs): the
// result writer writes them and the planning reader reads them back, both by these names, so a
// result reads back as it was written. Each record's list holds every key the writer may give it.
#pragma once

#include <vector>

namespace host::output_fields {

// An object's fields.
inline constexpr const char* MESSAGE_KEYS = "redbox";
inline constexpr const char* GEN_LINES = "genlines";
inline constexpr const char* GRAPHIC = "graphic";
inline constexpr const char* ERP_TEXTS = "erp_texts";
inline constexpr const char* OUTLINE = "outline";
inline constexpr const char* CONTACT_BOXES = "contact_boxes";
inline constexpr const char* PICK_BOXES = "pick_boxes";
inline const std::vector<const char*> OBJECT_FIELDS = {
    MESSAGE_KEYS, GEN_LINES, GRAPHIC, ERP_TEXTS, OUTLINE, CONTACT_BOXES, PICK_BOXES};

// Keys several records give with one meaning.
inline constexpr const char* TEXT = "text";
inline constexpr const char* POINTS = "points";
inline constexpr const char* MATRIX = "matrix";
inline constexpr const char* DGUID = "dguid";
inline constexpr const char* BOX = "box";

// A generated line: its three points in the owner's coordinates, kind, class, key (the polygon
// id), GUID name, manufacturer and profile.
inline constexpr const char* LINE_A = "a";
inline constexpr const char* LINE_B = "b";
inline constexpr const char* LINE_C = "c";
inline constexpr const char* LINE_KIND = "kind";
inline constexpr const char* LINE_CLASS = "class";
inline constexpr const char* LINE_KEY = "poly";
inline constexpr const char* LINE_GUID_NAME = "guid_name";
inline constexpr const char* LINE_MANUFACTURER = "manufacturer";
inline constexpr const char* LINE_DEPTH = "depth";
inline constexpr const char* LINE_HEIGHT = "height";
inline const std::vector<const char*> GEN_LINE_KEYS = {
    LINE_A,     LINE_B,     LINE_C,         LINE_KIND,
    LINE_CLASS, LINE_KEY,   LINE_GUID_NAME, LINE_MANUFACTURER,
    LINE_DEPTH, LINE_HEIGHT};

// The print graphic's lists.
inline constexpr const char* GRAPHIC_TEXTS = "texts";
inline constexpr const char* GRAPHIC_INFO_POINTS = "info_points";
inline constexpr const char* GRAPHIC_DIMENSIONS = "dimensions";
inline constexpr const char* GRAPHIC_GEOMETRY = "geometry";
inline const std::vector<const char*> GRAPHIC_KEYS = {GRAPHIC_TEXTS, GRAPHIC_INFO_POINTS,
                                                      GRAPHIC_DIMENSIONS, GRAPHIC_GEOMETRY};

// A drawn text: its text, three points, a and b as drawn, alignment, height, and, when drawn
// under one, its matrix; its drawing GUID when it has one.
inline constexpr const char* TEXT_A = "a";
inline constexpr const char* TEXT_B = "b";
inline constexpr const char* TEXT_ALIGN = "align";
inline constexpr const char* TEXT_HEIGHT = "height";
inline const std::vector<const char*> TEXT_KEYS = {TEXT,       POINTS,      TEXT_A, TEXT_B,
                                                   TEXT_ALIGN, TEXT_HEIGHT, MATRIX, DGUID};

// An info point: its type, text, polygon and matrix.
inline constexpr const char* INFO_TYPE = "type";
inline constexpr const char* INFO_POLY = "poly";
inline const std::vector<const char*> INFO_POINT_KEYS = {INFO_TYPE, TEXT, INFO_POLY, MATRIX};

// A linear dimension: its text, six points, direction, a, style, five values, matrix and
// drawing GUID.
inline constexpr const char* DIM_DIR = "dir";
inline constexpr const char* DIM_A = "a";
inline constexpr const char* DIM_STYLE = "style";
inline constexpr const char* DIM_VALUES = "values";
inline const std::vector<const char*> DIMENSION_KEYS = {TEXT,      POINTS,     DIM_DIR, DIM_A,
                                                        DIM_STYLE, DIM_VALUES, MATRIX,  DGUID};

// A geometry box with its matrix.
inline const std::vector<const char*> GEOMETRY_KEYS = {BOX, MATRIX};

// A contact box: its key, box and flag.
inline constexpr const char* CONTACT_KEY = "key";
inline constexpr const char* CONTACT_FLAG = "flag";
inline const std::vector<const char*> CONTACT_BOX_KEYS = {CONTACT_KEY, BOX, CONTACT_FLAG};

// A pick box: its variable, and its box or, for one that picks the whole object, "whole".
inline constexpr const char* PICK_VAR = "var";
inline constexpr const char* PICK_WHOLE = "whole";
inline const std::vector<const char*> PICK_BOX_KEYS = {PICK_VAR, PICK_WHOLE, BOX};

} // namespace host::output_fields
