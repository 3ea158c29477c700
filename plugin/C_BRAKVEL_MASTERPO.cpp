/*
 * Runs the shared first recompute of a planning object. After the platform's own planning-object
 * recompute, Run reads the manufacturer, programme, Var1, construction type and cornice type once
 * into a Recompute record. It then hands that record through a fixed chain of steps. The steps
 * read the finishes, set property keys, pin shortened sizes, order the ofront height position,
 * draw the facing-material text, copy finishes, write the model number, flag undeliverable
 * finishes, name the graphic variant, drop frame sizes and fill in the default material.
 */
#include "C_BRAKVEL_MASTERPO.h"

#include "BrakvelAccessoryCodes.h"
#include "BrakvelAccessoryRule.h"
#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"
#include "BrakvelSchraCodes.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"
#include "BrakvelUtil.h"

#include "ZrCatalogTools/CZRBasicTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrGeometry/CZrMath3D.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <iterator>

namespace {

// Programmes whose cornice type comes from the finish VI_KRANZ_TYP when it is set.
constexpr const auto& PROGRAMME_KRANZ_TYP_AUS_AUSF = brakvel_da::PROGRAMME_MIT_MSCHRANK;
// Programmes whose wardrobes take part in the lighting set.
constexpr const char* PROGRAMME_BEL_SET[] = {
    brakvel_da::PROG_VQ10, brakvel_da::PROG_VQ20, brakvel_da::PROG_VQ50, brakvel_da::PROG_KZ10,
    brakvel_da::PROG_KZ20, brakvel_da::PROG_RX10, brakvel_da::PROG_RX20, brakvel_da::PROG_EW10,
    brakvel_da::PROG_EW20, brakvel_da::PROG_HB10, brakvel_da::PROG_HB20, brakvel_da::PROG_TJ10,
    brakvel_da::PROG_TJ20, brakvel_da::PROG_QERN};

// The height position of a VQ50 with an "ofront": made when the height is off the standard.
constexpr const auto& PROGRAMM_VQ50 = brakvel_da::PROG_VQ50;
// Compared exactly with Var1, so case matters.
constexpr char VAR1_OFRONT[] = "ofront";
// Heights within this many units of the standard height count as standard.
constexpr double HOEHE_TOLERANZ = 2.0;

// Low wardrobes get the facing-material text on their top face.
constexpr double FLYOUT_HOEHE_MAX = 1840.0;
// Passed as both text-size arguments of AddText.
constexpr long FLYOUT_TEXT_GROESSE = 5;

// Only this programme runs the front-against-527 deliverability check.
constexpr char PROGRAMM_SPEV[] = "SPEV";

// Material when the programme names no default for it.
constexpr char MATERIAL_STANDARD[] = "MDF";

} // namespace

// Filled in Run and ReadFinishes, then read by the later steps; EvaluateLightingSet is the only
// other step that writes to it, and then only corniceType.
struct C_BRAKVEL_MASTERPO::Recompute {
    std::string manufacturer;
    std::string programme;      // as stored
    std::string programmeUpper; // upper-cased
    std::string var1;
    std::string ct;          // construction type
    std::string corniceType; // cornice type
    // Finish values: the carcass (500), the front (513), and 502, 527 and 533.
    std::string carcass, finish502, front, finish527, finish533;
    // Finish variables: the front (513), the third front (545), the inner carcass (501), and 529.
    long frontKey = 0, finish529Key = 0, front3Key = 0, innerCarcassKey = 0;
};

C_BRAKVEL_MASTERPO::C_BRAKVEL_MASTERPO() { brakvel_da::SetManufacturer(*this); }

C_BRAKVEL_MASTERPO::~C_BRAKVEL_MASTERPO() = default;

