// The limits the host puts on its input (planning, catalogue, steps) and on the work one input
// may cause. Each is far above what a real planning or catalogue holds; beyond it the input is
// refused with one error line (exit code 2) instead of running out of stack, memory or time.
#pragma once

#include "HostNumbers.h"

namespace host {

// A planning or catalogue file larger than this is refused before it is read (a real catalogue
// of the range is a few megabytes; a planning of thousands of objects a few more).
constexpr long long MAX_INPUT_FILE_BYTES = 256LL * 1024 * 1024;

// Children nest at most as deep as the run loop recomputes them: a deeper planning could never
// be recomputed completely, and its reader and writer would recurse without bound.
constexpr int MAX_NESTING_DEPTH = MAX_RECOMPUTE_DEPTH;

// Passes of one recompute step. A planning that asks for more asks for a hang.
constexpr long MAX_PASSES_PER_STEP = 1000;

// One text value (a variable, a feature, a table cell) of a planning, in bytes.
constexpr long MAX_TEXT_BYTES = 1024L * 1024;

// What a run drew on an object, as a result gives it back (message keys, generated lines, ERP
// texts, outline points, contact and pick boxes, and each list of the print graphic: texts, info
// points and the points of each, dimensions, geometry): entries of one list. A recompute of the
// library writes a handful to each, and the object's next recompute empties or replaces them.
constexpr long MAX_OUTPUT_ENTRIES = 100000;
// One text of those (a message key, a generated line's key, GUID name or manufacturer, a drawn
// or ERP text), in bytes: the library makes it of a few texts of the planning or the catalogue,
// each at most MAX_TEXT_BYTES, and words of its own.
constexpr long MAX_OUTPUT_TEXT_BYTES = 4 * MAX_TEXT_BYTES;

// Row and column indices of a catalogue or planning table. Tables are stored densely, so an
// index is a size: a table of the catalogue has at most a few hundred rows.
constexpr long MAX_TABLE_ROW = 100000;
constexpr long MAX_TABLE_COLUMN = 1000;
// Cells of one dense table (rows times columns), so the two index limits together do not make
// a table of a hundred million cells from two rows.
constexpr long MAX_TABLE_CELLS = 1000000;

// Memory the catalogue's SQL may take while it loads (the in-memory database and its work). The
// largest real catalogue takes a few megabytes; one value (a text or blob) is bounded by
// MAX_TEXT_BYTES.
constexpr long long MAX_CATALOG_SQL_BYTES = 512LL * 1024 * 1024;

// Steps of a planning, passes of all its recompute steps together, and views of one print step:
// each step, pass and view is work and output.
constexpr long MAX_STEPS = 10000;
constexpr long MAX_TOTAL_PASSES = 10000;
constexpr long MAX_PRINT_VIEWS = 100;

// Objects of one assembly call's tree (the call's items and everything the calls among them
// expand into, however deep) and how deep sub-assemblies may call each other: against an
// assembly that fans out without end or calls itself through others (a cycle runs into the
// depth). Each call counts on its own; the scene's size is bounded by the limits below.
constexpr long MAX_ASSEMBLY_OBJECTS = 100000;
constexpr int MAX_ASSEMBLY_DEPTH = 32;

// Objects in the scene, checked while the planning is read, before any pass. A placed object
// grows with its parts: a hinged-door wardrobe with its carcass, light and its share of the
// cornice takes about 20 KB (50,000 wardrobes in rows of 10 peak at 0.98 GB after three passes,
// 20,000 at 0.42 GB), so the objects at the planning's top level (walls included) are bounded
// to keep a scene near 2 GB. A saved result also gives the parts as children, 8.4 objects for
// each wardrobe (a generic object read from a planning takes about 1.3 KB): every object the
// planning gives, children included, is bounded so that such a result of a full scene fits,
// while a planning of bare children cannot take more than about 1.3 GB.
constexpr long MAX_SCENE_OBJECTS = 100000;
constexpr long MAX_SCENE_OBJECTS_WITH_CHILDREN = 1000000;

// GUIDs of the objects the host makes count up in the form {00000000-0000-0000-0000-<12 hex
// digits>}, passing over every GUID of that form the planning holds; a run that would need one
// past the last stops (exit 2) rather than give an object a GUID another holds or held. Its
// errors say so.
constexpr const char* GUIDS_SPENT =
    "the host gives each the lowest number of that form no object holds or held and has none "
    "past {00000000-0000-0000-0000-FFFFFFFFFFFF}";

// The scene's objects hold the bound above for every object that exists, not only those the
// planning gives: the items of assembly calls, the children recomputes make and the generated
// lines' objects count as they are made, and a run that would pass MAX_SCENE_OBJECTS_WITH_CHILDREN
// stops (bad input, naming the object that made the scene pass it) before memory runs out.

// Work budgets of a whole run, against limits that multiply: each count above is bounded, but a
// thousand objects recomputed in ten thousand passes, or ten thousand print steps of a hundred
// views, would run for many minutes or fill memory. A planning whose steps need more is refused
// when it is read, counted from the objects it gives; a run that passes a budget all the same
// (objects made by recomputes count too) stops with the budget named.
//
// Object recomputes, summed over every pass, drop and generated-line step, children included. A
// real planning of a few dozen cabinets takes some thousands; the largest scene the limits allow
// (100,000 top-level objects, each recomputed with about eight parts) takes 2.7 million in its
// three default passes. A recompute costs some microseconds, so the budget is seconds of work.
// Read from the planning: its top-level objects times the passes of all its steps.
constexpr long long MAX_RECOMPUTES = 5LL * 1000 * 1000;
// Object views of all print steps together. Each view of each object is an entry of the result
// held until the run ends, a few hundred bytes to a few kilobytes with its drawing, so the budget
// keeps the print results under about a gigabyte. A print of a real planning (some dozen cabinets
// of about ten objects each, in a few views) has some thousands.
// Read from the planning: its objects, children included, times the views of each print step.
constexpr long long MAX_PRINTED_VIEWS = 200LL * 1000;

// SQLite virtual-machine steps one statement of a catalogue may take: loading the largest legal
// catalogue text takes a small fraction of it; a query that never ends is stopped.
constexpr long long MAX_SQL_STEPS_PER_STATEMENT = 200LL * 1000 * 1000;

} // namespace host
