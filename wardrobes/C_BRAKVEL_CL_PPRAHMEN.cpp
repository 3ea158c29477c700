#include "C_BRAKVEL_CL_PPRAHMEN.h"

#include "BrakvelChild.h"
#include "BrakvelComponent.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelTrace.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// Offset (mm, y) of the right stile, unless the sliding-door count puts it flush.
constexpr double kOffsetStollenRechts = 30.0;
// Width (mm) of a side stile when the catalogue gives none, and how much shallower (mm) than
// the wardrobe the keep-apart bodies beside the stiles are.
constexpr double kStollenBreite = 32.0;
constexpr double kKoerperTiefeKuerzer = 100.0;
// Tolerances (mm) within which a wardrobe counts as standard width and depth.
constexpr double kBreiteToleranz = 5.0;
constexpr double kTiefeToleranz = 2.0;
// The rows of the LED range table that depend on the height only.
constexpr double kEinzelwert = 1.0;

// Whether the LED side stiles are offered, and whether an LED stile article may be made.
struct LedOffer {
    bool box = true;
    bool led = true;
};
} // namespace

C_BRAKVEL_CL_PPRAHMEN::C_BRAKVEL_CL_PPRAHMEN() {
    m_ClassId = CLASSID_BRAKVEL_CL_PPRAHMEN;
    SetTypeText("C_BRAKVEL_CL_PPRAHMEN");
    AddKey(CLASSID_BRAKVEL_CL_PPRAHMEN);
}

