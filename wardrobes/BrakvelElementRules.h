// Rules the two single elements beside the hinged-door wardrobes share (the hinged-door element
// with depth offset and the shelf element): their finish keys, the carcass finish standing in
// for a finish chosen "as the carcass", and their carcass assembly.
#pragma once

#include <string>

class CPO_ZR;

namespace brakvel_da {

// The value of finish n on obj; the finish index becomes a key of obj when it is a variable
// index above 0 (0: the programme does not define the finish).
std::string FinishValueWithKey(CPO_ZR& obj, long n);

// finish, or the carcass finish when finish is chosen "as the carcass".
std::string ResolveAsCarcass(const std::string& finish, const std::string& carcass);

// The carcass assembly of an element: the AP table's value of column for the article
// (manufacturer and programme as given), else the article itself.
std::string ElementAssembly(const std::string& manufacturer, const std::string& programme,
                            const std::string& article, const char* column);

} // namespace brakvel_da