void C_BRAKVEL_MASTERPO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MASTERPO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        using namespace brakvel_da;
        // The platform's recompute runs before anything here reads the object's variables.
        CPO_MASTERPO::Run();

        // The article's AP values, until the platform has copied them.
        if (GetLongLocal(VAR_ZR_AP_KOPIE_STATUS_L, 0) < AP_ZR_KOPIE_STATUS_FERTIG)
            GetZrInfoCenter()->ApTable_WriteInfoValuesToVariableIndex(this, AP_ZR_WERT_SPALTE, -1,
                                                                      0);

        // Var1 and the programme come from the global lookup, the cornice type from the object's
        // own string.
        Recompute r;
        r.manufacturer = GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        r.programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        r.programmeUpper = Upper(r.programme);
        // The programme is upper-cased once; that form is also stored in the programme-name
        // feature.
        F_SS(FN_BRAKVEL_PROG_NAME_S, r.programmeUpper);
        r.var1 = GetStringGlobal(VAR_ZR_VAR1_S, "", 0);
        r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
        r.corniceType = GetStringLocal(VAR_BRAKVEL_PP_KRANZ_TYP_S, "");

        // Order matters: EvaluateLightingSet may change the cornice type before the later steps,
        // and ReadFinishes fills the finish fields that every later step uses.
        EvaluateLightingSet(r);
        ReadFinishes(r);
        SetPropertyKeys(r);
        KeepShorteningSwitchedOff(r);
        AskOfrontHeight(r);
        ShowFacingMaterial(r);
        CopyFinishes(r);
        WriteModelNumber(r);
        CheckDeliverability(r);
        NameGraphicVariant(r);
        ForgetFrameSizesWithoutFrame();
        WriteDefaultMaterial(r);
    }
    BRAKVEL_TRACE_CATCH()
}

// Lighting set: an object the evaluation no longer covers does not ask for its set positions,
// so they go.
void C_BRAKVEL_MASTERPO::EvaluateLightingSet(Recompute& r) {
    using namespace brakvel_da;
    // For these programmes a non-empty cornice type on the finish overrides the object's own; an
    // empty one keeps it.
    if (IsOneOf(r.programmeUpper, PROGRAMME_KRANZ_TYP_AUS_AUSF)) {
        const std::string fromFinish = FinishValueOf(this, VI_KRANZ_TYP);
        if (!fromFinish.empty())
            r.corniceType = fromFinish;
    }
    // There are three cases. In the set with an LED cornice, the set is evaluated. In the set
    // without LED, the key is left as it is. Outside the set, the key is dropped.
    if (IsOneOf(r.programmeUpper, PROGRAMME_BEL_SET) && r.corniceType == KRANZ_TYP_LED)
        GetBrakvelUtil()->BelSetAusWerten(this);
    else if (!IsOneOf(r.programmeUpper, PROGRAMME_BEL_SET))
        DelKey(KEY_BRAKVEL_BEL_SET);
}

void C_BRAKVEL_MASTERPO::ReadFinishes(Recompute& r) {
    using namespace brakvel_da;
    // These are the chosen finish texts; the Key fields below are the finish variable indexes that
    // WriteFinish, AddFinishKey and FinishValue take.
    r.carcass = FinishValueOf(this, VI_KORPUS);
    r.finish502 = FinishValueOf(this, VI_AUSF_502);
    r.front = FinishValueOf(this, VI_FRONT);
    r.finish527 = FinishValueOf(this, VI_AUSF_527);
    r.finish533 = FinishValueOf(this, VI_AUSF_533);
    r.frontKey = FinishIndex(this, VI_FRONT);
    r.finish529Key = FinishIndex(this, VI_AUSF_529);
    r.front3Key = FinishIndex(this, VI_FRONT_3);
    r.innerCarcassKey = FinishIndex(this, VI_KORPUS_INNEN);
}

