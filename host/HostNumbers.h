// Numbers of the host program: the plug-in's number block, pass defaults, the grouping rules of
// generated lines, the host's own child slot for merged lines, and what the steps report.
#pragma once

#include "BrakvelHostIds.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace host {

// Class ids in this block belong to the plug-in; an id there that its factory does not know is a
// planning error (any other id stands for a generic platform object).
constexpr long LIBRARY_CLASSID_FIRST = CLASSID_BRAKVEL_FIRST;
constexpr long LIBRARY_CLASSID_LAST = CLASSID_BRAKVEL_LAST;

// Passes of a {"recompute": n} step without n, and of a planning without steps: steps gated on a
// run counter above 2 take place in the third pass.
constexpr long DEFAULT_PASSES = 3;

// A recompute nested deeper than this is refused (a trace line), so a runaway tree cannot
// exhaust the stack.
constexpr int MAX_RECOMPUTE_DEPTH = 256;

// Generated lines: equal height and collinear front edges within this tolerance (mm); a line may
// start at most this far after the end of the one before it.
constexpr double GENLINE_TOLERANCE = 0.5;
constexpr double GENLINE_MAX_GAP = 20.0;
// Slot of the merged cornice object under its line container.
constexpr long GENLINE_SLOT_MAIN = -6145;
constexpr long GENLINE_SLOT_INDEX = 0;
// Owner tables written on the objects built from merged lines.
constexpr const char* GENLINE_OWNER_TABLE = ZR_GENLINEOWNER;
constexpr const char* GENLINE_PART_OWNER_TABLE = ZR_GENLINE_PART_OWNER;

// Drops: the default placement mode, and how far (x and y, mm) a drop point may lie outside an
// object's box and still hit it.
constexpr long DROP_DEFAULT_MODE = 1;
constexpr double DROP_HIT_MARGIN = 20.0;

// Print: the status asked of every object built from generated lines before printing.
constexpr long PRINT_STATUS_QUERY = -100000;

// Menu: the scene object's variable the special-width dialog reports through.
constexpr long MENU_SCENE_RESULT_VAR = VAR_BRAKVEL_SONDERBREITE_PO_GUID_S;

// Exit codes of the program.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_STEP_FAILED = 1;
constexpr int EXIT_BAD_INPUT = 2;
// The environment failed the run: the result could not be written (a full disk, an I/O error).
constexpr int EXIT_ENVIRONMENT = 3;

} // namespace host
