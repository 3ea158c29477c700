// A result's JSON as two runs of the same scene give it alike: without the instance ids ("id"),
// which every run numbers anew.
#pragma once

namespace fuzz {

template <class J> J WithoutIds(J j) {
    if (j.is_object())
        j.erase("id");
    if (j.is_structured())
        for (auto& v : j)
            v = WithoutIds(std::move(v));
    return j;
}

} // namespace fuzz
