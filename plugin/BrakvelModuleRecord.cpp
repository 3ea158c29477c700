/*
 * Reads a wardrobe's five module lists from the AP table once with ReadModuleLists, then writes
 * one module's record per WriteModuleRecord call with a 1-based index. A list shorter than the
 * width list leaves later modules without that value, except the lock, which falls back to 0. A
 * drawer-front entry may be swapped for the programme's alternative and is split at its first
 * underscore into module code and wardrobe suffix.
 */
#include "BrakvelModuleRecord.h"

#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

namespace {

// The lock of a module the lock list has no entry for: no lock.
constexpr long KEINE_TUER_KUERZUNG_SPERRE = 0;

// Entry k of a string list, or empty when the list is shorter.
std::string EntryOrEmpty(const CZrVectorString& list, std::size_t k) {
    return k < list.size() ? list.at(k) : std::string();
}

// The drawer-front code of a module: the value up to its first "_"; the part after it is the
// wardrobe's drawer-front suffix, which the last module with a suffix leaves on the wardrobe.
void WriteDrawerFrontCode(CPO_ZR* wardrobe, CPO_ZR* module, const std::string& programme,
                          std::string value, const char* journalName) {
    // The alternative is looked up on the wardrobe, keyed by programme and raw list value; an
    // empty answer keeps the list value.
    const std::string alternative = GetZrInfoCenter()->CtpTableGetInfoValue(
        wardrobe, CTP_BRAKVEL_ANZAHL_FRONT_SK_ALTERNATIV_S, "", programme, value, true);
    if (!alternative.empty())
        value = alternative;
    // With neither an entry value nor an alternative, nothing is written: the module's earlier
    // code and the wardrobe's suffix stay as they were.
    if (value.empty())
        return;
    std::string code = value;
    // Only the first underscore splits: "ab_cd_ef" gives code "ab" on the module and suffix
    // "cd_ef" on the wardrobe, while a value without "_" becomes the code whole.
    const std::size_t underscore = value.find('_');
    if (underscore != std::string::npos) {
        code = value.substr(0, underscore);
        const std::string suffix = value.substr(underscore + 1);
        if (journalName)
            LogCLFStamp2(0, __LINE__, journalName, "Suffix: [%s]", suffix.c_str());
        wardrobe->AddString(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, suffix, true);
    }
    module->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, code, true);
}

} // namespace

long ModuleLists::Lock(std::size_t k) const {
    return k < locks.size() ? locks.at(k) : KEINE_TUER_KUERZUNG_SPERRE;
}

ModuleLists ReadModuleLists(const std::string& manufacturer, const std::string& programme,
                            const std::string& listKey) {
    ModuleLists lists;
    CZrInfoCenter* info = GetZrInfoCenter();
    info->ApTableGetInfoList(manufacturer, programme, listKey, "", AP_ZR_MODUL_BREITEN,
                             lists.widths, 0, nullptr);
    info->ApTableGetInfoList(manufacturer, programme, listKey, "", AP_ZR_MODUL_ANSCHLAG,
                             lists.hinges, 0, nullptr);
    info->ApTableGetInfoList(manufacturer, programme, listKey, "", AP_ZR_MODUL_FRONT_TYP,
                             lists.frontTypes, 0, nullptr);
    info->ApTableGetInfoList(manufacturer, programme, listKey, "", AP_ZR_MODUL_ANZAHL_FRONT_SK,
                             lists.drawerFronts, 0, nullptr);
    info->ApTableGetInfoList(manufacturer, programme, listKey, "",
                             VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, lists.locks, 0, nullptr);
    return lists;
}

std::string WriteModuleRecord(CPO_ZR* wardrobe, CPO_ZR* module, const std::string& programme,
                              const ModuleLists& lists, long index, double width,
                              const char* journalName) {
    // Index 1 reads entry 0. An index of 0 or below wraps to a huge k, which every bounds check
    // turns into empty entries and lock 0.
    const std::size_t k = static_cast<std::size_t>(index - 1);
    module->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, index, true);
    module->AddLong(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, lists.Lock(k), true);
    module->AddDouble(VAR_BRAKVEL_MODUL_BREITE_D, width, true);
    module->DelDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D);
    module->DelDouble(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D);

    // Hinge and front type are written only when non-empty, so a missing entry keeps what the
    // module already holds.
    const std::string hinge = EntryOrEmpty(lists.hinges, k);
    if (!hinge.empty())
        module->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
    const std::string frontType = EntryOrEmpty(lists.frontTypes, k);
    if (!frontType.empty())
        module->AddString(VAR_BRAKVEL_MODUL_FRONT_TYP_S, frontType, true);
    // An existing entry goes on even when empty, since the catalogue may still supply an
    // alternative for it.
    if (k < lists.drawerFronts.size())
        WriteDrawerFrontCode(wardrobe, module, programme, lists.drawerFronts.at(k), journalName);
    return hinge;
}

} // namespace brakvel_da
