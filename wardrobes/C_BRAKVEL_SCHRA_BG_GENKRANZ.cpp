#include "C_BRAKVEL_SCHRA_BG_GENKRANZ.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <cmath>
#include <string>

namespace {

// The line atol_ZR names when it reads the LED count of the cornice-strip position.
constexpr long LED_ANZAHL_ZEILE = 132;

// How far (mm) the piece on the left may end from this one's start, in the line and in depth,
// before the join counts as a gap or offset: a tenth of a millimetre is no visible joint.
constexpr double ANSCHLUSS_TOLERANZ = 0.1;

// The piece's article position at slot with the text, as wide as the piece, of kind 0; null when
// the controller gives none.
CPO_ZR* Position(C_BRAKVEL_SCHRA_BG_GENKRANZ& bg, const AufrufSlot& slot, const std::string& text) {
    CPO_ZR* pos = brakvel_da::AskArticlePosition(bg, slot, text, brakvel_da::POS_KIND_0);
    if (pos)
        pos->AddDoubleTemp(TMP_ZR_POS_DX_D, bg.GetDimX());
    return pos;
}

// The piece's assembly call at slot building assembly; false when the controller gives none.
bool Baugruppe(C_BRAKVEL_SCHRA_BG_GENKRANZ& bg, const AufrufSlot& slot,
               const std::string& assembly) {
    return brakvel_da::AskAssemblyCall(bg, slot, bg.GetDimX(), bg.GetDimY(), bg.GetDimZ(),
                                       assembly) != nullptr;
}

// The piece on the left must end where this one starts, in the line and in depth.
void PruefeAnschlussLinks(C_BRAKVEL_SCHRA_BG_GENKRANZ& bg) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;
    mc->TouchInfoSetFilter(CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ, 0L);
    const double start[3] = {0.0, bg.GetDimY() * 0.5, bg.GetDimZ() * 0.5};
    const double richtung[3] = {-1.0, 0.0, 0.0};
    double treffer[3] = {0.0, 0.0, 0.0};
    double weite = GENKRANZ_NACHBAR_SUCHWEITE;
    CPO_ZR* links =
        mc->TouchInfoGetIntersectionLineWithPoly(&bg, start, richtung, treffer, weite, 1, "");
    if (!links)
        return;
    const CZrPoint ende = links->GetP6w();
    const CZrPoint anfang = bg.GetP5w();
    if (!CZrMath3D::Equal(ende.x(), anfang.x(), ANSCHLUSS_TOLERANZ))
        bg.RedBoxAddEntry(RB_FEHLER_IM_KRANZ);
    if (!CZrMath3D::Equal(ende.y(), anfang.y(), ANSCHLUSS_TOLERANZ))
        bg.RedBoxAddEntry(RB_FEHLER_IM_KRANZ);
}

} // namespace

C_BRAKVEL_SCHRA_BG_GENKRANZ::C_BRAKVEL_SCHRA_BG_GENKRANZ() {
    m_ClassId = CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ;
    SetTypeText("_C_BRAKVEL_SCHRA_BG_GENKRANZ");
    AddKey(CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ);
}

