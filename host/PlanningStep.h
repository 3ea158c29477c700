// One step of a planning, as read and checked: recompute n passes, drop an object, print views,
// call a menu entry, or take an object away. Objects are named by the planning's name or GUID.
// A step marked done was carried out by the run that wrote the planning (a result): it is
// not carried out again, and the objects it names need not exist any more.
#pragma once

#include "HostNumbers.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace host {

using Json = nlohmann::ordered_json;

struct PlanningStep {
    enum class Kind { Recompute, Drop, Print, Menu, Remove };
    Kind kind = Kind::Recompute;
    Json source; // the step as written, echoed in the output
    bool done = false;

    long passes = DEFAULT_PASSES; // recompute

    std::string object; // drop, menu and remove: the object's name or GUID

    double at[3] = {0, 0, 0}; // drop
    double rotz = 0.0;
    long mode = DROP_DEFAULT_MODE;
    std::string hit; // empty: found by the host
    bool hasSide = false;
    long side = 0;
    bool hasPick = false;
    double pick[3] = {0, 0, 0};

    std::vector<long> views; // print

    long menuId = 0; // menu
};

} // namespace host
