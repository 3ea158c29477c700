// Where the characters of a text lie when the text object does not hold them itself: a long
// std::string's heap block, a long HeldText's shared copy. Code that names memory to prefetch
// lists that block beside the object.
#pragma once

#include <cstddef>
#include <utility>

namespace platform {

// The block of a text held outside its object (its characters and the closing zero), else
// {nullptr, 0}.
template <class Text> std::pair<const char*, std::size_t> OutsideBlock(const Text& s) {
    const char* own = reinterpret_cast<const char*>(&s);
    if (s.data() >= own && s.data() < own + sizeof(s))
        return {nullptr, 0};
    return {s.data(), s.size() + 1};
}

} // namespace platform
