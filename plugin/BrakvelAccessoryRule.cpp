#include "BrakvelAccessoryRule.h"

#include "BrakvelChild.h"
#include "BrakvelFinish.h"
#include "BrakvelKeys.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

namespace {

// Sizes of the component, position and rotation 0: how the rule's children sit.
void WieKomponente(CPO_ZR* child, const CPO_ZR* component) {
    child->SetDim(component->GetDimX(), component->GetDimY(), component->GetDimZ());
    child->SetPos(0, 0, 0);
    child->SetRot(0, 0, 0);
}

CPO_ZR* Position(CPO_ZR* component, AufrufSlot slot) {
    return ChildLO(component, slot, CLASSID_ZR_ARTIKELPOSITION);
}

} // namespace

bool ProgEinstellungIstZub1(const std::string& m, const std::string& p, const char* key) {
    return GetZrInfoCenter()->ProgInfoGetInfoValue(m, p, key, "", 1) == PROGRAMM_ZUB1;
}

std::string ZubehoerModellNr(CPO_ZR* obj, const std::string& w501) {
    return GetZrInfoCenter()->CtpTableGetInfoValue(obj, CTP_BRAKVAL_MODELL_NR_ZUBEHOER_KATALOG_S,
                                                   "", SEL_PROGINFO, w501, true);
}

ZubehoerWahl ZubehoerWaehlen(CPO_ZR* component, const std::string& article,
                             const ZubehoerRegel& regel) {
    ZubehoerWahl wahl;
    if (!component)
        return wahl;
    // The finishes are those of the owning planning object, read as the component sees them.
    CPO_ZR* owner = GetClTools()->SearchHighestPo(component, 1, 1, 0, false);
    const std::string w500 = AusfWert(component, AusfIndex(owner, VI_KORPUS));
    const std::string w501 = AusfWert(component, AusfIndex(owner, VI_KORPUS_INNEN));
    const std::string m = GetClTools()->GetManufacturerFromLo(owner, 0);
    const std::string p = GetClTools()->GetProgrammFromLo(owner);

    wahl.textPraefix = w500;
    if (regel.sollIstTest &&
        ProgEinstellungIstZub1(m, p, ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S)) {
        wahl.modellNr = ZubehoerModellNr(component, w501);
        if (!wahl.modellNr.empty())
            wahl.textPraefix = wahl.modellNr;
    }
    if (regel.globalProgrammTest) {
        wahl.globalProgramm = GetZrInfoCenter()->ProgInfoGetInfoValue(m, p, GLOBAL_PROGRAMM, "", 1);
        if (wahl.globalProgramm == PROGRAMM_ZUB1) {
            component->AddString(VAR_ZR_GLOBAL_PROGRAMM_S, wahl.globalProgramm, true);
            component->AddString(VAR_ZR_PROGRAMM_S, wahl.globalProgramm, true);
            wahl.zubehoerArtikel = GetZrInfoCenter()->CtpTableGetInfoValue(
                component, CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "", article,
                SEL_ZUBEHOER, true);
            wahl.modellNr = ZubehoerModellNr(component, w501);
        }
    }
    if (wahl.zubehoerArtikel.empty()) {
        component->DelString(VAR_ZR_PROGRAMM_S);
        component->DelString(VAR_ZR_GLOBAL_PROGRAMM_S);
    }
    return wahl;
}

void ZubehoerPositionen(CPO_ZR* component, const std::string& assemblyArticle,
                        const std::string& ownArticle, const ZubehoerWahl& wahl,
                        const ZubehoerRegel& regel) {
    if (!component)
        return;
    if (CPO_ZR* call = ChildLO(component, AUFRUF_BG_ZUBEHOER_REGEL, CLASSID_ZR_BG_AUFRUF)) {
        WieKomponente(call, component);
        call->AddString(VAR_ZR_BG_S, assemblyArticle, true);
    }
    ZubehoerArtikelPosition(component, ownArticle, wahl, regel);
}

void ZubehoerArtikelPosition(CPO_ZR* component, const std::string& ownArticle,
                             const ZubehoerWahl& wahl, const ZubehoerRegel& regel) {
    if (!component)
        return;
    if (!wahl.zubehoerArtikel.empty()) {
        if (CPO_ZR* pos = Position(component, regel.zubehoerPosition)) {
            WieKomponente(pos, component);
            pos->AddStringTemp(TMP_ZR_POS_TEXT_S, wahl.modellNr + wahl.zubehoerArtikel);
            pos->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
            pos->AddLongTemp(TMP_ZR_POS_ART_L, regel.zubehoerPositionArt);
            if (regel.globalProgrammAufPosition)
                pos->AddString(VAR_ZR_GLOBAL_PROGRAMM_S, wahl.globalProgramm, true);
            pos->AddString(VAR_ZR_PROGRAMM_S, wahl.globalProgramm, true);
        }
    } else if (CPO_ZR* pos = Position(component, AUFRUF_POS_EIGENER_KATALOG)) {
        WieKomponente(pos, component);
        pos->AddStringTemp(TMP_ZR_POS_TEXT_S, wahl.textPraefix + ownArticle);
        pos->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
        if (regel.eigenePositionArt)
            pos->AddLongTemp(TMP_ZR_POS_ART_L, *regel.eigenePositionArt);
    }
}

ZubehoerWahl ZubehoerRegelAnwenden(CPO_ZR* component, const std::string& article,
                                   const ZubehoerRegel& regel) {
    ZubehoerWahl wahl = ZubehoerWaehlen(component, article, regel);
    if (!article.empty())
        ZubehoerPositionen(component, article, article, wahl, regel);
    return wahl;
}

} // namespace brakvel_da
