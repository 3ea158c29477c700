/*
 * Recomputes a hinged-door wardrobe standing in a row, on top of the row base recompute. The base
 * recompute runs first. The steps after it gather their inputs into one Recompute value that is
 * passed from step to step: manufacturer and programme, finish keys, construction type, hinge
 * code, main assembly and cut height. The main assembly child is requested next. Then come the
 * depth-shortening position, the neighbour types, the article number, the light, the glass tops
 * and the frame. Children are run last. SetFinishKeys must come before AskDepthShortening, which
 * uses the carcass finish. FindNeighbourTypes must come before FindArticleNumber, which receives
 * the right neighbour's construction type inside articleInputs.
 */
#include "C_BRAKVEL_GA_SCHRA_PO.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelTrace.h"
#include "BrakvelUtil.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// Mode of the single-front hinge change.
constexpr long HINGE_CHANGE_MODE = 10;
} // namespace

C_BRAKVEL_GA_SCHRA_PO::C_BRAKVEL_GA_SCHRA_PO() {
    m_ClassId = CLASSID_BRAKVEL_GA_SCHRA_PO;
    SetTypeText("C_BRAKVEL_GA_SCHRA_PO");
    // The class id also serves as a key, beside the light-set key.
    AddKey(CLASSID_BRAKVEL_GA_SCHRA_PO);
    AddKey(KEY_BRAKVEL_BEL_SET);
}

void C_BRAKVEL_GA_SCHRA_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_GA_SCHRA_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        // Runs first, so the neighbour, basic/add-on and side variables it writes are in place
        // before anything below reads them.
        C_BRAKVEL_GA_SCHRA_MASTERPO::Run();

        Recompute r;
        r.articleInputs.manufacturer = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        // Manufacturer and programme are upper-cased once here, before every comparison and table
        // lookup below uses them.
        ZRStringToUpper_(r.articleInputs.manufacturer);
        r.articleInputs.programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        ZRStringToUpper_(r.articleInputs.programme);
        SetFinishKeys(r);

        const double width = GetDimX();
        const double depth = GetDimY();
        const double height = GetDimZ();
        r.articleInputs.constrType = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        const std::string& ct = r.articleInputs.constrType;
        const std::string& p = r.articleInputs.programme;
        r.article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        r.typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        r.articleInputs.var1 = GetStringGlobal(VAR_ZR_VAR1_S, "", 0);
        AddString(VAR_ZR_CONSTR_TYPE_S, ct, true);
        r.stiles = GetStringLocal(VAR_BRAKVEL_SEITENSTOLLEN_S, "");
        r.stileExtra = GetStringLocal(VAR_BRAKVEL_STOLLEN_ZUSATZ_S, "");
        r.glassLeft = GetStringLocal(VAR_BRAKVEL_GLASAUFLAGE_LI_S, "");
        r.glassRight = GetStringLocal(VAR_BRAKVEL_GLASAUFLAGE_RE_S, "");
        // The cut starts at the full height. CutUnderRoof works on it, and the assembly call and
        // positions below use r.cut as the carcass height.
        r.cut = height;

        // Main assembly: the article's own when the AP table names one.
        r.assembly = GetZrInfoCenter()->ApTableGetInfoValue(
            r.articleInputs.manufacturer, p, r.article, "", FN_BRAKVEL_GA_SCHRA_PO_BG_S, "",
            AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
        // Without an AP entry, the article number itself names the assembly.
        if (r.assembly.empty())
            r.assembly = r.article;

        // Hinge code of the article: single-door wardrobes change their hinge themselves.
        r.articleInputs.hinge = GetStringLocal(VAR_ZR_BG_SUFFIX_S, "");
        // A wardrobe counts as single-door when it is one of the two single-front types, or when
        // it is a one-door type in a single-door programme.
        const bool singleDoor = ct == CT_SCHRA_GA_1DT || ct == CT_SCHRA_GA_FT ||
                                (IsOneOf(p, PROGRAMME_EINZELTUER) && ct == CT_SCHRA_1DT);
        if (singleDoor) {
            GetClTools()->FrontAnschlagWechselEinzelFront(this, HINGE_CHANGE_MODE);
            // After the change, the hinge is read back from the hinge variable. A non-empty fixed
            // hinge overrides it.
            r.articleInputs.hinge = GetStringLocal(VAR_ZR_ANSCHLAG_S, "");
            const std::string fixed = GetStringGlobal(VAR_ZR_ANSCHLAG_FIX_S, "", 0);
            if (!fixed.empty())
                r.articleInputs.hinge = fixed;
        }
        AddString(VAR_BRAKVEL_ARTNR_ANSCHLAG_S, r.articleInputs.hinge, true);

        // The cornice over the row is made by the host from every wardrobe's line.
        if (IsOneOf(p, PROGRAMME_GENKRANZ)) {
            GetBrakvelUtil()->ErzeugeGenlinesKranz(this, height, r.corniceType);
            r.genLines = true;
        }
        if (ct == CT_SCHRA_FUNK)
            GetBrakvelUtil()->AufTeilungsModul(this);

        CutUnderRoof(r);

        if (!r.assembly.empty()) {
            // When the assembly child cannot be requested, the recompute ends here. No neighbour
            // search, article, light, frame or ChildRun follows.
            if (!AskAssemblyCall(*this, AUFRUF_BG_STANDARD, width, depth, r.cut, r.assembly))
                return;
            // The offset is the cut-away height, made negative. For example, height 2200 with a
            // cut at 2000 gives -200.
            AddDouble(VAR_ZR_VERSATZ_PZ_D, -(height - r.cut), true);
        }
        AskDepthShortening(r);
        FindNeighbourTypes(r);
        FindArticleNumber(r.articleInputs);
        BuildLight();
        BuildGlassTops(r);
        BuildFrameStilesAndOutline(r);

        // The frame writes its LED count for this recompute only.
        if (GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1) > 0)
            DelLong(VAR_BRAKVEL_LED_ANZAHL_L);
        // Runs only after every child has been requested above.
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

