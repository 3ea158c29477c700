#include "C_BRAKVEL_ECKSCHRANK_PO.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelRoofCut.h"
#include "BrakvelRowSides.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"
#include "BrakvelWardrobeKeys.h"
#include "BrakvelWardrobeNumbers.h"
#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

using namespace brakvel_da;

namespace {
// Mode of the single-front hinge change.
constexpr long HINGE_CHANGE_MODE = 1;
// Bit of VAR_ZR_SCHLUESSEL_BITS_L that makes the carcass finish a property key.
constexpr long CARCASS_KEY_BIT = 1;

// Finish n of obj: when the programme defines it, its variable becomes a key and its value and
// family are read where asked for. Returns the variable (0 when not defined).
long KeyedFinish(CPO_ZR& obj, long n, std::string* value, std::string* family) {
    const long idx = FinishIndex(&obj, n);
    if (idx > 0) {
        obj.AddKey(idx);
        if (value)
            *value = FinishValue(&obj, idx);
        if (family)
            *family = GetClTools()->GetAusfFamilie_VonProgproperties(&obj, idx, 0, false);
    }
    return idx;
}

} // namespace

C_BRAKVEL_ECKSCHRANK_PO::C_BRAKVEL_ECKSCHRANK_PO() {
    m_ClassId = CLASSID_BRAKVEL_ECKSCHRANK_PO;
    SetTypeText("C_BRAKVEL_ECKSCHRANK_PO");
    AddKey(CLASSID_BRAKVEL_ECKSCHRANK_PO);
    AddKey(KEY_BRAKVEL_BEL_SET);
}

C_BRAKVEL_ECKSCHRANK_PO::~C_BRAKVEL_ECKSCHRANK_PO() = default;

void C_BRAKVEL_ECKSCHRANK_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_ECKSCHRANK_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Recompute r;
        // The keys of the front and frame finishes come before the base recompute, those of the
        // sliding-door front and of finishes 521 and 527 after it.
        SetFinishKeysBeforeBase(r);
        C_BRAKVEL_MASTERPO::Run();
        SetFinishKeysAfterBase(r);
        AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
        AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);
        ReadValues(r);

        RefuseSlopedCeiling();
        SetCornerOffsets(r);
        ChangeHinge(r);
        SetFrontInCarcassColour(r);

        CheckNeighboursAndEndPanels(r);
        BuildAssembliesAndArticle(r);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

void C_BRAKVEL_ECKSCHRANK_PO::SetFinishKeysBeforeBase(Recompute& r) {
    if (GetLongGlobal(VAR_ZR_SCHLUESSEL_BITS_L, 0, 0) & CARCASS_KEY_BIT)
        AddFinishKey(this, FinishIndex(this, VI_KORPUS));
    r.carcass = FinishValueOf(this, VI_KORPUS);
    WriteFinish(this, FinishIndex(this, VI_AUSF_503), r.carcass);

    r.finish512Key = KeyedFinish(*this, VI_AUSF_512, nullptr, nullptr);
    KeyedFinish(*this, VI_FRONT, &r.front, &r.frontFamily);
    r.frameKindKey = KeyedFinish(*this, VI_PP_KRANZ_TYP, nullptr, nullptr);
    r.frameFinishKey = KeyedFinish(*this, VI_PP_KRANZ_AUSF, nullptr, nullptr);
    KeyedFinish(*this, VI_AUSF_533, nullptr, &r.finish533Family);
    r.finish511Key = FinishIndex(this, VI_AUSF_511);
}

void C_BRAKVEL_ECKSCHRANK_PO::SetFinishKeysAfterBase(Recompute& r) {
    KeyedFinish(*this, VI_FRONT_STS, &r.slidingFront, &r.slidingFrontFamily);
    KeyedFinish(*this, VI_AUSF_521, &r.finish521, nullptr);
    KeyedFinish(*this, VI_AUSF_527, nullptr, &r.finish527Family);
}

