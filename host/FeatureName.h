// A feature's name gives its type by its suffix: _S text, _L integer, _D number; a name without
// one takes the type of its value. A suffix alone, or nothing, is no name.
#pragma once

#include <string>

namespace host {

constexpr char FEATURE_WITHOUT_NAME = '!';

// 'S', 'L' or 'D' by the suffix; 0 for a name without one; FEATURE_WITHOUT_NAME for "" and a
// bare suffix ("_S").
inline char FeatureType(const std::string& name) {
    if (name.empty())
        return FEATURE_WITHOUT_NAME;
    for (const char type : {'S', 'L', 'D'})
        if (name.size() >= 2 && name[name.size() - 2] == '_' && name.back() == type)
            return name.size() == 2 ? FEATURE_WITHOUT_NAME : type;
    return 0;
}

} // namespace host
