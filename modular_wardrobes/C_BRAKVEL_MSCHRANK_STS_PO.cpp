/*
 * Recomputes a sliding-door wardrobe through Run, which fills one local Recompute with finishes,
 * catalogue values and working copies and passes it to each step in a fixed order. The order is
 * finishes and property keys, the base wardrobe's recompute, front rules, the group's combination
 * check, neighbour probes, side and front assemblies, and then the module, frame, article,
 * glass-top, LED, outline and damper steps. A step that reads a finish through Recompute::A sees
 * only what an earlier step has read, so moving it before that finish's ReadFinish gives it an
 * empty finish. Run returns early only after a failed combination check or when the damper step
 * returns false. SetAlignByDrop places the wardrobe on dropping and reruns Run after each
 * correction it makes.
 */
#include "C_BRAKVEL_MSCHRANK_STS_PO.h"

#include "BrakvelModularCodes.h"
#include "BrakvelModularSlidingDoorCodes.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelNumbers.h"
#include "BrakvelPickBox.h"
#include "BrakvelRowSides.h"
#include "BrakvelText.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClAlignAndDrop.h"
#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZRBasicTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrJournal/ZrJournal.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>

using namespace brakvel_da;

namespace {

// True only for a drop on the left or the right side of the hit object; any other drop side value
// counts as neither.
bool IsDropSide(long side) { return side == DROP_ZR_SEITE_RECHTS || side == DROP_ZR_SEITE_LINKS; }

// Beside a shelf wardrobe the row placement leaves the depth difference to be made up.
bool IsShelfWardrobe(const CPO_ZR* hit) {
    // The hit object's own construction type is compared, not this wardrobe's; hit must not be
    // null, and both callers test it first.
    return hit->F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false) == CT_SCHRA_REGAL;
}

// Programmes whose fronts lie crosswise whatever the finish says.
constexpr std::string_view PROGRAMME_PRAEFIX_QUER[] = {PROG_VQ30, PROG_HB30, PROG_TJ30};
// Programmes that may stand beside a corner wardrobe.
constexpr std::string_view PROGRAMME_AN_ECKSCHRANK[] = {PROG_VQ30, PROG_EW30, PROG_KZ30, PROG_RX30,
                                                        PROG_BOYX, PROG_BOY2, "YOLQ",    PROG_HUYT,
                                                        "7795",    PROG_TJ30, PROG_HB30};
// Programmes with a shelf element beside them, or only beside an end cabinet.
constexpr char PROGRAMM_OHNE_REGAL_PRUEFUNG[] = "BIVU";
// Both are compared with the whole programme name in CheckNeighbours: the first switches the
// shelf-element check off, and the second is the only programme for which the end-cabinet check
// runs.
constexpr char PROGRAMM_MIT_ABSCHLUSS_PRUEFUNG[] = "ZOQA";

// Right sides wider than this (mm) take the catalogue's special right side, unless the
// catalogue names another limit (in cm).
constexpr double STS_SEITE_RE_GRENZE = 2200.0;
// Turns the catalogue's limit from cm into mm: a limit of "240" gives 2400 mm, so a 2300 mm
// wardrobe then keeps the standard right side.
constexpr double CM_IN_MM = 10.0;
// Probes for the neighbours: along x from the middle of either side.
constexpr double NACHBAR_SUCHLAENGE = 50.0;
// Type groups of wardrobes that a sliding-door wardrobe may not be built on to: corner pieces
// on either side, and the one of each side.
constexpr long TG_ECKE = 66;
// Only the matching face counts in CheckSideContacts: a left contact of group 66 or 88 and a right
// contact of 66 or 77 raise the message, while 77 on the left or 88 on the right raise nothing.
constexpr long TG_ECKE_LINKS = 88;
constexpr long TG_ECKE_RECHTS = 77;

} // namespace

// Looks the finish up without inserting, so asking for an unread finish leaves the map unchanged
// and yields a static empty Finish (key 0, empty value and family).
const C_BRAKVEL_MSCHRANK_STS_PO::Finish& C_BRAKVEL_MSCHRANK_STS_PO::Recompute::A(long n) const {
    static const Finish none;
    auto it = finishes.find(n);
    return it == finishes.end() ? none : it->second;
}