// Property keys: from the article's finish bits where the programme says so.
void C_BRAKVEL_MASTERPO::SetPropertyKeys(const Recompute& r) {
    using namespace brakvel_da;
    CZrInfoCenter* ic = GetZrInfoCenter();
    // A non-zero programme setting routes property keys through the article's finish-bit table;
    // zero falls back to adding the 529 and third-front finish keys directly.
    if (ic->ProgInfoGetInfoValue(r.manufacturer, r.programmeUpper,
                                 PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, 0L, 1) != 0) {
        const std::string a = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        // Sets the info centre's current article, so the base-table read that follows refers to
        // it.
        ic->SetArtikel(r.manufacturer, r.programmeUpper, a, "");
        // An article without finish bits gets no property keys from this branch at all.
        if (!ic->ArtikelInfoBaseTabelGetString(ARTINFO_ZR_SPALTE_AUSF_BITS, "").empty())
            CZRBasicTools::SetPropertyKeysViaAusfBit(this, a, false);
    } else {
        AddFinishKey(this, r.finish529Key);
        AddFinishKey(this, r.front3Key);
    }
}

// Shortening: an axis switched "OFF" may not go below its standard size.
void C_BRAKVEL_MASTERPO::KeepShorteningSwitchedOff(const Recompute& r) {
    using namespace brakvel_da;
    // Each axis switch is read from the CTP table with the programme as selector.
    auto switchValue = [&](const std::string& key) {
        return GetZrInfoCenter()->CtpTableGetInfoValue(this, key, "", SEL_PROGINFO,
                                                       r.programmeUpper, true);
    };
    // Only an exact "OFF" pins the minimum to the standard, so a standard width of 1000 makes 1000
    // the least width and the axis cannot be shortened; any other answer leaves the minimum alone.
    if (switchValue(CTP_BRAKVEL_KUERZUNG_DX_ON_OFF_S) == SCHALTER_OFF)
        AddDouble(VAR_ZR_DX_MIN_D, GetDoubleGlobal(VAR_ZR_DX_STANDARD_D, 0.0, 0), true);
    if (switchValue(CTP_BRAKVEL_KUERZUNG_DY_ON_OFF_S) == SCHALTER_OFF)
        AddDouble(VAR_ZR_DY_MIN_D, GetDoubleGlobal(VAR_ZR_DY_STANDARD_D, 0.0, 0), true);
    if (switchValue(CTP_BRAKVEL_KUERZUNG_DZ_ON_OFF_S) == SCHALTER_OFF)
        AddDouble(VAR_ZR_DZ_MIN_D, GetDoubleGlobal(VAR_ZR_DZ_STANDARD_D, 0.0, 0), true);
}

// A VQ50 with an "ofront" off its standard height orders the height position.
void C_BRAKVEL_MASTERPO::AskOfrontHeight(const Recompute& r) {
    using namespace brakvel_da;
    // Both tests are exact; the programme is already upper-cased, Var1 is not.
    if (r.programmeUpper != PROGRAMM_VQ50 || r.var1 != VAR1_OFRONT)
        return;
    // The article suffix comes from the two-range table by construction type and width; it is
    // looked up even when the height then turns out to be standard.
    const std::string art = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, r.ct, GetDimX(), 1.0);
    // Compared within HOEHE_TOLERANZ: with a standard of 2000, a height of 2001 asks for nothing,
    // while 2010 asks for the position.
    if (!CZrMath3D::Equal(GetDimZ(), GetDoubleGlobal(VAR_ZR_DZ_STANDARD_D, 0.0, 0),
                          HOEHE_TOLERANZ)) {
        // The position's article is the carcass finish followed by the range suffix, so carcass
        // "A" and suffix "B" give "AB".
        AskArticlePosition(*this, AUFRUF_POS_OFRONT_HOEHE, r.carcass + art, POS_KIND_1);
    }
}