void C_BRAKVEL_GA_SCHRA_PO::SetFinishKeys(Recompute& r) {
    const long carcassIndex = FinishIndex(this, VI_KORPUS);
    // Bit 0 of the key bits makes the carcass finish a property key.
    if (GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0) & 1)
        AddFinishKey(this, carcassIndex);
    r.articleInputs.carcass = FinishValue(this, carcassIndex);

    const long front = FinishIndex(this, VI_FRONT);
    if (r.articleInputs.programme == PROG_EW10) {
        AddFinishKey(this, front);
        AddFinishKey(this, FinishIndex(this, VI_AUSF_533));
    }
    r.articleInputs.front = FinishValue(this, front);

    // Adds the finish index as a key only when it is above zero. The value is returned either way,
    // and the calls for 504, 508 and 509 keep only the key.
    auto keyIfDefined = [&](long n) {
        const long idx = FinishIndex(this, n);
        if (idx > 0)
            AddKey(idx);
        return FinishValue(this, idx);
    };
    r.glassTopFinish = keyIfDefined(VI_AUSF_511);
    keyIfDefined(VI_AUSF_504);
    keyIfDefined(VI_AUSF_508);
    keyIfDefined(VI_AUSF_509);
    r.frameFinish = keyIfDefined(VI_PP_KRANZ_AUSF);
    r.frameKind = keyIfDefined(VI_PP_KRANZ_TYP);
    r.corniceType = keyIfDefined(VI_KRANZ_TYP);
}

void C_BRAKVEL_GA_SCHRA_PO::AskDepthShortening(const Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    const std::string article = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KUERZUNG_ARTNR_PRO_MODUL_DY_S, "", SEL_PROGINFO, "", true);
    const std::string on = info->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S, "", SEL_PROGINFO, r.articleInputs.programme, true);
    const double standard = GetDoubleGlobal(VAR_ZR_DY_STANDARD_D, 0.0, 0);
    // Charges a shortening position only when the programme switch is on, the depth differs from
    // the standard depth beyond the tolerance, and a shortening article is named. The position
    // text is the carcass finish followed by that article.
    if (on == SCHALTER_ON && !CZrMath3D::Equal(GetDimY(), standard, TIEFE_TOLERANZ) &&
        !article.empty())
        AskArticlePosition(*this, AUFRUF_POS_TIEFE, GetDimX(), GetDimY(), r.cut,
                           r.articleInputs.carcass + article, POS_KIND_1);
}

void C_BRAKVEL_GA_SCHRA_PO::FindNeighbourTypes(Recompute& r) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;
    // The filter is set once and serves both rays.
    mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    const double y = GetDimY() * 0.5;
    const double z = GetDimZ() * 0.5;
    double hit[3] = {0.0, 0.0, 0.0};

    const double leftStart[3] = {0.0, y, z};
    const double leftDir[3] = {-1.0, 0.0, 0.0};
    double length = NACHBAR_STRAHL;
    // On the left only the fact of a hit is kept. Any planning object counts, with no class check.
    r.leftHit = mc->TouchInfoGetIntersectionLineWithPoly(this, leftStart, leftDir, hit, length, 1,
                                                         "") != nullptr;

    const double rightStart[3] = {GetDimX(), y, z};
    const double rightDir[3] = {1.0, 0.0, 0.0};
    length = NACHBAR_STRAHL;
    CPO_ZR* right =
        mc->TouchInfoGetIntersectionLineWithPoly(this, rightStart, rightDir, hit, length, 1, "");
    r.rightHit = right != nullptr;
    // An empty string stands for no right neighbour.
    r.articleInputs.rightConstrType =
        right ? right->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) : std::string();
}