// The class id is also added as a key, so the wardrobe carries its own class among its keys.
C_BRAKVEL_MSCHRANK_STS_PO::C_BRAKVEL_MSCHRANK_STS_PO() {
    m_ClassId = CLASSID_BRAKVEL_MSCHRANK_STS_PO;
    SetTypeText("C_BRAKVEL_MSCHRANK_STS_PO");
    AddKey(CLASSID_BRAKVEL_MSCHRANK_STS_PO);
}

void C_BRAKVEL_MSCHRANK_STS_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_STS_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        // All values of one recompute go through this local object; nothing carries over to the
        // next Run except what the steps write into variables, features and keys.
        Recompute r;
        r.parent = GetParentLO();
        // The group's article is read only when the parent is a planning group; otherwise it stays
        // empty, which keeps the KZ30 crosswise prefix rule off and reaches the frame's
        // plannability lookup as empty.
        if (r.parent && r.parent->GetClassId() == CLASSID_ZR_PLANUNGSGRUPPE)
            r.groupArticle = r.parent->GetStringGlobal(VAR_ZR_ARTIKELNR_S, "", 0);
        r.groupArticleNr = GetStringGlobal(VAR_ZR_GRUPPEN_ARTIKELNR_S, "", 0);
        AddLong(VAR_ZR_MSCHRANK_MARKER_L, 1, true);

        // The finishes must be read before the keys are set, since SetPropertyKeys takes each key
        // from the map; AfterBase then runs the base wardrobe's recompute, and ReadValues comes
        // after it.
        ReadFinishes(r);
        r.manu = GetClTools()->GetManufacturerFromLo(this, 0);
        r.p = GetClTools()->GetProgrammFromLo(this);
        SetPropertyKeys(r);
        AfterBase(r);
        ReadValues(r);
        ApplyFrontRules(r);
        // A wardrobe that fails the check has already been deleted, so nothing more is built.
        if (!PassesCombinationCheck(r))
            return;
        ReadBasicValues(r);
        CheckNeighbours(r);
        BuildSidesAndFronts(r);

        // Only the plain construction type is divided into modules; the system type gets its
        // carcass as one assembly.
        if (r.ct == CT_SCHRA_STS)
            DivideIntoModules(r);
        BuildSidePosts(r);
        CountFronts();

        r.frameFinish = GetStringLocal(VAR_BRAKVEL_PP_RAHMEN_AUSF_S, "");
        r.frameNameSuffix = GetStringLocal(VAR_BRAKVEL_PP_KRANZ_SUFFIX_S, "");
        PickWholeBox(*this, VAR_BRAKVEL_PP_KRANZ_TYP_S);
        // Side posts and a frame exclude each other: with side posts built the frame type is
        // cleared, and the illumination offset feature is removed as when no frame type was set.
        if (r.sidePosts)
            r.frameType.clear();
        if (!r.frameType.empty())
            BuildFrame(r);
        else
            FeatureDelFeature(FN_BRAKVEL_BELEUCHTUNG_OFFSET_PZ_D);

        CheckSideContacts(r);
        FindArticleNumber(r);

        BuildGlassTops(r);
        BuildLedInsert(r);
        SetOutline();
        // When a damper ended the recompute, the children are not run.
        if (!BuildDampers(r))
            return;
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// Overwrites any earlier entry for n, so a second read replaces key, value and family; the family
// is looked up only when asked for and otherwise stays empty, e.g. finish 537 as read in
// ApplyFrontRules has no family.
void C_BRAKVEL_MSCHRANK_STS_PO::ReadFinish(Recompute& r, long n, bool withFamily) {
    Finish f;
    f.key = FinishIndex(this, n);
    f.value = FinishValue(this, f.key);
    if (withFamily)
        f.family = GetClTools()->GetAusfFamilie_VonProgproperties(this, f.key, 0, false);
    r.finishes[n] = f;
}

