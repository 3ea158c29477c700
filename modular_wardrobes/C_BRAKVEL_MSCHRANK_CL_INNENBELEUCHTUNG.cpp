#include "C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG.h"

#include "BrakvelAccessoryRule.h"
#include "BrakvelFinish.h"
#include "BrakvelKeys.h"
#include "BrakvelModulCodes.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// The interior light's differences from the accessory rule: its own slot, and the accessory
// position carries the accessory programme only as its programme.
ZubehoerRegel InnenbelRegel() {
    ZubehoerRegel regel;
    regel.zubehoerPosition = AUFRUF_POS_ZUB1_INNENBELEUCHTUNG;
    regel.zubehoerPositionArt = 0;
    regel.globalProgrammAufPosition = false;
    return regel;
}
} // namespace

C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG::C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG;
    SetTypeText("C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG);
}

void C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_CL_INNENBELEUCHTUNG::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        CZrInfoCenter* ic = GetZrInfoCenter();
        CPO_ZR* po = GetClTools()->SearchHighestPo(this, 1, 1, 0, false);
        const std::string code = GetStringLocal(VAR_BRAKVEL_INNENBEL_S, "");
        // The accessory programme an earlier recompute left on the light is not the light's
        // programme: read it so, the light would order from its own catalogue on every second
        // recompute. The rule below sets it again while the light is ordered from there.
        DelString(VAR_ZR_PROGRAMM_S);
        DelString(VAR_ZR_GLOBAL_PROGRAMM_S);
        const std::string korpus = AusfWertVonVI(this, VI_KORPUS);
        const std::string innen =
            po ? AusfWert(this, AusfIndex(po, VI_KORPUS_INNEN)) : std::string();
        const std::string programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const std::string manufacturer = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const double width = GetDimX();

        CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, width, GetDimY(), GetDimZ(),
                                     VAR_BRAKVEL_INNENBEL_S, QUADER_ZR_SEITEN_MASKE, false,
                                     PP_ZR_PICK_TYP, 0);

        ZubehoerWahl wahl;
        wahl.textPraefix = korpus;
        if (ProgEinstellungIstZub1(manufacturer, programme,
                                   ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S)) {
            wahl.modellNr = ZubehoerModellNr(this, innen);
            if (!wahl.modellNr.empty())
                wahl.textPraefix = wahl.modellNr;
        }
        std::string article;
        wahl.globalProgramm =
            ic->ProgInfoGetInfoValue(manufacturer, programme, GLOBAL_PROGRAMM, "", 1);
        if (wahl.globalProgramm == PROGRAMM_ZUB1) {
            AddString(VAR_ZR_GLOBAL_PROGRAMM_S, wahl.globalProgramm, true);
            AddString(VAR_ZR_PROGRAMM_S, wahl.globalProgramm, true);
            article = ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, code,
                                                        width, 1.0);
            wahl.zubehoerArtikel = ic->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_FITTING_ZUBEHOER_KATALOG_ARTNR_ALTERNATIV_S, "", article,
                SEL_ZUBEHOER, true);
            wahl.modellNr = ZubehoerModellNr(this, innen);
        }
        if (wahl.zubehoerArtikel.empty()) {
            DelString(VAR_ZR_PROGRAMM_S);
            DelString(VAR_ZR_GLOBAL_PROGRAMM_S);
            article = ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                        TABELLE_INNENBEL, width, 1.0);
        }
        if (IsOneOf(code, INNENBEL_EIGENER_CODE))
            article = code;

        if (!code.empty())
            ZubehoerPositionen(this, article, article, wahl, InnenbelRegel());
        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
