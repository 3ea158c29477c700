// Module division: a wardrobe built from carcass modules is divided from left to right into
// module children, each with its module record, and the wardrobe keeps the module count, the
// drawer-front suffix, its width lower limit and the shortening per shortening place.
#include "BrakvelUtil.h"

#include "BrakvelChild.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelShorteningPlaces.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrContainers/ZrContainers.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

namespace {

// A shortening place whose first corner lies closer than this to the module's first corner
// belongs to the module's left side.
constexpr double KUERZUNG_LINKS_ABSTAND = 50.0;

// The lock of a module the lock list has no entry for: no lock, as the other lists leave a
// module without their value alone.
constexpr long KEINE_TUER_KUERZUNG_SPERRE = 0;

// Entry i (0-based) of a string list, or empty when the list is shorter.
std::string EntryOrEmpty(const CZrVectorString& list, size_t i) {
    return i < list.size() ? list.at(i) : std::string();
}

// The drawer-front code of a module: the value up to its first "_"; the part after it is the
// wardrobe's drawer-front suffix, which the last module with a suffix leaves on the wardrobe.
void WriteDrawerFrontCode(CPO_ZR* wardrobe, CPO_ZR* module, const std::string& programme,
                          std::string value) {
    const std::string alternative = GetZrInfoCenter()->CtpTableGetInfoValue(
        wardrobe, CTP_BRAKVEL_ANZAHL_FRONT_SK_ALTERNATIV_S, "", programme, value, true);
    if (!alternative.empty())
        value = alternative;
    if (value.empty())
        return;
    std::string code = value;
    const size_t underscore = value.find('_');
    if (underscore != std::string::npos) {
        code = value.substr(0, underscore);
        const std::string suffix = value.substr(underscore + 1);
        LogCLFStamp2(0, __LINE__, "BrakvelUtil::AufTeilungsModul", "Suffix: [%s]", suffix.c_str());
        wardrobe->AddString(VAR_BRAKVEL_FRONT_SK_SUFFIX_S, suffix, true);
    }
    module->AddString(VAR_BRAKVEL_MODUL_ANZAHL_FRONT_SK_S, code, true);
}

} // namespace

namespace brakvel_da {

long CountShorteningPlaces(CPO_ZR* start, CSearchLOList& places) {
    places.Reset();
    places.SearchKey(start, KEY_BRAKVEL_KUERZUNGSSTELLE, SUCHMODUS_ZR_NACHKOMMEN);
    long count = 0;
    for (long i = 0; i < places.GetLOCount(); ++i)
        if (places.GetLO(i))
            ++count;
    return count;
}

long WriteShorteningSides(CPO_ZR* module, double perPlace) {
    CSearchLOList places;
    const long count = CountShorteningPlaces(module, places);
    const CZrPoint moduleStart = module->GetP1w();
    for (long j = 0; j < places.GetLOCount(); ++j) {
        CPO_ZR* place = places.GetLO(j);
        if (!place)
            continue;
        const CZrPoint placeStart = place->GetP1w();
        if (CZrMath3D::Distance2D(moduleStart, placeStart) < KUERZUNG_LINKS_ABSTAND)
            module->AddDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D, perPlace, true);
        else
            module->AddDouble(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D, perPlace, true);
    }
    return count;
}

} // namespace brakvel_da