void C_BRAKVEL_MSCHRANK_STS_PO::ReadFinishes(Recompute& r) {
    for (long n : {VI_KOLLISIONS_DAEMPFER, VI_SELBSTEINZUG, VI_SELBSTEINZUG_MITTELTUER, VI_KORPUS,
                   VI_AUSF_508, VI_AUSF_509})
        ReadFinish(r, n, false);
    // The front is read with its family and at once written to the front feature; 503 is not read
    // but set from the carcass finish.
    ReadFinish(r, VI_FRONT, true);
    F_SS(FN_BRAKVEL_BG_FRONT_AUSF_S, r.F(VI_FRONT));
    // 503 takes the carcass finish; an undefined 503 takes nothing.
    Finish finish503;
    finish503.key = FinishIndex(this, VI_AUSF_503);
    // The carcass value is written into 503's variable and stored as 503's value directly, not
    // read back.
    WriteFinish(this, finish503.key, r.F(VI_KORPUS));
    finish503.value = r.F(VI_KORPUS);
    r.finishes[VI_AUSF_503] = finish503;
    ReadFinish(r, VI_PP_KRANZ_AUSF, false);
    ReadFinish(r, VI_AUSF_533, true);
    ReadFinish(r, VI_AUSF_507, true);
    ReadFinish(r, VI_AUSF_521, false);
    ReadFinish(r, VI_AUSF_527, true);
    ReadFinish(r, VI_FRONT_STS, true);
    ReadFinish(r, VI_FRONT_2, false);
    // Read into a field apart from the map: SetPropertyKeys adds its key once more, and the key
    // scheme with 533 in Var3 takes its value.
    r.finish533Again.key = FinishIndex(this, VI_AUSF_533);
    r.finish533Again.value = FinishValue(this, r.finish533Again.key);
    for (long n : {VI_PP_TYP_STS, VI_AUSF_516, VI_AUSF_556})
        ReadFinish(r, n, false);
}

// With the programme's switch set, the keys come only from the article's finish-bit table, and
// only when the article has a finish-bit entry; keysDirect then stays false. Otherwise each listed
// finish adds its own key and keysDirect is set, which ApplyFrontRules reads to decide whether
// finish 537's key is added or deleted.
void C_BRAKVEL_MSCHRANK_STS_PO::SetPropertyKeys(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    if (ic->ProgInfoGetInfoValue(r.manu, r.p, PROG_ONLY_SET_PROPERTYKEYS_VIA_AUSFBIT_TABLE, 0L,
                                 1) != 0) {
        const std::string a = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
        // The article is selected before its base table entry is read.
        ic->SetArtikel(r.manu, r.p, a, "");
        if (!ic->ArtikelInfoBaseTabelGetString(ARTINFO_ZR_SPALTE_AUSF_BITS, "").empty())
            CZRBasicTools::SetPropertyKeysViaAusfBit(this, a, false);
        return;
    }
    // An undefined finish (index 0) adds no key, here as everywhere.
    for (long n : {VI_KOLLISIONS_DAEMPFER, VI_SELBSTEINZUG, VI_SELBSTEINZUG_MITTELTUER, VI_KORPUS,
                   VI_AUSF_507, VI_AUSF_508, VI_AUSF_509, VI_PP_KRANZ_AUSF, VI_AUSF_533,
                   VI_AUSF_521, VI_AUSF_527, VI_FRONT_STS, VI_FRONT_2})
        AddFinishKey(this, r.A(n).key);
    AddFinishKey(this, r.finish533Again.key);
    r.keysDirect = true;
}

void C_BRAKVEL_MSCHRANK_STS_PO::AfterBase(Recompute& r) {
    // A frame finish of AUSF_WIE_KORPUS is resolved to the carcass value before the base recompute
    // runs; VI_FRONT_3 is read only after that recompute.
    AddString(VAR_BRAKVEL_PP_KRANZ_AUSF_S,
              r.F(VI_PP_KRANZ_AUSF) == AUSF_WIE_KORPUS ? r.F(VI_KORPUS) : r.F(VI_PP_KRANZ_AUSF),
              true);
    C_BRAKVEL_MSCHRANK_MASTERPO::Run();
    GetClTools()->SetElementRelevantToPropTransfer(this, CLASSID_BRAKVEL_CL_PPRAHMEN,
                                                   VAR_BRAKVEL_PP_LED_STOLLEN_S);
    if (r.p == PROG_EBUF) // clickable as a whole
        CClPolygonHelper::PPQuader11(this, 1, QUADER_ZR_SEITEN_MASKE, false, PP_ZR_PICK_TYP, 0);
    F_SS(FN_BRAKVEL_BG_FRONT2_AUSF_S, r.F(VI_FRONT_2));
    ReadFinish(r, VI_FRONT_3, false);
    F_SS(FN_BRAKVEL_BG_FRONT3_AUSF_S, r.F(VI_FRONT_3));
}

