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
CPO_ZR* Position(C_BRAKVEL_SCHRA_BG_GENKRANZ& piece, const ChildSlot& slot,
                 const std::string& text) {
    CPO_ZR* pos = brakvel_da::AskArticlePosition(piece, slot, text, brakvel_da::POS_KIND_0);
    if (pos)
        pos->AddDoubleTemp(TMP_ZR_POS_DX_D, piece.GetDimX());
    return pos;
}

// The piece's assembly call at slot building assembly; false when the controller gives none.
bool AskAssembly(C_BRAKVEL_SCHRA_BG_GENKRANZ& piece, const ChildSlot& slot,
                 const std::string& assembly) {
    return brakvel_da::AskAssemblyCall(piece, slot, piece.GetDimX(), piece.GetDimY(),
                                       piece.GetDimZ(), assembly) != nullptr;
}

// The piece on the left must end where this one starts, in the line and in depth.
void CheckJoinOnLeft(C_BRAKVEL_SCHRA_BG_GENKRANZ& piece) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;
    mc->TouchInfoSetFilter(CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ, 0L);
    const double start[3] = {0.0, piece.GetDimY() * 0.5, piece.GetDimZ() * 0.5};
    const double dir[3] = {-1.0, 0.0, 0.0};
    double hit[3] = {0.0, 0.0, 0.0};
    double reach = GENKRANZ_NACHBAR_SUCHWEITE;
    CPO_ZR* left = mc->TouchInfoGetIntersectionLineWithPoly(&piece, start, dir, hit, reach, 1, "");
    if (!left)
        return;
    const CZrPoint leftEnd = left->GetP6w();
    const CZrPoint ownStart = piece.GetP5w();
    if (!CZrMath3D::Equal(leftEnd.x(), ownStart.x(), ANSCHLUSS_TOLERANZ))
        piece.RedBoxAddEntry(RB_FEHLER_IM_KRANZ);
    if (!CZrMath3D::Equal(leftEnd.y(), ownStart.y(), ANSCHLUSS_TOLERANZ))
        piece.RedBoxAddEntry(RB_FEHLER_IM_KRANZ);
}

} // namespace

C_BRAKVEL_SCHRA_BG_GENKRANZ::C_BRAKVEL_SCHRA_BG_GENKRANZ()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ, "_C_BRAKVEL_SCHRA_BG_GENKRANZ") {}

// What one recompute of the piece reads once and hands from step to step.
struct C_BRAKVEL_SCHRA_BG_GENKRANZ::Recompute {
    CPO_ZR* cornice = nullptr; // the cornice object the piece belongs to
    std::string corniceType;
    std::string carcass; // the carcass finish, the prefix of every position text
    std::string manufacturer, programme;
    double width = 0.0;
    std::string assembly;      // the piece's generated assembly; empty when it cannot be built
    std::string leds;          // the LED count
    bool ledsFromTable = true; // the catalogue's count for the width, not the segments' lights
};

// One piece of a generated cornice: the article by cornice type and width, the LED and
// passe-partout-top assemblies and positions, the depth shortening, a contact box for the next
// piece and the check that the piece meets the one on its left without a gap or offset. A child
// the controller does not give ends the recompute.
void C_BRAKVEL_SCHRA_BG_GENKRANZ::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_SCHRA_BG_GENKRANZ::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        Recompute r;
        r.cornice = GetParentLO();
        if (!GetClTools()->SearchHighestPo(this, 1, 0, 0, false) || !r.cornice)
            return;
        ReadPiece(r);
        CountLeds(r);
        if (!BuildStrip(r) || !BuildPassePartoutTop(r))
            return;
        if (!r.assembly.empty() && !AskAssembly(*this, AUFRUF_BG_GEN, r.assembly))
            return;
        AskDepthShortening(r);
        CClPolygonHelper::MakeContactpolyQuader11(this, 0.0, 0.0, 0.0, r.width, GetDimY(),
                                                  GetDimZ(), CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ,
                                                  QUADER_ZR_SEITEN_MASKE, true, false);
        CheckJoinOnLeft(*this);

        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

void C_BRAKVEL_SCHRA_BG_GENKRANZ::ReadPiece(Recompute& r) {
    ClTools* tools = GetClTools();
    r.corniceType = brakvel_da::FinishValueOf(this, VI_KRANZ_TYP);
    r.carcass = brakvel_da::FinishValueOf(this, VI_KORPUS);
    r.manufacturer = tools->GetManufacturerFromLo(this, 0);
    r.programme = tools->GetProgrammFromLo(this);
    r.width = GetDimX();
    r.assembly = BG_GEN_PRAEFIX + r.corniceType;
}

std::string C_BRAKVEL_SCHRA_BG_GENKRANZ::RangeValue(const char* table, double a, double b) {
    return GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                            table, a, b);
}

// The LED count: the catalogue's for the width, or the lights of the segments the cornice
// object placed for this piece.
void C_BRAKVEL_SCHRA_BG_GENKRANZ::CountLeds(Recompute& r) {
    const std::string lightsInGraphic =
        r.cornice->F_GS(FN_BRAKVEL_SCHRA_GENKRANZ_GRAFIK_BEL_AM_PO_S, "", 0, false, false);
    r.leds = RangeValue(ZB_GEN_ANZAHL_LED, r.width, 1.0);
    r.ledsFromTable = true;
    if (lightsInGraphic == SCHALTER_JA) {
        r.ledsFromTable = false;
        r.leds =
            Zr2String(F_GL(FN_BRAKVEL_SCHRA_GENKRANZ_ANZAHL_BEL_IM_KRANZ_L, -1, 0, false, false));
    }
}

