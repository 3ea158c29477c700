// Text helpers every family uses: upper-casing (manufacturer and programme names are compared
// upper-cased in many rules) and membership of a value in a list of codes (texts, or numbers).
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

namespace brakvel_da {

// s in upper case (ASCII letters; other bytes unchanged).
std::string Upper(std::string s);

// True when value is one of the texts of list.
template <std::size_t N> bool IsOneOf(std::string_view value, const std::string_view (&list)[N]) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
template <std::size_t N> bool IsOneOf(std::string_view value, const char* const (&list)[N]) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
inline bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
// True when value is one of the numbers of list (type groups and other codes kept as numbers).
template <std::size_t N> bool IsOneOf(long value, const long (&list)[N]) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

} // namespace brakvel_da