void C_BRAKVEL_MSCHRANK_STS_PO::ReadValues(Recompute& r) {
    r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.tg = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
    r.tgText = Zr2String(r.tg);
    r.var1 = GetStringLocal(VAR_ZR_VAR1_S, "");
    r.var2 = GetStringLocal(VAR_ZR_VAR2_S, "");
    r.var3 = GetStringLocal(VAR_ZR_VAR3_S, "");
    r.var5 = GetStringLocal(VAR_ZR_VAR5_S, "");
    r.cft = F_GS(ZR_CFT, "", 0, false, false);
    r.manuUp = Upper(GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
    r.art = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    // The frame depth is looked up under "_" followed by the frame type finish, so a finish value
    // v is looked up as "_v".
    F_SD(FN_BRAKVEL_PP_KRANZ_DZ_D,
         GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_PP_KRANZ_DZ_D, 0.0,
                                                 "_" + r.F(VI_PP_TYP_STS), "", true));
    // A glass-only variant with a decor-family sliding front adds the message but does not stop
    // the recompute.
    if (r.var5 == VAR5_NUR_GLAS && r.Fam(VI_FRONT_STS) == FAMILIE_DEKOR)
        RedBoxAddEntry(RB_NICHT_IN_DEKOR_LIEFERBAR);
}

// Later rules override earlier ones: the 537 rule sets the prefix and replaces the sliding front
// with finish 537, whatever the programme list decided. The features are written only at the end,
// from the working copies.
void C_BRAKVEL_MSCHRANK_STS_PO::ApplyFrontRules(Recompute& r) {
    r.frontPrefix = r.F(VI_AUSF_527);
    r.slidingFront = r.F(VI_FRONT_STS);
    if (IsOneOf(r.p, PROGRAMME_PRAEFIX_QUER))
        r.frontPrefix = PRAEFIX_0QUER;
    if (r.p == PROG_KZ30 && !r.groupArticle.empty())
        r.frontPrefix = PRAEFIX_0QUER;
    if ((r.p == PROG_KZ30 || r.p == PROG_7748) && r.var3 == VAR3_DT_STS_537) {
        ReadFinish(r, VI_AUSF_537, false);
        const long finish537Key = r.A(VI_AUSF_537).key;
        // Key 537 follows how the keys were set: added when keysDirect, removed when the
        // finish-bit table set them; an undefined 537 (key 0) is left alone.
        if (finish537Key > 0 && r.keysDirect)
            AddKey(finish537Key);
        else if (finish537Key > 0)
            DelKey(finish537Key);
        r.frontPrefix = PRAEFIX_0QUER;
        r.slidingFront = r.F(VI_AUSF_537);
    }
    const std::string asCarcass = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, "", SEL_PROGINFO, r.p, true);
    // Only with the programme's switch "JA" are the carcass-colour features set or removed;
    // otherwise they are left untouched here.
    if (asCarcass == SCHALTER_JA) {
        const std::string fkorpus = std::string("_") + AUSF_WIE_KORPUS;
        if (r.slidingFront == AUSF_WIE_KORPUS || r.F(VI_FRONT) == AUSF_WIE_KORPUS)
            F_SS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, fkorpus);
        else
            FeatureDelFeature(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S);
        if (r.frontPrefix == AUSF_WIE_KORPUS)
            F_SS(FN_BRAKVEL_BG_FRONT_2_IN_KOPUS_FARBTON_S, fkorpus);
        else
            FeatureDelFeature(FN_BRAKVEL_BG_FRONT_2_IN_KOPUS_FARBTON_S);
    }
    F_SS(FN_BRAKVEL_BG_FRONT_STS_AUSF_S, r.slidingFront);
    F_SS(FN_BRAKVEL_BG_FRONT_STS_PRAEFFIX_S, r.frontPrefix);
}

bool C_BRAKVEL_MSCHRANK_STS_PO::PassesCombinationCheck(const Recompute& r) {
    // The lookup runs first, keyed by the group article number; no number, no catalogue value, no
    // parent or a parent that is not a planning group all pass. Only the "white only" value can
    // fail: a front other than AUSF_FGWEISS deletes the wardrobe and returns false.
    const std::string c = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_VZ_KOMBI_PRUEFEN_S, "", r.groupArticleNr, "", true);
    const CPO_ZR* parent = GetParentLO();
    if (r.groupArticleNr.empty() || c.empty() || !parent ||
        parent->GetClassId() != CLASSID_ZR_PLANUNGSGRUPPE)
        return true;
    if (c == KOMBI_NUR_IN_WEISS && r.F(VI_FRONT) != AUSF_FGWEISS) {
        GetClTools()->VzDelete(this, "", 0, false, false);
        return false;
    }
    return true;
}