// Low wardrobes show the facing material on their top face and in the ERP export.
void C_BRAKVEL_MASTERPO::ShowFacingMaterial(const Recompute& r) {
    using namespace brakvel_da;
    // Low means one of the two wardrobe classes, not the roof construction type, and at most 1840
    // high: 1840 qualifies, 1841 does not.
    const bool low = (GetClassId() == CLASSID_BRAKVEL_GA_SCHRA_PO ||
                      GetClassId() == CLASSID_BRAKVEL_MSCHRANK_PO) &&
                     r.ct != CT_SCHRA_DT_ROOF && GetDimZ() <= FLYOUT_HOEHE_MAX;
    if (!low)
        return;
    const std::string text = GetZrInfoCenter()->GetTextFromManufacturerDirectory(
        "", TXT_FLYOUT_VERBLEND_MATERIAL, SECTION_REDBOX, r.manufacturer);
    // P1, P2 and P4 are lifted by the height onto the top face.
    CZrPoint p1 = GetP1(), p2 = GetP2(), p4 = GetP4();
    p1[2] += GetDimZ();
    p2[2] += GetDimZ();
    p4[2] += GetDimZ();
    GetGraphicObject().AddText(p1, p2, p4, text, FLYOUT_TEXT_GROESSE, FLYOUT_TEXT_GROESSE);
    // The same text also goes to the ERP export as additional article text.
    GetClTools()->ErpVortikPutAdditonalArticleText(this, text, nullptr);
}

// The third front finish follows the carcass or finish 533 where the catalogue says so; the
// finishes 502 and 536 are kept as variables.
void C_BRAKVEL_MASTERPO::CopyFinishes(const Recompute& r) {
    using namespace brakvel_da;
    // The catalogue answer, selected by finish 533's value, names the finish the third front
    // copies.
    const std::string trimFinish =
        GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_AUSF_FRONT_AUFLEISTUNG_WIE_XXX_S,
                                                "", Zr2String(VI_AUSF_533), r.finish533, true);
    // Any other answer, an empty one included, leaves the third front untouched.
    if (trimFinish == Zr2String(VI_KORPUS))
        WriteFinish(this, r.front3Key, r.carcass);
    else if (trimFinish == Zr2String(VI_AUSF_533))
        WriteFinish(this, r.front3Key, r.finish533);
    // Written even when empty, unlike 536 below, which is deleted when it has no value.
    AddString(VAR_BRAKVEL_AUSF502_S, r.finish502, true);

    const std::string finish536 = FinishValueOf(this, VI_AUSF_536);
    if (!finish536.empty())
        AddString(VAR_BRAKVEL_AUSF536_S, finish536, true);
    else
        DelString(VAR_BRAKVEL_AUSF536_S);
}

// Model number: the carcass finish, or the accessory catalogue's model number.
void C_BRAKVEL_MASTERPO::WriteModelNumber(const Recompute& r) {
    using namespace brakvel_da;
    // The carcass finish is the fallback model number.
    std::string modelNumber = r.carcass;
    if (ProgSettingIsZub1(r.manufacturer, r.programmeUpper,
                          ERPVORTIK_SOLL_IST_VERGLEICH_AUSWERT_PROG_S)) {
        // Looked up by the inner carcass finish's value; an empty result keeps the carcass number
        // but is still stored as the accessory model number.
        const std::string z = AccessoryModelNumber(this, FinishValue(this, r.innerCarcassKey));
        if (!z.empty())
            modelNumber = z;
        AddString(VAR_BRAKVEL_MODELL_NR_ZUBEHOER_S, z, true);
    }
    // Stored both as a variable and as a feature.
    AddString(VAR_BRAKVEL_MODELL_NR_S, modelNumber, true);
    F_SS(FN_BRAKVEL_MODELL_NR_SCHRA_KOR_AUSSEN_S, modelNumber);
}