bool BrakvelUtil::AufTeilungsModul(CPO_ZR* wardrobe) {
    BRAKVEL_TRACE_ENTER("BrakvelUtil::AufTeilungsModul");
    try {
        BRAKVEL_TRACE_BEGIN();
        if (!wardrobe)
            return false;

        const std::string manufacturer = wardrobe->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string programme = wardrobe->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const std::string article = wardrobe->GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0);
        CZrInfoCenter* info = GetZrInfoCenter();
        const double middleSide =
            info->CtpTableGetInfoValue(wardrobe, CTP_ZR_MITTELSEITE_DICKE_D, 0.0, "", "", false);
        // The shortening per place of the previous recompute: step 6 below writes the new one,
        // which the module widths take at the next recompute.
        const double perPlace = wardrobe->GetDoubleLocal(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, 0.0);
        const double standardWidth = wardrobe->GetDoubleLocal(VAR_ZR_DX_STANDARD_D, 0.0);
        const double maxDoorShortening = info->CtpTableGetInfoValue(
            wardrobe, CTP_BRAKVEL_MSCHRANK_TUER_BKUERZUNG_DX_MAX_D, 0.0, "", "", false);

        CZrVectorDouble widths;
        CZrVectorString hinges;
        CZrVectorString frontTypes;
        CZrVectorString drawerFronts;
        CZrVectorLong locks;
        info->ApTableGetInfoList(manufacturer, programme, article, "", AP_ZR_MODUL_BREITEN, widths,
                                 0, nullptr);
        info->ApTableGetInfoList(manufacturer, programme, article, "", AP_ZR_MODUL_ANSCHLAG, hinges,
                                 0, nullptr);
        info->ApTableGetInfoList(manufacturer, programme, article, "", AP_ZR_MODUL_FRONT_TYP,
                                 frontTypes, 0, nullptr);
        info->ApTableGetInfoList(manufacturer, programme, article, "", AP_ZR_MODUL_ANZAHL_FRONT_SK,
                                 drawerFronts, 0, nullptr);
        info->ApTableGetInfoList(manufacturer, programme, article, "",
                                 VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, locks, 0, nullptr);

        const long count = static_cast<long>(widths.size());
        wardrobe->AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, count, true);
        LogCLFStamp2(0, __LINE__, "BrakvelUtil::AufTeilungsModul", "Hallo_Welt");

        double x = 0.0;
        for (long i = 1; i <= count; ++i) {
            const size_t k = static_cast<size_t>(i - 1);
            const double width = widths.at(k);
            const long lock = k < locks.size() ? locks.at(k) : KEINE_TUER_KUERZUNG_SPERRE;

            CPO_ZR* module =
                brakvel_da::ChildLO(wardrobe, AUFRUF_MODUL.WithIndex(i),
                                    CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, brakvel);
            if (!module) {
                // No record and no shortening search, but the module keeps its room so that the
                // modules right of it stay in their places.
                x += width + middleSide;
                continue;
            }
            module->SetDim(width, wardrobe->GetDimY(), wardrobe->GetDimZ());
            module->SetPos(x, 0.0, 0.0);
            module->SetRot(0.0, 0.0, 0.0);

            module->AddLong(VAR_BRAKVEL_MODUL_INDEX_L, i, true);
            module->AddLong(VAR_BRAKVEL_MODUL_TUER_KUERZUNG_SPERRE_L, lock, true);
            module->AddDouble(VAR_BRAKVEL_MODUL_BREITE_D, width, true);
            module->DelDouble(VAR_BRAKVEL_MODUL_KUERZUNG_LI_D);
            module->DelDouble(VAR_BRAKVEL_MODUL_KUERZUNG_RE_D);

            const std::string hinge = EntryOrEmpty(hinges, k);
            if (!hinge.empty())
                module->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
            const std::string frontType = EntryOrEmpty(frontTypes, k);
            if (!frontType.empty())
                module->AddString(VAR_BRAKVEL_MODUL_FRONT_TYP_S, frontType, true);
            if (k < drawerFronts.size())
                WriteDrawerFrontCode(wardrobe, module, programme, drawerFronts.at(k));

            const long places = brakvel_da::WriteShorteningSides(module, perPlace);
            const double moduleWidth = static_cast<double>(places) * perPlace + width;
            module->SetDimX(moduleWidth);
            x += moduleWidth + middleSide;
        }

        CSearchLOList allPlaces;
        const long placeCount = brakvel_da::CountShorteningPlaces(wardrobe, allPlaces);
        wardrobe->AddDouble(VAR_ZR_DX_MIN_D,
                            standardWidth - static_cast<double>(placeCount) * maxDoorShortening,
                            true);
        const double shortening = wardrobe->GetDoubleLocal(VAR_ZR_DX_KUERZUNG_D, 0.0);
        if (placeCount > 0)
            wardrobe->AddDouble(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D,
                                shortening / static_cast<double>(placeCount), true);
        return true;
    }
    BRAKVEL_TRACE_CATCH(false)
}