void C_BRAKVEL_MSCHRANK_STS_PO::ReadBasicValues(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    // Both plinth heights are set to zero on each recompute.
    AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
    AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);
    // No thickness in the catalogue is taken as 99 mm, which a planner sees at once.
    r.outerSide = ic->CtpTableGetInfoValue(this, CTP_ZR_AUSSENSEITE_DICKE_D, 99.0, "", "", false);
    r.middleSide = ic->CtpTableGetInfoValue(this, CTP_ZR_MITTELSEITE_DICKE_D, 99.0, "", "", false);
    r.shorteningPerPlace = GetDoubleLocal(VAR_BRAKVEL_KUERZUNG_JE_STELLE_D, 0.0);
    // The width defaults to 1.0 when the programme table has none.
    r.programmeWidth =
        ic->ProgTableGetInfoValue(r.manuUp, r.p, r.art, "", 1.0, PROG_ZR_SPALTE_DX, nullptr);
    r.maxDoorShortening = ic->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_MSCHRANK_TUER_BKUERZUNG_DX_MAX_D, 0.0, "", "", false);
    r.frameType = GetStringLocal(VAR_BRAKVEL_PP_KRANZ_TYP_S, "");
    r.frameVariant = GetStringLocal(VAR_BRAKVEL_PP_VARIANTE_S, "");
    // The frame type from the variable may be replaced by the frame type finish, and is cleared
    // when the catalogue marks it not plannable for the group's article; an empty frame type means
    // no frame.
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_KRANZ_PP_UEBER_AUSF_S, "", SEL_PROGINFO, "",
                                 true) == SCHALTER_JA)
        r.frameType = r.F(VI_PP_TYP_STS);
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_VZ_DT_STS_PP_LED_NICHT_PLANBAR_L, 0L,
                                 r.groupArticle, r.frameType, true) != 0)
        r.frameType.clear();
    r.cornerCheck = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_STS_AN_ECKSCHRANK_PRUEFEN_JN_S, "",
                                             SEL_PROGINFO, "", true);
}

// Each side is probed on its own, so both neighbours can add messages. For dx 2400, dy 600, dz
// 2200 the left probe starts at (0, 300, 1100) towards -x and the right one at (2400, 300, 1100)
// towards +x.
void C_BRAKVEL_MSCHRANK_STS_PO::CheckNeighbours(const Recompute& r) {
    // Corner checks apply to programmes outside the list, and to BOY2 with a frame.
    bool checkCorner = !IsOneOf(r.p, PROGRAMME_AN_ECKSCHRANK);
    // A BOY2 wardrobe with a frame may not stand beside a corner wardrobe after all.
    if (r.p == PROG_BOY2 && !r.frameType.empty())
        checkCorner = true;
    const bool checkShelf = r.p != PROGRAMM_OHNE_REGAL_PRUEFUNG;
    const bool checkEnd = r.p == PROGRAMM_MIT_ABSCHLUSS_PRUEFUNG;

    // Without a scene there is nothing beside the wardrobe.
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;
    mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE);
    const double dx = GetDimX();
    const double dy = GetDimY();
    const double dz = GetDimZ();
    for (const bool left : {true, false}) {
        const double start[3] = {left ? 0.0 : dx, dy / 2, dz / 2};
        const double dir[3] = {left ? -1.0 : 1.0, 0.0, 0.0};
        double hit[3] = {0, 0, 0};
        double len = NACHBAR_SUCHLAENGE;
        CPO_ZR* n = mc->TouchInfoGetIntersectionLineWithPoly(this, start, dir, hit, len, 1, "");
        if (!n)
            continue;
        const std::string neighbourCft = n->F_GS(ZR_CFT, "", 0, false, false);
        if (neighbourCft == CFT_ABSCHLUSS && checkEnd)
            RedBoxAddEntry(RB_NICHT_MIT_ABSCHLUSSSCHRANK);
        if (n->GetClassId() == CLASSID_BRAKVEL_REGALELEMENT_PO && checkShelf)
            RedBoxAddEntry(RB_REGALELEMENT_NICHT_MIT_SCHWEBER);
        if (n->GetClassId() == CLASSID_BRAKVEL_ECKSCHRANK_PO && checkCorner)
            RedBoxAddEntry(r.frameType.empty() ? RB_SCHWEBER_AN_ECKSCHRANK
                                               : RB_NICHT_MIT_ECKSCHRANK);
        // With "JA", a neighbour of cabinet form 1 or 2 from another programme adds the message
        // key with this wardrobe's programme appended.
        if (r.cornerCheck == SCHALTER_JA && (neighbourCft == CFT_1 || neighbourCft == CFT_2) &&
            n->GetStringLocal(VAR_ZR_PROGRAMM_S, "") != r.p)
            RedBoxAddEntry(RB_ECKSCHRANK_NUR_AUS_PROG + r.p);
    }
}

