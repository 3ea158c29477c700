// Places in a planning as its errors name them: "objects[2].children[0].dim".
#pragma once

#include <cstddef>
#include <string>

namespace host {

// The field of the value at place ("" for the document itself).
inline std::string JoinPlace(const std::string& place, const std::string& field) {
    return place.empty() ? field : place + "." + field;
}

// Entry i of the list at place.
inline std::string Item(const std::string& place, std::size_t i) {
    return place + "[" + std::to_string(i) + "]";
}

} // namespace host
