#include "C_BRAKVEL_CL_PPRAHMEN.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponent.h"
#include "BrakvelComponentCodes.h"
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
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// Offset (mm, y) of the right stile, unless the sliding-door count puts it flush.
constexpr double RIGHT_STILE_OFFSET = 30.0;
// Width (mm) of a side stile when the catalogue gives none, and how much shallower (mm) than
// the wardrobe the keep-apart bodies beside the stiles are.
constexpr double STILE_WIDTH = 32.0;
constexpr double BODY_DEPTH_REDUCTION = 100.0;
// Tolerance (mm) within which a wardrobe counts as standard width (TIEFE_TOLERANZ: depth).
constexpr double WIDTH_TOLERANCE = 5.0;

// Whether the LED side stiles are offered, and whether an LED stile article may be made.
struct LedOffer {
    bool box = true;
    bool led = true;
};

std::string Ctp(CPO_ZR* obj, const char* key, const std::string& sel1, const std::string& sel2) {
    return GetZrInfoCenter()->CtpTableGetInfoValue(obj, key, "", sel1, sel2, true);
}
} // namespace

struct C_BRAKVEL_CL_PPRAHMEN::Recompute {
    explicit Recompute(CPO_ZR* owner) : po(owner) {}

    const OwnerPo po;
    std::string assembly; // the assembly the frame is built with, LED stiles appended
    std::string programme;
    double dx = 0.0, dy = 0.0, dz = 0.0;
    std::string slidingDoorCount; // the wardrobe's
    std::string kind;             // the frame kind
    std::string frameKind;        // frame-type finish (514)
    std::string frameFinish;      // frame finish (525)
    std::string stiles;           // the LED stiles chosen
    std::string carcass;          // carcass finish, prefix of every article
    LedOffer offer;
    bool ledArticle = false;
    double stileWidth = 0.0;
};

C_BRAKVEL_CL_PPRAHMEN::C_BRAKVEL_CL_PPRAHMEN()
    : C_BRAKVEL_CL(CLASSID_BRAKVEL_CL_PPRAHMEN, "C_BRAKVEL_CL_PPRAHMEN") {}

void C_BRAKVEL_CL_PPRAHMEN::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_CL_PPRAHMEN::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        Recompute r(RunInPlanningObject());
        r.assembly = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        r.programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        // The frame writes its LED count and sizes onto its wardrobe: without one it builds
        // nothing.
        if (!r.po)
            return;
        r.dx = GetDimX();
        r.dy = GetDimY();
        r.dz = GetDimZ();

        ReportLedCount(r);
        OfferLedStiles(r);
        AskLedStileArticle(r);

        if (!AskAssemblyCall(*this, AUFRUF_BG_STANDARD, r.dx, r.dy, r.dz, r.assembly))
            return;
        if (Ctp(this, CTP_BRAKVEL_AUSF_PP_KRANZ_NICHT_ERLAUBT_S, r.frameKind, r.carcass) ==
            SCHALTER_NEIN)
            RedBoxAddEntry(RB_PPRAHMEN_NICHT_IN_AUSF_LIEFERBAR);

        HandSizesToWardrobe(r);
        KeepNeighboursOffStiles(r);
        AskShorteningSurcharges(r);

        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// LED count: a frame inside a cornice assembly takes the wardrobe's count away instead.
void C_BRAKVEL_CL_PPRAHMEN::ReportLedCount(const Recompute& r) {
    const long ledCount = GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1);
    CSearchLOList cornices;
    cornices.SearchKey(this, CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ, SUCHMODUS_ZR_VORFAHREN);
    bool inCornice = false;
    for (long i = 0; i < cornices.GetLOCount(); ++i)
        if (cornices.GetLO(i)) {
            inCornice = true;
            r.po.get()->DelLong(VAR_BRAKVEL_LED_ANZAHL_L);
        }
    if (!inCornice)
        r.po.get()->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, ledCount, true);
}