void C_BRAKVEL_MSCHRANK_STS_PO::BuildSidesAndFronts(Recompute& r) {
    const double dx = GetDimX();
    const double dy = GetDimY();
    const double dz = GetDimZ();
    if (r.ct == CT_SCHRA_STS) {
        CZrInfoCenter* ic = GetZrInfoCenter();
        r.slidingDoorCount = F_GS(FN_BRAKVEL_ANZAHL_STS_S, "", 0, false, false);
        // Three or four doors select the other side identifier for both right-side lookups.
        const char* s = r.slidingDoorCount == "3" || r.slidingDoorCount == "4"
                            ? STS_SEITEN_KENNUNG_3_4
                            : STS_SEITEN_KENNUNG;
        const std::string a = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BG_GRFIK_STS_ASEITE_RE_S,
                                                       "", s, SEL_KON_DETAIL, true);
        const std::string b = ic->CtpTableGetInfoValue(
            this, CTP_BRAKVEL_BG_GRFIK_STS_ASEITE_RE_AB_CM_S, "", s, SEL_KON_DETAIL, true);
        const double limit = b.empty() ? STS_SEITE_RE_GRENZE : std::atof(b.c_str()) * CM_IN_MM;
        // The special right side needs both a width over the limit and a named side: with no limit
        // given, a 2300 mm wardrobe takes a when a is set, while a 2100 mm one keeps
        // BG_STS_SEITE_RE.
        const std::string right = dx > limit && !a.empty() ? a : std::string(BG_STS_SEITE_RE);
        AskAssemblyCall(*this, AUFRUF_BG_STS_SEITE_LI, r.outerSide, dy, dz, BG_STS_SEITE_LI);
        // The left side stays at the origin; the right one is moved so its outer face meets dx,
        // e.g. x = 2400 - 19 = 2381 for a 19 mm side. If no assembly comes back, nothing is moved.
        if (CPO_ZR* side =
                AskAssemblyCall(*this, AUFRUF_BG_STS_SEITE_RE, r.outerSide, dy, dz, right))
            side->SetPos(dx - r.outerSide, 0.0, 0.0);
        AskAssemblyCall(*this, AUFRUF_BG_STS_FRONTAUFTEILUNG, dx, dy, dz,
                        F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "", 0, false, false));
    } else if (r.ct == CT_SCHRA_STS_SYS) {
        AskAssemblyCall(*this, AUFRUF_BG_STS_SYSTEM_KORPUS, dx, dy, dz,
                        F_GS(FN_BRAKVEL_MSCHRA_STS_SYSTEM_KORPUS_S, "", 0, false, false));
        AskAssemblyCall(*this, AUFRUF_BG_STS_SYSTEM_FRONTAUFTEILUNG, dx, dy, dz,
                        F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "", 0, false, false));
    }
}

