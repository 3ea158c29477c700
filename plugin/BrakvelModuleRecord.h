// The module record of a wardrobe built from carcass modules: the five module lists of the AP
// table and what each module is told of its place (index, door-shortening lock, nominal width,
// hinge, front type, drawer-front code; the wardrobe keeps the drawer-front suffix). Every
// wardrobe that lays out its modules writes the record through here, whatever its own loop
// does about positions and widths.
#pragma once

#include "ZrContainers/ZrContainers.h"

#include <cstddef>
#include <string>

class CPO_ZR;

namespace brakvel_da {

// The module lists of one article: entry k belongs to module k + 1; the width list decides
// how many modules there are.
struct ModuleLists {
    CZrVectorDouble widths;
    CZrVectorString hinges;
    CZrVectorString frontTypes;
    CZrVectorString drawerFronts;
    CZrVectorLong locks;

    long Count() const { return static_cast<long>(widths.size()); }
    // The lock of module k + 1; a module the lock list has no entry for is not locked (0), as
    // the other lists leave a module without their value alone.
    long Lock(std::size_t k) const;
};

// Reads the five lists for manufacturer, programme and list key (the article, or what the
// caller keys its lists by).
ModuleLists ReadModuleLists(const std::string& manufacturer, const std::string& programme,
                            const std::string& listKey);

// Writes the record of module index (1-based) on module, nominal width as given: index, lock,
// width, the shortening shares deleted, then hinge, front type and drawer-front code from the
// lists where they have a non-empty entry (the drawer-front code may be replaced by the
// catalogue's alternative for the programme). journalName, when given, is the operation under
// which the drawer-front suffix goes to the journal. Returns the hinge written, empty when none.
std::string WriteModuleRecord(CPO_ZR* wardrobe, CPO_ZR* module, const std::string& programme,
                              const ModuleLists& lists, long index, double width,
                              const char* journalName = nullptr);

} // namespace brakvel_da