// LED side stiles: offered and made as the catalogue allows for this frame kind. The right
// stile's offset follows the wardrobe's sliding-door count.
void C_BRAKVEL_CL_PPRAHMEN::OfferLedStiles(Recompute& r) {
    r.slidingDoorCount = r.po.Feature(FN_BRAKVEL_ANZAHL_STS_S);
    F_SD(FN_BRAKVEL_OFFSET_SEITENSTOLLEN_RE_PY_D,
         IsOneOf(r.slidingDoorCount, STS_ANZAHL_STOLLEN_RE_BUENDIG) ? 0.0 : RIGHT_STILE_OFFSET);

    r.kind = FrameOrCorniceKind(r.po, this);
    r.frameKind = FinishValueOf(this, VI_PP_KRANZ_TYP);
    r.frameFinish = FinishValueOf(this, VI_PP_KRANZ_AUSF);
    r.stiles = GetStringLocal(VAR_BRAKVEL_PP_LED_STOLLEN_S, "");
    const std::string notAllowed =
        Ctp(this, CTP_BRAKVEL_PP_LED_STOLLEN_BEL_NICHT_ERLAUBT_S, r.kind, "");
    const std::string allowed =
        Ctp(this, CTP_BRAKVEL_PP_LED_BEL_SEITENSTOLLEN_ERLAUBT_JN_S, SEL_SEITENSTOLLEN, r.kind);
    if (allowed == SCHALTER_NEIN)
        r.offer = {false, false};
    if (notAllowed == SCHALTER_NEIN)
        r.offer = {false, false};
    const std::string sel = r.po.ClassId() == CLASSID_BRAKVEL_MSCHRANK_PO ? SEL_DT : "";
    if (Ctp(this, CTP_BRAKVEL_PP_LED_STOLLEN_BEL_PQUADER_ERLAUBT_S, SEL_PROGINFO, sel) ==
            SCHALTER_NEIN &&
        r.stiles == PP_LED_STOLLEN)
        r.offer.led = false;
    if (notAllowed == SCHALTER_NUR_UM && r.stiles == PP_LED_STOLLEN_UM)
        r.offer.led = false;
    if (r.stiles == PP_LED_STOLLEN_UM && r.assembly == PP_TEIL_SEITENSTOLLEN)
        r.offer.led = false;
    if (r.offer.box)
        CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, r.dx, r.dy, r.dz,
                                     VAR_BRAKVEL_PP_LED_STOLLEN_S, QUADER_ZR_SEITEN_MASKE, false,
                                     PP_ZR_PICK_TYP, 0);
    r.carcass = FinishValueOf(this, VI_KORPUS);
}

// The LED stile article from the range tables; a found article names the assembly too.
void C_BRAKVEL_CL_PPRAHMEN::AskLedStileArticle(Recompute& r) {
    if (r.stiles.empty() || !r.offer.led)
        return;
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string ct = r.po.Feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S);
    std::string article = ic->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, ct + PP_LED_TABELLE_SUFFIX, r.dz, TABELLE_EINZELWERT);
    const std::string typeGroup = Zr2String(r.po.LongLocal(VAR_ZR_TYPGRUPPE_L, 0));
    const std::string p1 =
        Ctp(this, CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_BELEUCHTUNG_S, typeGroup, r.stiles);
    std::string p2 = Ctp(this, CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_CT_BELEUCHTUNG_S, ct, r.stiles);
    if (IsOneOf(r.programme, PROGRAMME_PP_LED_MIT_VAR3))
        p2 += "_" + r.po.StringLocal(VAR_ZR_VAR3_S);
    if (IsOneOf(r.programme, PROGRAMME_PP_LED_MIT_STS))
        p2 += "_" + r.slidingDoorCount;
    for (const std::string& table : {p1, p2}) {
        if (table.empty())
            continue;
        const std::string found = ic->ZweiBereicheTableGetInfoValue(
            this, SUFFIX_ZWEI_BEREICHS_TABELLE, table, r.dx, r.dz);
        if (!found.empty())
            article = found;
    }
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, 0L, r.stiles,
                                 r.programme, true) != 0) {
        std::string table = r.stiles + "_" + r.frameFinish;
        if (r.programme == PROG_TONQ)
            table += "_" + r.slidingDoorCount;
        article = ic->DreiBereicheTableGetInfoValue(this, SUFFIX_DREI_BEREICHS_TABELLE, table, r.dx,
                                                    r.dy, r.dz);
    }
    if (!article.empty()) {
        r.assembly += "_" + r.stiles;
        AskArticlePosition(*this, AUFRUF_POS_PP_LED_STOLLEN, r.carcass + article, POS_KIND_0);
        r.ledArticle = true;
    }
}