// The cornice strip: its article by width (a lit strip with its LED assembly), or sold by the
// started metre; its position carries the lighting-set key and the LED count. False when the
// controller gives no LED assembly.
bool C_BRAKVEL_SCHRA_BG_GENKRANZ::BuildStrip(const Recompute& r) {
    std::string article;
    double quantity = 1.0;
    if (r.corniceType == KRANZ_TYP_LEISTE) {
        article = RangeValue(ZB_GA_KRANZLEISTE, r.width, 1.0);
    } else if (r.corniceType == KRANZ_TYP_LED && !r.leds.empty()) {
        article = RangeValue(ZB_GA_KRANZLEISTE_LED, r.width, 1.0);
        if (r.ledsFromTable &&
            !AskAssembly(*this, AUFRUF_BG_KRANZ_LED, BG_GEN_KRANZLEISTE_LED_PRAEFIX + r.leds))
            return false;
    }
    if (article.empty()) {
        if (r.corniceType == KRANZ_TYP_LEISTE)
            article = ARTNR_KRANZLEISTE_METER;
        else if (r.corniceType == KRANZ_TYP_LED)
            article = ARTNR_KRANZLEISTE_LED_METER;
        quantity = std::ceil(r.width / GENKRANZ_PREIS_METER);
    }
    if (article.empty())
        return true;
    if (CPO_ZR* pos = Position(*this, AUFRUF_POS_KRANZ, r.carcass + article)) {
        if (article == ARTNR_KRANZLEISTE_METER || article == ARTNR_KRANZLEISTE_LED_METER) {
            CZrInfoCenter* info = GetZrInfoCenter();
            info->SetArtikel(r.manufacturer, r.programme, article, "");
            const double price =
                info->ArtikelInfoGetPrice(1, "", r.carcass + article, "", nullptr, "");
            pos->AddDouble(VAR_ZR_POS_PREIS_D, price * quantity, true);
        }
        pos->AddKey(KEY_BRAKVEL_BEL_SET);
        pos->AddLong(VAR_BRAKVEL_LED_ANZAHL_L,
                     atol_ZR(r.leds, LED_ANZAHL_ZEILE, "C_BRAKVEL_SCHRA_BG_GENKRANZ::Run"), true);
    }
    return true;
}

// The passe-partout top by width and the owner's height, lit or lit all round; without the
// surrounding light the top cannot be built in this width. False when the controller gives no
// LED assembly.
bool C_BRAKVEL_SCHRA_BG_GENKRANZ::BuildPassePartoutTop(Recompute& r) {
    const std::string& type = r.corniceType;
    if (type != KRANZ_TYP_PPT && type != KRANZ_TYP_PPT_LED && type != KRANZ_TYP_PPT_LED_UM)
        return true;
    const double ownerHeight = GetDoubleLocal(VAR_BRAKVEL_EIGNER_DZ_D, 0.0);
    std::string top = RangeValue(ZB_GA_PPT, r.width, ownerHeight);
    if (type == KRANZ_TYP_PPT_LED && !r.leds.empty()) {
        if (!AskAssembly(*this, AUFRUF_BG_PPT_LED, BG_GEN_PPT_LED_PRAEFIX + r.leds))
            return false;
        top = RangeValue(ZB_GA_PPT_LED, r.width, ownerHeight);
    }
    if (type == KRANZ_TYP_PPT_LED_UM) {
        const std::string round = RangeValue(ZB_GA_PPT_LED_UM, r.width, ownerHeight);
        if (!round.empty()) {
            if (!AskAssembly(*this, AUFRUF_BG_PPT_LED_UM, BG_GEN_PPT_LED_UM))
                return false;
            Position(*this, AUFRUF_POS_PPT_LED_UM, r.carcass + round);
        } else {
            r.assembly.clear();
            RedBoxAddEntry(RB_PP_IN_DER_BREITE_NICHT_LIEFERBAR);
        }
    }
    if (!top.empty())
        Position(*this, AUFRUF_POS_PPT, r.carcass + top);
    else
        RedBoxAddEntry(RB_PP_IN_DER_BREITE_NICHT_LIEFERBAR);
    return true;
}

// A wardrobe shallower or deeper than its standard shortens the cornice's return.
void C_BRAKVEL_SCHRA_BG_GENKRANZ::AskDepthShortening(const Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const double ownerDepth = GetDoubleLocal(VAR_BRAKVEL_EIGNER_DY_D, 0.0);
    const double ownerStandardDepth = GetDoubleGlobal(VAR_BRAKVEL_EIGNER_DY_STANDARD_D, 0.0, 0);
    const std::string article = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, "", SEL_PROGINFO, r.corniceType, true);
    const std::string on = info->CtpTableGetInfoValue(this, CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, "",
                                                      SEL_PROGINFO, r.programme, true);
    if (on == SCHALTER_ON && !article.empty() &&
        !CZrMath3D::Equal(ownerDepth, ownerStandardDepth, GENKRANZ_TIEFE_TOLERANZ))
        brakvel_da::AskArticlePosition(*this, AUFRUF_POS_KRANZ_TIEFE, r.width, GetDimY(), GetDimZ(),
                                       r.carcass + article, brakvel_da::POS_KIND_1);
}
