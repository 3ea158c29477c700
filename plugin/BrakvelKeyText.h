// Key-name constants as strings made once. The catalogue's lookups take their keys as
// std::string, and a key name is longer than the standard library keeps without the heap: built
// anew for each call, the key costs an allocation, more than the kept answer's lookup itself.
// Lookups that every recompute repeats pass KeyText<NAME>() instead of NAME.
#pragma once

#include <string>

namespace brakvel_da {

template <const char* Name> const std::string& KeyText() {
    static const std::string text(Name);
    return text;
}

} // namespace brakvel_da