// The stile width and the cornice sizes of this frame, for the wardrobe's outline and the
// cornice above it.
void C_BRAKVEL_CL_PPRAHMEN::HandSizesToWardrobe(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    auto ctpDouble = [&](const char* key, const std::string& sel1) {
        return ic->CtpTableGetInfoValue(this, key, 0.0, sel1, "", true);
    };
    const std::string named = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
    auto featureOnOwner = [&](const char* feature, double value) {
        if (!named.empty() && value > 0.0)
            r.po.get()->F_SD(feature, value);
        else
            r.po.get()->FeatureDelFeature(feature);
    };
    r.stileWidth = ctpDouble(CTP_BRAKVEL_PP_SEITENSTOLLEN_DX_D, named);
    featureOnOwner(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, r.stileWidth);
    const std::string corniceName =
        r.programme == PROG_GY34 ? std::string(PP_KRANZLEISTE_DT) : named;
    featureOnOwner(FN_BRAKVEL_PP_KRANZ_DZ_D, ctpDouble(CTP_BRAKVEL_PP_KRANZ_DZ_D, corniceName));
    featureOnOwner(FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D,
                   ctpDouble(CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D, corniceName));
}

// A frame with stiles keeps its neighbours off them with a body beside each.
void C_BRAKVEL_CL_PPRAHMEN::KeepNeighboursOffStiles(const Recompute& r) {
    if (!IsOneOf(r.kind, PP_RAHMEN_MIT_STOLLEN))
        return;
    const double d = r.stileWidth > 0.0 ? r.stileWidth : STILE_WIDTH;
    const double bodyDepth = r.po.DimY() - BODY_DEPTH_REDUCTION;
    AskKeepApartBody(*this, AUFRUF_KOLLISION_LI, d, bodyDepth, r.po.DimZ(), -d, 0.0, 0.0);
    AskKeepApartBody(*this, AUFRUF_KOLLISION_RE, d, bodyDepth, r.po.DimZ(), r.dx, 0.0, 0.0);
}

// Shortening surcharges, asked with the assembly name the frame is built with.
void C_BRAKVEL_CL_PPRAHMEN::AskShorteningSurcharges(const Recompute& r) {
    const OwnerPo& po = r.po;
    const std::string heightArticle =
        Ctp(this, CTP_BRAKVEL_KUERZUNG_ARTNR_PP_STOLLEN_DZ_S, SEL_PROGINFO, r.assembly);
    if (po.DoubleGlobal(VAR_ZR_DZ_STANDARD_D, 0.0) > po.DimZ()) {
        if (r.ledArticle)
            RedBoxAddEntry(RB_KEINE_HOEHENKUERZUNG_LED_PP);
        else if (!heightArticle.empty())
            AskArticlePosition(*this, AUFRUF_POS_PP_KUERZUNG_DZ, r.carcass + heightArticle,
                               POS_KIND_1);
    }
    const std::string widthArticle =
        Ctp(this, CTP_BRAKVEL_KUERZUNG_ARTNR_PP_KRANZ_DX_S, SEL_PROGINFO, r.assembly);
    if (Ctp(this, CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, SEL_PROGINFO, r.programme) == SCHALTER_ON &&
        !CZrMath3D::Equal(po.DimX(), po.DoubleGlobal(VAR_ZR_DX_STANDARD_D, 0.0), WIDTH_TOLERANCE) &&
        !widthArticle.empty())
        AskArticlePosition(*this, AUFRUF_POS_PP_KUERZUNG_DX, r.carcass + widthArticle, POS_KIND_1);
    const std::string depthArticle =
        Ctp(this, CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, SEL_PROGINFO, "");
    if (Ctp(this, CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, SEL_PROGINFO, r.programme) == SCHALTER_ON &&
        !CZrMath3D::Equal(po.DimY(), po.DoubleGlobal(VAR_ZR_DY_STANDARD_D, 0.0), TIEFE_TOLERANZ) &&
        !depthArticle.empty())
        AskArticlePosition(*this, AUFRUF_POS_PP_KUERZUNG_DY, r.carcass + depthArticle, POS_KIND_1);
}