// Deliverability in the chosen finishes.
void C_BRAKVEL_MASTERPO::CheckDeliverability(const Recompute& r) {
    using namespace brakvel_da;
    auto ctp = [&](const std::string& key, const std::string& s1, const std::string& s2) {
        return GetZrInfoCenter()->CtpTableGetInfoValue(this, key, "", s1, s2, true);
    };
    // Each check adds its own entry, so an article and its alternative ERP number both blocked in
    // the carcass give two entries of the same kind.
    const std::string notInFinish = CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S;
    const std::string a = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    if (!ctp(notInFinish, a, r.carcass).empty())
        RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
    const std::string alt = F_GS(FN_BRAKVEL_ARTNR_ERP_ALTERNATIV_S, "", 0, false, false);
    if (!ctp(notInFinish, alt, r.carcass).empty())
        RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
    // The front check is keyed by the front finish variable and counts only when the catalogue
    // names exactly the chosen front value.
    const std::string front =
        ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, a, Zr2String(r.frontKey));
    if (!front.empty() && front == r.front)
        RedBoxAddEntry(RB_NICHT_IN_FRONT_AUSF_LIEFERBAR);
    // SPEV alone also checks the front value against finish 527, and is blocked only when the
    // answer is SCHALTER_NEIN.
    if (r.programmeUpper == PROGRAMM_SPEV &&
        ctp(notInFinish, r.front, r.finish527) == SCHALTER_NEIN)
        RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
}

// The graphic-name suffix the catalogue gives the programme.
void C_BRAKVEL_MASTERPO::NameGraphicVariant(const Recompute& r) {
    using namespace brakvel_da;
    const std::string graphicName = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_GRAFIK_NAME_SUFFIX_IN_BG_S, "", r.programmeUpper, SEL_PROGSCHALTER, true);
    // An empty answer removes any suffix feature a previous recompute left.
    if (!graphicName.empty())
        F_SS(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S, graphicName);
    else
        FeatureDelFeature(FN_BRAKVEL_GRAFIKNAME_VAR_IN_BG_S);
}

// Without a passe-partout frame below, its sizes are not this object's.
void C_BRAKVEL_MASTERPO::ForgetFrameSizesWithoutFrame() {
    // Searches everything below this object recursively for a frame component.
    CSearchLOList frames;
    frames.SearchKeyRecursivDown(CLASSID_BRAKVEL_CL_PPRAHMEN, this, false, false);
    bool hasFrame = false;
    // Stops at the first non-null entry; a list holding only null entries counts as no frame.
    for (long i = 0; i < frames.GetLOCount() && !hasFrame; ++i)
        hasFrame = frames.GetLO(i) != nullptr;
    if (!hasFrame) {
        FeatureDelFeature(FN_BRAKVEL_PP_KRANZ_DZ_D);
        FeatureDelFeature(FN_BRAKVEL_PP_KRANZ_DY_OFFSET_D);
    }
}

// Default material: the programme's default value of finish 541, else "MDF".
void C_BRAKVEL_MASTERPO::WriteDefaultMaterial(const Recompute& r) {
    using namespace brakvel_da;
    // A material already chosen is never overwritten.
    const long materialKey = FinishIndex(this, VI_AUSF_541);
    if (!FinishValue(this, materialKey).empty())
        return;
    CZrInfoCenter* ic = GetZrInfoCenter();
    std::string material = MATERIAL_STANDARD;
    // The properties table is named by the programme as stored, not upper-cased, plus the suffix.
    const CQsStringDataTable* table =
        ic->ProgTableGet(r.programme + SUFFIX_PROGPROPERTIES, r.manufacturer, 1,
                         "C_BRAKVEL_MASTERPO", __LINE__, false, "");
    CQsStringDataTableQuery query;
    query.ResetSearch(true);
    // Keeps only rows for this finish's variable that are marked as the default.
    query.AddFilter(PROGPROP_ZR_SPALTE_VI, QUERY_ZR_OP_GLEICH, materialKey);
    query.AddFilter(PROGPROP_ZR_SPALTE_DEFAULT, QUERY_ZR_OP_GLEICH, PROGPROP_ZR_DEFAULT_JA);
    CZrVectorLong rows;
    // Only the first matching row is used; no match, or an empty value, keeps MDF.
    if (query.StartSearch(table, rows, false) > 0) {
        const std::string value = table->GetString(PROGPROP_ZR_SPALTE_WERT, rows.at(0), "");
        if (!value.empty())
            material = value;
    }
    WriteFinish(this, materialKey, material);
}
