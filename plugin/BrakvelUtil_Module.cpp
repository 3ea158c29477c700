// Module division: a wardrobe built from carcass modules is divided from left to right into
// module children, each with its module record, and the wardrobe keeps the module count, the
// drawer-front suffix, its width lower limit and the shortening per shortening place.
#include "BrakvelUtil.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"
#include "BrakvelModuleRecord.h"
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

        const brakvel_da::ModuleLists lists =
            brakvel_da::ReadModuleLists(manufacturer, programme, article);

        const long count = lists.Count();
        wardrobe->AddLong(VAR_BRAKVEL_MODUL_ANZAHL_L, count, true);
        LogCLFStamp2(0, __LINE__, "BrakvelUtil::AufTeilungsModul", "Hallo_Welt");

        double x = 0.0;
        for (long i = 1; i <= count; ++i) {
            const double width = lists.widths.at(static_cast<size_t>(i - 1));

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

            brakvel_da::WriteModuleRecord(wardrobe, module, programme, lists, i, width,
                                          "BrakvelUtil::AufTeilungsModul");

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
