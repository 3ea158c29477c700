// Text keys shared by every map that holds them: each distinct name is kept once, so a map holds
// a pointer per key instead of its own copy of the text, and the text a lookup compares lies in
// memory every object shares (warm) instead of in a heap block of each object (cold). A name goes
// when its last holder lets it go.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

struct SharedName {
    std::string text;
    mutable std::size_t holders = 0;
};

class SharedNames {
public:
    // The shared name with this text, held once more.
    static const SharedName* Hold(std::string_view text);
    // One holder fewer; the name goes with its last holder.
    static void Release(const SharedName* name);
    // Another holder of a name already held.
    static void HoldAgain(const SharedName* name);
    // (tests) The number of distinct names held.
    static std::size_t Count();
};

} // namespace platform