void C_BRAKVEL_MSCHRANK_STS_PO::CheckSideContacts(const Recompute& r) {
    CZrMc* mc = GetZrMc();
    if (!mc)
        return;
    mc->TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE);
    // The type group of the last contact when the contacts cover the whole face; 0 otherwise.
    auto faceTypeGroup = [&](const CZrPoint& a, const CZrPoint& b, const CZrPoint& c) {
        const long n = mc->TouchInfoGetRectangleInfo(this, a, b, c, 3, nullptr, "");
        long tg = 0;
        // A face only partly covered gives 0, so it never matches a corner group.
        if (!CClPolygonHelper::ContactInfoWholeFace(n, a, b, c, 0))
            return tg;
        // With several contacts the last non-null one decides the type group.
        for (long i = 0; i < n; ++i) {
            CPolyline poly;
            long l = 0;
            double a = 0, b = 0, c = 0, d = 0;
            CPO_ZR* contact = mc->TouchInfoGetRectangleContactdata(i, &poly, l, a, b, c, d);
            if (contact)
                tg = contact->GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        }
        return tg;
    };
    // Each face is tested as a rectangle through three corner points: the left from P4, P8, P1,
    // the right from P3, P7, P2.
    const long left = faceTypeGroup(GetP4(), GetP8(), GetP1());
    const long right = faceTypeGroup(GetP3(), GetP7(), GetP2());
    const std::string check = GetZrInfoCenter()->CtpTableGetInfoValue(
        this, CTP_BRAKVEL_ECKSCHRANK_PRUEFUNG_WEITERBAU_JN_S, "", r.ct, SEL_ECKSCHRANK, true);
    // Any value switches the check on, "NEIN" too: the catalogue names the wardrobes to check.
    if (check.empty())
        return;
    if (left == TG_ECKE || left == TG_ECKE_LINKS)
        RedBoxAddEntry(RB_KEIN_WEITERBAU_MIT_STS);
    if (right == TG_ECKE || right == TG_ECKE_RECHTS)
        RedBoxAddEntry(RB_KEIN_WEITERBAU_MIT_STS);
}

bool C_BRAKVEL_MSCHRANK_STS_PO::SetAlignByDrop(long mode, double m[4][4]) {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_MSCHRANK_STS_PO::SetAlignByDrop");
    try {
        BRAKVEL_TRACE_BEGIN();
        const RowSides sides = ReadRowSides(this);
        CClAlignAndDrop* placer = GetClAlignAndDrop();
        // Without a hit object there is nothing to line up with: the placement stands as made.
        CPO_ZR* hit = placer->SetAlignByDrop_GetCurrentHitPo(this);
        if (placer->GA_SetAlignByDrop(this, mode, m, sides.outer, sides.middle, sides.rowKind)) {
            if (!hit)
                return true;
            const long side = GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0);
            double dx = 0.0;
            double dy = 0.0;
            // Beside a corner wardrobe of cabinet form "1" the row placement is off by fixed
            // offsets, which hold only while its two ends are alike.
            if (hit->GetClassId() == CLASSID_BRAKVEL_ECKSCHRANK_PO) {
                const double cl = hit->F_GD(ZR_CFT_CL, 0.0, 0, false, false);
                const double cr = hit->F_GD(ZR_CFT_CR, 0.0, 0, false, false);
                if (hit->F_GS(ZR_CFT, "", 0, false, false) == CFT_1) {
                    if (side == DROP_ZR_SEITE_RECHTS) {
                        dx = -STS_ECKE_VERSATZ_SEITLICH;
                        dy = 0.0;
                    } else if (side == DROP_ZR_SEITE_LINKS) {
                        dx = STS_ECKE_VERSATZ_SEITLICH;
                        dy = STS_ECKE_VERSATZ_VORNE;
                    }
                    // With unequal ends both offsets become zero, yet the moves and the Run still
                    // happen, as for a corner wardrobe of any other cabinet form.
                    if (cl != cr)
                        dx = dy = 0.0;
                }
                MovePOLeftRight(dx);
                MovePOFrontBack(dy);
                Run();
            }
            if (IsShelfWardrobe(hit)) {
                if (IsDropSide(side)) {
                    dx = 0.0;
                    // Beside a shelf wardrobe on either side the depth difference is made up, e.g.
                    // depths 650 and 400 move it by 250.
                    dy = GetDimY() - hit->GetDimY();
                }
                MovePOLeftRight(dx);
                MovePOFrontBack(dy);
                Run();
            }
            return true;
        }

        // When the row placement fails, the master placement is tried; its failure returns false.
        if (!placer->SetAlignByDrop_Masterpo(this, mode, m))
            return false;
        LogCLFStampLO(GetInstanzIdent(), I(false), __LINE__, brakvelTraceName_,
                      "SetAlignByDrop_Masterpo");
        if (hit && IsShelfWardrobe(hit)) {
            const long side = GetVarGlobalTemp()->GetLongLocalTemp(GTMP_ZR_DROP_SEITE_L, 0);
            MovePOLeftRight(0.0);
            // After the master placement, a left or right drop beside a shelf wardrobe moves it by
            // its full depth, e.g. 600; other drop sides move by zero but still rerun Run.
            MovePOFrontBack(IsDropSide(side) ? GetDimY() : 0.0);
            Run();
        }
        return true;
    }
    BRAKVEL_TRACE_CATCH(false)
}