// One piece of a generated cornice: the article by cornice type and width, the LED and
// passe-partout-top assemblies and positions, the depth shortening, a contact box for the next
// piece and the check that the piece meets the one on its left without a gap or offset.
void C_BRAKVEL_SCHRA_BG_GENKRANZ::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_SCHRA_BG_GENKRANZ::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        ClTools* tools = GetClTools();
        CPO_ZR* kranz = GetParentLO();
        if (!tools->SearchHighestPo(this, 1, 0, 0, false) || !kranz)
            return;

        const std::string grafikBel =
            kranz->F_GS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, "", 0, false, false);
        const std::string kranzTyp = brakvel_da::AusfWertVonVI(this, VI_KRANZ_TYP);
        const std::string korpus = brakvel_da::AusfWertVonVI(this, VI_KORPUS);
        const std::string hersteller = tools->GetManufacturerFromLo(this, 0);
        const std::string programm = tools->GetProgrammFromLo(this);
        const double eignerTiefe = GetDoubleLocal(VAR_BRAKVEL_EIGNER_DY_D, 0.0);
        const double eignerTiefeStandard =
            GetDoubleGlobal(VAR_BRAKVEL_EIGNER_DY_STANDARD_D, 0.0, 0);
        const double eignerHoehe = GetDoubleLocal(VAR_BRAKVEL_EIGNER_DZ_D, 0.0);
        const double breite = GetDimX();
        std::string gen = BG_GEN_PRAEFIX + kranzTyp;

        CZrInfoCenter* info = GetZrInfoCenter();
        auto bereich = [&](const char* tabelle, double a, double b) {
            return info->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE, tabelle,
                                                       a, b);
        };

        // The LED count: the catalogue's for the width, or the lights of the segments the cornice
        // object placed for this piece.
        std::string leds = bereich(ZB_GEN_ANZAHL_LED, breite, 1.0);
        bool ledsAusTabelle = true;
        if (grafikBel == SCHALTER_JA) {
            ledsAusTabelle = false;
            leds = Zr2String(
                F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1, 0, false, false));
        }

        // The cornice strip.
        std::string artikel;
        double menge = 1.0;
        if (kranzTyp == KRANZ_TYP_LEISTE) {
            artikel = bereich(ZB_GA_KRANZLEISTE, breite, 1.0);
        } else if (kranzTyp == KRANZ_TYP_LED && !leds.empty()) {
            artikel = bereich(ZB_GA_KRANZLEISTE_LED, breite, 1.0);
            if (ledsAusTabelle &&
                !Baugruppe(*this, AUFRUF_BG_KRANZ_LED, BG_GEN_KRANZLEISTE_LED_PRAEFIX + leds))
                return;
        }
        if (artikel.empty()) {
            // Without a range-table article the strip is sold by the started metre.
            if (kranzTyp == KRANZ_TYP_LEISTE)
                artikel = ARTNR_KRANZLEISTE_METER;
            else if (kranzTyp == KRANZ_TYP_LED)
                artikel = ARTNR_KRANZLEISTE_LED_METER;
            menge = std::ceil(breite / GENKRANZ_PREIS_METER);
        }
        if (!artikel.empty()) {
            if (CPO_ZR* pos = Position(*this, AUFRUF_POS_KRANZ, korpus + artikel)) {
                if (artikel == ARTNR_KRANZLEISTE_METER || artikel == ARTNR_KRANZLEISTE_LED_METER) {
                    info->SetArtikel(hersteller, programm, artikel, "");
                    const double preis =
                        info->ArtikelInfoGetPrice(1, "", korpus + artikel, "", nullptr, "");
                    pos->AddDouble(VAR_ZR_POS_PREIS_D, preis * menge, true);
                }
                pos->AddKey(KEY_BRAKVEL_BEL_SET);
                pos->AddLong(VAR_BRAKVEL_LED_ANZAHL_L,
                             atol_ZR(leds, LED_ANZAHL_ZEILE, "C_BRAKVEL_SCHRA_BG_GENKRANZ::Run"),
                             true);
            }
        }

        // The passe-partout top.
        if (kranzTyp == KRANZ_TYP_PPT || kranzTyp == KRANZ_TYP_PPT_LED ||
            kranzTyp == KRANZ_TYP_PPT_LED_UM) {
            std::string top = bereich(ZB_GA_PPT, breite, eignerHoehe);
            if (kranzTyp == KRANZ_TYP_PPT_LED && !leds.empty()) {
                if (!Baugruppe(*this, AUFRUF_BG_PPT_LED, BG_GEN_PPT_LED_PRAEFIX + leds))
                    return;
                top = bereich(ZB_GA_PPT_LED, breite, eignerHoehe);
            }
            if (kranzTyp == KRANZ_TYP_PPT_LED_UM) {
                const std::string um = bereich(ZB_GA_PPT_LED_UM, breite, eignerHoehe);
                if (!um.empty()) {
                    if (!Baugruppe(*this, AUFRUF_BG_PPT_LED_UM, BG_GEN_PPT_LED_UM))
                        return;
                    Position(*this, AUFRUF_POS_PPT_LED_UM, korpus + um);
                } else {
                    // Without the surrounding light the top cannot be built in this width.
                    gen.clear();
                    RedBoxAddEntry(RB_PP_IN_DER_BREITE_NICHT_LIEFERBAR);
                }
            }
            if (!top.empty())
                Position(*this, AUFRUF_POS_PPT, korpus + top);
            else
                RedBoxAddEntry(RB_PP_IN_DER_BREITE_NICHT_LIEFERBAR);
        }

        if (!gen.empty() && !Baugruppe(*this, AUFRUF_BG_GEN, gen))
            return;

        // A wardrobe shallower or deeper than its standard shortens the cornice's return.
        const std::string kuerzung = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, "", SEL_PROGINFO, kranzTyp, true);
        const std::string kuerzungAn = info->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, "", SEL_PROGINFO, programm, true);
        if (kuerzungAn == SCHALTER_ON && !kuerzung.empty() &&
            !CZrMath3D::Equal(eignerTiefe, eignerTiefeStandard, GENKRANZ_TIEFE_TOLERANZ))
            brakvel_da::AskArticlePosition(*this, AUFRUF_POS_KRANZ_TIEFE, breite, GetDimY(),
                                           GetDimZ(), korpus + kuerzung, brakvel_da::POS_KIND_1);

        CClPolygonHelper::MakeContactpolyQuader11(this, 0.0, 0.0, 0.0, breite, GetDimY(), GetDimZ(),
                                                  CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ,
                                                  QUADER_ZR_SEITEN_MASKE, true, false);
        PruefeAnschlussLinks(*this);

        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