void C_BRAKVEL_ECKSCHRANK_PO::ReadValues(Recompute& r) {
    r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.assembly = F_GS(FN_BRAKVEL_SCHRA_PO_BG_S, "", 0, false, false);
    r.manufacturer = Upper(GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
    r.programme = Upper(GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0));
    r.article = GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0);
    r.typeGroup = GetLongGlobal(VAR_ZR_TYPGRUPPE_L, 0, 0);
    r.typeGroupText = Zr2String(r.typeGroup);
}

void C_BRAKVEL_ECKSCHRANK_PO::RefuseSlopedCeiling() {
    // The corner wardrobe cannot be cut under a sloped ceiling; only its cabinet forms that reach
    // the ceiling are tested, and the message is the only reaction.
    const std::string cft = F_GS(ZR_CFT, "", 0, false, false);
    if (cft == CFT_1 || cft == CFT_2 || cft == CFT_2_BS)
        RefuseUnderRoof(*this);
}

void C_BRAKVEL_ECKSCHRANK_PO::SetCornerOffsets(const Recompute& r) {
    CZrInfoCenter* info = GetZrInfoCenter();
    auto offset = [&](long column, const char* feature) {
        const std::string v =
            info->ApTableGetInfoValue(r.manufacturer, r.programme, r.typeGroupText, "",
                                      FN_BRAKVEL_SCHRA_PO_BG_S, "", column, 1, nullptr, "", -1);
        // An empty answer leaves the feature as an earlier recompute set it.
        if (!v.empty())
            F_SD(feature, platform::TextToDouble(v));
    };
    offset(AP_BRAKVEL_ECKE_OFFSET_LI_SPALTE, FN_BG_ECKE_OFFSET_LI_D);
    offset(AP_BRAKVEL_ECKE_OFFSET_RE_SPALTE, FN_BG_ECKE_OFFSET_RE_D);
}

void C_BRAKVEL_ECKSCHRANK_PO::ChangeHinge(Recompute& r) {
    const long allowed = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_SCHRA_ANSCHLAGWECHSEL_ERLAUBT_L, 0L, r.ct, SEL_PROGSCHALTER, true);
    r.hinge = GetStringGlobal(VAR_ZR_ANSCHLAG_S, ANSCHLAG_LINKS, 0);
    if (allowed == 0)
        return;
    GetClTools()->FrontAnschlagWechselEinzelFront(this, HINGE_CHANGE_MODE);
    const std::string fixed = GetStringGlobal(VAR_ZR_ANSCHLAG_FIX_S, "", 0);
    if (!fixed.empty())
        r.hinge = fixed;
    AddString(VAR_BRAKVEL_ECK_ANSCHLAG_S, r.hinge, true);
}

void C_BRAKVEL_ECKSCHRANK_PO::SetFrontInCarcassColour(const Recompute& r) {
    const std::string same = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, "", SEL_PROGINFO, r.programme, true);
    if (same != SCHALTER_JA)
        return;
    if (r.slidingFront == AUSF_WIE_KORPUS)
        F_SS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, "_" + r.slidingFront);
    else
        FeatureDelFeature(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S);
}

bool C_BRAKVEL_ECKSCHRANK_PO::SetAlignByDrop(long mode, double m[4][4]) {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_ECKSCHRANK_PO::SetAlignByDrop");
    try {
        BRAKVEL_TRACE_BEGIN();
        const RowSides sides = ReadRowSides(this);
        CClAlignAndDrop* placer = GetClAlignAndDrop();
        if (!placer->GA_SetAlignByDrop(this, mode, m, sides.outer, sides.middle, sides.rowKind))
            return false;

        // Beside a modular or sliding-door wardrobe the corner wardrobe builds itself anew at
        // once; elsewhere the host's next recompute follows.
        CPO_ZR* hit = placer->SetAlignByDrop_GetCurrentHitPo(this);
        if (hit && (hit->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_STS_PO ||
                    hit->GetClassId() == CLASSID_BRAKVEL_MSCHRANK_PO)) {
            MovePOLeftRight(0.0);
            MovePOFrontBack(0.0);
            Run();
        }
        return true;
    }
    BRAKVEL_TRACE_CATCH(false)
}