void C_BRAKVEL_CL_PPRAHMEN::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_CL_PPRAHMEN::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        BRAKVEL_TRACE_MARK();
        C_BRAKVEL_CL::Run();
        CZrInfoCenter* ic = GetZrInfoCenter();
        auto ctp = [&](const char* key, const std::string& sel1, const std::string& sel2) {
            return ic->CtpTableGetInfoValue(this, key, "", sel1, sel2, true);
        };
        auto ctpDouble = [&](const char* key, const std::string& sel1) {
            return ic->CtpTableGetInfoValue(this, key, 0.0, sel1, "", true);
        };
        std::string teil = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        const std::string prog = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const OwnerPo po(this);
        // The frame writes its LED count and sizes onto its wardrobe: without one it builds
        // nothing.
        if (!po)
            return;
        const long ledCount = GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1);
        const double dx = GetDimX();
        const double dy = GetDimY();
        const double dz = GetDimZ();

        // LED count: a frame inside a cornice assembly takes the wardrobe's count away instead.
        CSearchLOList cornices;
        cornices.SearchKey(this, CLASSID_BRAKVEL_SCHRA_BG_GENKRANZ, SUCHMODUS_ZR_VORFAHREN);
        bool inCornice = false;
        for (long i = 0; i < cornices.GetLOCount(); ++i)
            if (cornices.GetLO(i)) {
                inCornice = true;
                po.get()->DelLong(VAR_BRAKVEL_LED_ANZAHL_L);
            }
        if (!inCornice)
            po.get()->AddLong(VAR_BRAKVEL_LED_ANZAHL_L, ledCount, true);

        const std::string sts = po.Feature(FN_BRAKVEL_ANZAHL_STS_S);
        F_SD(FN_BRAKVEL_OFFSET_SEITENSTOLLEN_RE_PY_D,
             IsOneOf(sts, STS_ANZAHL_STOLLEN_RE_BUENDIG) ? 0.0 : kOffsetStollenRechts);

        // LED side stiles: offered and made as the catalogue allows for this frame kind.
        const std::string var3 = po.StringLocal(VAR_ZR_VAR3_S);
        const std::string kind = PpKranzArt(po, this);
        const std::string a514 = AusfWertVonVI(this, VI_PP_KRANZ_TYP);
        const std::string a525 = AusfWertVonVI(this, VI_PP_KRANZ_AUSF);
        const std::string stiles = GetStringLocal(VAR_BRAKVEL_PP_LED_STOLLEN_S, "");
        const std::string notAllowed =
            ctp(CTP_BRAKVEL_PP_LED_STOLLEN_BEL_NICHT_ERLAUBT_S, kind, "");
        const std::string allowed =
            ctp(CTP_BRAKVEL_PP_LED_BEL_SEITENSTOLLEN_ERLAUBT_JN_S, SEL_SEITENSTOLLEN, kind);
        LedOffer offer;
        if (allowed == SCHALTER_NEIN)
            offer = {false, false};
        if (notAllowed == SCHALTER_NEIN)
            offer = {false, false};
        const std::string sel = po.ClassId() == CLASSID_BRAKVEL_MSCHRANK_PO ? SEL_DT : "";
        if (ctp(CTP_BRAKVEL_PP_LED_STOLLEN_BEL_PQUADER_ERLAUBT_S, SEL_PROGINFO, sel) ==
                SCHALTER_NEIN &&
            stiles == PP_LED_STOLLEN)
            offer.led = false;
        if (notAllowed == SCHALTER_NUR_UM && stiles == PP_LED_STOLLEN_UM)
            offer.led = false;
        if (stiles == PP_LED_STOLLEN_UM && teil == PP_TEIL_SEITENSTOLLEN)
            offer.led = false;
        if (offer.box)
            CClPolygonHelper::PPQuader11(this, 0.0, 0.0, 0.0, dx, dy, dz,
                                         VAR_BRAKVEL_PP_LED_STOLLEN_S, QUADER_ZR_SEITEN_MASKE,
                                         false, PP_ZR_PICK_TYP, 0);
        const std::string korpus = AusfWertVonVI(this, VI_KORPUS);

        bool ledArticle = false;
        if (!stiles.empty() && offer.led) {
            const std::string ct = po.Feature(FN_ZR_PLANTYPE_CONSTR_TYPE_S);
            std::string article = ic->ZweiBereicheTableGetInfoValue(
                this, SUFFIX_ZWEI_BEREICHS_TABELLE, ct + PP_LED_TABELLE_SUFFIX, dz, kEinzelwert);
            const std::string typeGroup = Zr2String(po.LongLocal(VAR_ZR_TYPGRUPPE_L, 0));
            const std::string p1 =
                ctp(CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_BELEUCHTUNG_S, typeGroup, stiles);
            std::string p2 = ctp(CTP_BRAKVEL_SUCHPARAM_PPRAHMEN_CT_BELEUCHTUNG_S, ct, stiles);
            if (IsOneOf(prog, PROGRAMME_PP_LED_MIT_VAR3))
                p2 += "_" + var3;
            if (IsOneOf(prog, PROGRAMME_PP_LED_MIT_STS))
                p2 += "_" + sts;
            for (const std::string& table : {p1, p2}) {
                if (table.empty())
                    continue;
                const std::string found = ic->ZweiBereicheTableGetInfoValue(
                    this, SUFFIX_ZWEI_BEREICHS_TABELLE, table, dx, dz);
                if (!found.empty())
                    article = found;
            }
            if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_DREI_BEREICH_VERWENDEN_STS_L, 0L, stiles,
                                         prog, true) != 0) {
                std::string table = stiles + "_" + a525;
                if (prog == PROG_TONQ)
                    table += "_" + sts;
                article = ic->DreiBereicheTableGetInfoValue(this, SUFFIX_DREI_BEREICHS_TABELLE,
                                                            table, dx, dy, dz);
            }
            if (!article.empty()) {
                teil += "_" + stiles;
                AskPositionOfKind(*this, AUFRUF_POS_PP_LED_STOLLEN, korpus + article, 0);
                ledArticle = true;
            }
        }

        if (!AskAssemblyCall(*this, AUFRUF_BG_STANDARD, dx, dy, dz, teil))
            return;
        if (ctp(CTP_BRAKVEL_AUSF_PP_KRANZ_NICHT_ERLAUBT_S, a514, korpus) == SCHALTER_NEIN)
            RedBoxAddEntry(RB_PPRAHMEN_NICHT_IN_AUSF_LIEFERBAR);

        // The stile width and the cornice sizes of this frame, for the wardrobe's outline and
        // the cornice above it.
        const std::string named = GetStringLocal(VAR_ZR_TEIL_BG_S, "");
        auto featureOnOwner = [&](const char* feature, double value) {
            if (!named.empty() && value > 0.0)
                po.get()->F_SD(feature, value);
            else
                po.get()->FeatureDelFeature(feature);
        };
        const double stileWidth = ctpDouble(CTP_BRAKVEL_PP_SEITENSTOLLEN_DX_D, named);
        featureOnOwner(FN_BRAKVEL_BEM_PP_SEITENSTOLLEN_DX_D, stileWidth);
        const std::string corniceName = prog == PROG_GY34 ? std::string(PP_KRANZLEISTE_DT) : named;
        featureOnOwner(FN_BRAKVEL_PP_KRANZ_DZ_D, ctpDouble(CTP_BRAKVEL_PP_KRANZ_DZ_D, corniceName));
        featureOnOwner(FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D,
                       ctpDouble(CTP_BRAKVEL_PP_KRANZ_DY_OFFSET_D, corniceName));

        if (IsOneOf(kind, PP_RAHMEN_MIT_STOLLEN)) {
            const double d = stileWidth > 0.0 ? stileWidth : kStollenBreite;
            const double bodyDepth = po.DimY() - kKoerperTiefeKuerzer;
            AskKeepApartBody(*this, AUFRUF_KOLLISION_LI, d, bodyDepth, po.DimZ(), -d, 0.0, 0.0);
            AskKeepApartBody(*this, AUFRUF_KOLLISION_RE, d, bodyDepth, po.DimZ(), dx, 0.0, 0.0);
        }

        // Shortening surcharges, asked with the assembly name the frame is built with.
        const std::string heightArticle =
            ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_STOLLEN_DZ_S, SEL_PROGINFO, teil);
        if (po.DoubleGlobal(VAR_ZR_DZ_STANDARD_D, 0.0) > po.DimZ()) {
            if (ledArticle)
                RedBoxAddEntry(RB_KEINE_HOEHENKUERZUNG_LED_PP);
            else if (!heightArticle.empty())
                AskPositionOfKind(*this, AUFRUF_POS_PP_KUERZUNG_DZ, korpus + heightArticle, 1);
        }
        const std::string widthArticle =
            ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_PP_KRANZ_DX_S, SEL_PROGINFO, teil);
        if (ctp(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S, SEL_PROGINFO, prog) == SCHALTER_ON &&
            !CZrMath3D::Equal(po.DimX(), po.DoubleGlobal(VAR_ZR_DX_STANDARD_D, 0.0),
                              kBreiteToleranz) &&
            !widthArticle.empty())
            AskPositionOfKind(*this, AUFRUF_POS_PP_KUERZUNG_DX, korpus + widthArticle, 1);
        const std::string depthArticle =
            ctp(CTP_BRAKVEL_KUERZUNG_ARTNR_KRANZ_RUECK_DY_S, SEL_PROGINFO, "");
        if (ctp(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, SEL_PROGINFO, prog) == SCHALTER_ON &&
            !CZrMath3D::Equal(po.DimY(), po.DoubleGlobal(VAR_ZR_DY_STANDARD_D, 0.0),
                              kTiefeToleranz) &&
            !depthArticle.empty())
            AskPositionOfKind(*this, AUFRUF_POS_PP_KUERZUNG_DY, korpus + depthArticle, 1);

        BRAKVEL_TRACE_MARK();
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}
