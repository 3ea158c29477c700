#include "C_BRAKVEL_BEIM_SOLO_BG_PO.h"

#include "BrakvelCompanion.h"
#include "BrakvelConsoleArticle.h"

#include "BrakvelAlignTable.h"
#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelProgrammeCodes.h"
#include "BrakvelTrace.h"

#include "ZrCatalogTools/CClPolygonHelper.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClGenTools.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <iterator>

namespace {

// The placement log of this file is on.
constexpr brakvel_da::AlignTableSetup PLACEMENT{"C_BRAKVEL_BEIM_SOLO_BG_PO::SetAlignByDrop",
                                                ALIGN_ZR_MODUS_STANDARD, true};

constexpr char PROGRAMM_SYRK[] = "SYRK"; // every piece is a chest
constexpr char CT_BEIMOEBEL_LAM[] = "ct_beimoebel_lam";
constexpr char CT_NAKO_SCHWEBEND[] = "ct_nako_schebend"; // floating console
constexpr char KORPUS_234[] = "234";
// Kinds of piece (VAR_ZR_GA_TYP_S).
constexpr char GA_TYP_FRIESIERSCHREIBTISCH[] = "friesierschreibtisch";
constexpr char GA_TYP_KOMMODE[] = "kommode";
// The variant fields, and the names by which the main assembly may come from one of them.
constexpr long VAR_FELDER[] = {VAR_ZR_VAR1_S, VAR_ZR_VAR2_S, VAR_ZR_VAR3_S, VAR_ZR_VAR4_S,
                               VAR_ZR_VAR5_S};
constexpr const char* VAR_FELD_NAMEN[] = {"Var1", "Var2", "Var3", "Var4", "Var5"};
static_assert(std::size(VAR_FELDER) == std::size(VAR_FELD_NAMEN));
// A two-character AP key is written with a leading zero.
constexpr size_t AP_KEY_KURZ = 2;
constexpr char AP_KEY_FUEHRENDE_NULL[] = "0";

// Neighbours are looked for at this height, as far as the piece is wide.
constexpr double NACHBAR_HOEHE = 200.0;
// Runners carry at most this width.
constexpr char FUSS_KUFEN[] = "kufen_fuss";
constexpr double KUFEN_MAX_BREITE = 1200.0;
constexpr char VAR5_REDBOX_GRIFFLEISTE[] = "Redbox_Griffleiste";
constexpr char GRIFF_GRIFFLEISTE[] = "Griffleiste";
constexpr char PRAEFIX_FARBTON[] = "_";

constexpr char RB_BETT_AUF_ROLLEN[] = "BettAufRollenNichtKombinierbarSchwNako";
constexpr char RB_KUFE_BIS_MAX_120[] = "Kufebismax120";
constexpr char RB_TUERENKOMMODE_GRIFFLEISTE[] = "TuerenkommodenNichtMitGriffleiste";

// A catalogue switch of the piece by its two selectors.
std::string Ctp(CPO_ZR* obj, const char* key, const std::string& s1, const std::string& s2) {
    return GetZrInfoCenter()->CtpTableGetInfoValue(obj, key, "", s1, s2, true);
}

} // namespace

// What one recompute reads once and hands from step to step.
struct C_BRAKVEL_BEIM_SOLO_BG_PO::Recompute {
    std::string ct; // construction type
    brakvel_da::CompanionFinish finish518;
    std::string var[std::size(VAR_FELDER)]; // the variant fields
    bool onPlinth = false;                  // the piece stands on its plinth
    double plinthHeight = 0.0;
    std::string programme, manufacturer, article;
    long typeGroup = 0;
    // The finishes: the carcass (500), the fronts (513, 530, 545), the sliding front (528), the
    // handle (538), and 510, 515, 532, 533, 534 and 548.
    brakvel_da::CompanionFinish finish510, carcass, front, finish515, finish532, slidingFront,
        finish534, finish533, handle, front3, front2, finish548;
    long finish503Key = 0;
    std::string apAssembly; // the AP table's assembly
    std::string widthText;  // the width as text
};

C_BRAKVEL_BEIM_SOLO_BG_PO::C_BRAKVEL_BEIM_SOLO_BG_PO() {
    m_ClassId = CLASSID_BRAKVEL_BEIM_SOLO_BG_PO;
    SetTypeText(brakvel_da::SEL_KLASSE_BEIM_SOLO_BG_PO);
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BEIM);
    AddKey(CLASSID_BRAKVEL_BEIM_SOLO_BG_PO);
}

void C_BRAKVEL_BEIM_SOLO_BG_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BEIM_SOLO_BG_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Recompute r;
        StandOnPlinth(r);
        C_BRAKVEL_MASTERPO::Run();
        ReadFinishes(r);
        SetPropertyKeys(r);
        CheckDeliverability(r);
        WriteAssemblyFinishes(r);
        KeepPlinthHeightsOfDressingTableOnly();
        BuildMainAssembly(r);
        BuildFeet(r);
        AddCoverPlateLine(r);
        WriteArticle(r);
        CheckNeighbourBeds(r);
        CheckRunnersAndHandleStrip(r);
        BuildLights(r);
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// Plinth: the piece stands on it while it is no higher than the catalogue allows. Runs before
// the base recompute, and reads the variant fields as they are then.
void C_BRAKVEL_BEIM_SOLO_BG_PO::StandOnPlinth(Recompute& r) {
    using namespace brakvel_da;
    CZrInfoCenter* ic = GetZrInfoCenter();
    r.ct = F_GS(FN_ZR_PLANTYPE_CONSTR_TYPE_S, "", 0, false, false);
    r.finish518 = ReadCompanionFinish(this, VI_AUSF_518);
    const std::string finish518KeyText = Zr2String(r.finish518.key);
    const std::string s1 = Ctp(this, CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, r.ct, "");
    const std::string s2 =
        Ctp(this, CTP_BRAKVEL_SOCKEL_SCHALTUNG_S, SEL_PROGSCHALTER, SEL_KLASSE_BEIM_SOLO_BG_PO);
    for (size_t i = 0; i < std::size(VAR_FELDER); ++i)
        r.var[i] = GetStringGlobal(VAR_FELDER[i], "", 0);
    if (s1.empty() && (s2.empty() || !IfIsKey(r.finish518.key)))
        return;
    r.plinthHeight = ic->CtpTableGetInfoValue(this, CTP_ZR_SOCKEL_HOEHE_D, 0.0, finish518KeyText,
                                              r.finish518.value, true);
    const double zMax = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_SOCKEL_PZ_MAX_S, 0.0,
                                                 finish518KeyText, SEL_PROGINFO, true);
    AddDouble(VAR_ZR_SOCKEL_HOEHE_D, r.plinthHeight, true);
    // The height the piece stands at without the plinth this recompute may have put under it
    // last time: a piece lifted higher than zMax must not float off its own plinth.
    const double standingZ = GetPosZ() - GetDoubleLocal(VAR_ZR_VERSATZ_PZ_D, 0.0);
    if (zMax >= standingZ) {
        SetPosZ(r.plinthHeight);
        AddDouble(VAR_ZR_VERSATZ_PZ_D, r.plinthHeight, true);
        r.onPlinth = true;
    } else {
        AddDouble(VAR_ZR_VERSATZ_PZ_D, 0.0, true);
    }
    if (r.plinthHeight > 0.0)
        AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, r.plinthHeight, true);
}

// The piece's values and finishes, with the pick box and features their assemblies read.
void C_BRAKVEL_BEIM_SOLO_BG_PO::ReadFinishes(Recompute& r) {
    using namespace brakvel_da;
    r.programme = GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
    r.manufacturer = GetStringLocal(VAR_ZR_HERSTELLER_S, "");
    r.typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
    r.article = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    r.finish510 = ReadCompanionFinish(this, VI_AUSF_510);
    r.carcass = ReadCompanionFinish(this, VI_KORPUS);
    r.finish503Key = FinishIndex(this, VI_AUSF_503);
    r.front = ReadCompanionFinish(this, VI_FRONT);
    r.finish515 = ReadCompanionFinish(this, VI_AUSF_515, true);
    if (r.programme == PROG_EBUF && r.finish515.key > 0) // the whole piece offers finish 515
        CClPolygonHelper::PPQuader11(this, PP_BRAKVEL_OBJEKT_VAR, QUADER_ZR_SEITEN_MASKE, false,
                                     PP_ZR_PICK_TYP, 0);
    r.finish532 = ReadCompanionFinish(this, VI_AUSF_532);
    F_SS(FN_BRAKVEL_BEIM_BG_DECKPLATTE_AUSF_S, r.finish532.value);
    r.slidingFront = ReadCompanionFinish(this, VI_FRONT_STS, true);
    r.finish534 = ReadCompanionFinish(this, VI_AUSF_534);
    r.finish533 = ReadCompanionFinish(this, VI_AUSF_533, true);
    r.handle = ReadCompanionFinish(this, VI_GRIFF);
    r.front3 = ReadCompanionFinish(this, VI_FRONT_3);
    F_SS(FN_BRAKVEL_BG_FRONT3_AUSF_S, r.front3.value);
    r.front2 = ReadCompanionFinish(this, VI_FRONT_2);
    F_SS(FN_BRAKVEL_BG_FRONT2_AUSF_S, r.front2.value);
    r.finish548 = ReadCompanionFinish(this, VI_AUSF_548);
}

// Property keys: the article's finish bits, or the finishes of the piece. An undefined finish
// (index 0) gives no key.
void C_BRAKVEL_BEIM_SOLO_BG_PO::SetPropertyKeys(const Recompute& r) {
    using namespace brakvel_da;
    if (SetArticleKeysViaFinishBits(this, r.manufacturer, r.programme))
        return;
    auto key = [&](long k) {
        if (k > 0)
            AddKey(k);
    };
    key(r.finish510.key);
    key(r.carcass.key);
    if (r.programme != PROG_MAFU) // no front key
        key(r.front.key);
    AddFinishKey(this, r.finish515.key);
    for (long k : {r.finish532.key, r.slidingFront.key, r.finish534.key, r.finish533.key,
                   r.handle.key, r.front2.key, r.finish548.key})
        key(k);
}

// Delivery in the chosen finishes.
void C_BRAKVEL_BEIM_SOLO_BG_PO::CheckDeliverability(const Recompute& r) {
    if (!Ctp(this, CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, r.article, r.finish515.value)
             .empty())
        RedBoxAddEntry(RB_NICHT_IN_FRONT_AUSF_LIEFERBAR);
    if (r.programme == brakvel_da::PROG_JIPO && r.ct == CT_BEIMOEBEL_LAM &&
        r.carcass.value != KORPUS_234 &&
        Ctp(this, CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, r.front2.value, r.finish515.value) ==
            SCHALTER_NEIN)
        RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
}

// Finishes the assembly reads.
void C_BRAKVEL_BEIM_SOLO_BG_PO::WriteAssemblyFinishes(const Recompute& r) {
    using namespace brakvel_da;
    AddString(VAR_BRAKVEL_DECKPLATTE_AUSF_S,
              r.finish532.value == AUSF_WIE_KORPUS ? r.carcass.value : r.finish532.value, true);
    WriteFinish(this, r.finish503Key, r.carcass.value);
    if (Ctp(this, CTP_BRAKVEL_AUSF_FRONT_WIE_KORPUS_S, SEL_PROGINFO, r.programme) == SCHALTER_JA) {
        if (r.slidingFront.value == AUSF_WIE_KORPUS)
            F_SS(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S, PRAEFIX_FARBTON + r.slidingFront.value);
        else
            FeatureDelFeature(FN_BRAKVEL_BG_FRONT_IN_KOPUS_FARBTON_S);
    }
}

// Only a dressing table keeps its plinth heights; the lift of the plinth stays.
void C_BRAKVEL_BEIM_SOLO_BG_PO::KeepPlinthHeightsOfDressingTableOnly() {
    if (GetStringLocal(VAR_ZR_GA_TYP_S, "") != GA_TYP_FRIESIERSCHREIBTISCH) {
        AddDouble(VAR_ZR_SOCKEL_HOEHE_D, 0.0, true);
        AddDouble(VAR_ZR_SOCKEL_HOEHE_2_D, 0.0, true);
    }
}

// Main assembly: the article, or the AP table's assembly for it (keyed by the type group where
// the programme says so), with the assembly suffix, or a variant field.
void C_BRAKVEL_BEIM_SOLO_BG_PO::BuildMainAssembly(Recompute& r) {
    using namespace brakvel_da;
    const std::string suffix = GetStringLocal(VAR_ZR_BG_SUFFIX_S, "");
    std::string assembly = GetStringLocal(VAR_ZR_ARTIKELNR_S, "");
    std::string apKey = assembly;
    if (Ctp(this, CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, r.programme, SEL_PROGINFO) ==
            SCHALTER_JA ||
        Ctp(this, CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, r.programme, SEL_BEIM_PROGINFO) ==
            SCHALTER_JA) {
        const long typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
        if (typeGroup > 0)
            apKey = Zr2String(typeGroup);
        if (apKey.size() == AP_KEY_KURZ)
            apKey = AP_KEY_FUEHRENDE_NULL + apKey;
    }
    r.apAssembly = GetZrInfoCenter()->ApTableGetInfoValue(r.manufacturer, r.programme, apKey, "",
                                                          FN_BRAKVEL_BEIM_PO_BG_S, "",
                                                          AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
    if (!r.apAssembly.empty())
        assembly = r.apAssembly;
    if (!suffix.empty())
        assembly += suffix;
    const std::string varField = Ctp(this, CTP_BAUE_BG_VIA_VAR_FELD_S, r.programme, SEL_PROGINFO);
    for (size_t i = 0; i < std::size(VAR_FELDER); ++i)
        if (varField == VAR_FELD_NAMEN[i])
            assembly = r.var[i];
    AskAssemblyCall(*this, AUFRUF_BG_STANDARD, assembly);
    r.widthText = Zr2String(GetDimX());
    AddString(VAR_BRAKVEL_BREITE_TEXT_S, r.widthText, true);
}

// Feet under the plinth: the width-specific answer wins over the article's.
void C_BRAKVEL_BEIM_SOLO_BG_PO::BuildFeet(const Recompute& r) {
    using namespace brakvel_da;
    if (!r.onPlinth)
        return;
    auto widthOverArticle = [&](const char* key, std::string value) {
        const std::string byArticle = Ctp(this, key, r.article, r.finish518.value);
        if (!byArticle.empty())
            value = byArticle;
        const std::string byWidth = Ctp(this, key, r.widthText, r.finish518.value);
        if (!byWidth.empty())
            value = byWidth;
        return value;
    };
    const std::string feet =
        widthOverArticle(CTP_BRAKVEL_BEIM_FUESSE_BG_ALTERNATIV_S, r.finish518.value);
    if (CPO_ZR* call = AskChild(*this, AUFRUF_BG_BEIM_FUESSE, CLASSID_ZR_BG_AUFRUF, GetDimX(),
                                GetDimY(), r.plinthHeight, 0.0, 0.0, -r.plinthHeight))
        call->AddString(VAR_ZR_BG_S, feet, true);
    const std::string footArticle = widthOverArticle(CTP_BRAKVEL_ARTNR_BEIM_FUESSE_S, "");
    if (!footArticle.empty())
        AskArticlePosition(*this, AUFRUF_POS_BEIM_FUESSE, r.carcass.value + footArticle);
}

// The cover-plate line over the top, built anew on every recompute.
void C_BRAKVEL_BEIM_SOLO_BG_PO::AddCoverPlateLine(const Recompute& r) {
    using namespace brakvel_da;
    GetGenLines().Reset();
    const CompanionFinish plateType = ReadCompanionFinish(this, VI_AUSF_553);
    if (r.programme == PROGRAMM_SYRK)
        AddString(VAR_ZR_GA_TYP_S, GA_TYP_KOMMODE, true);
    if (plateType.value != ABDECKPLATTE_OHNE)
        ClGenTools::AddGenlineByKey(this, CoverPlateLineKey(r.programme, plateType.value), "");
}

// The article number and the ERP article; XELP's boards follow Var1.
void C_BRAKVEL_BEIM_SOLO_BG_PO::WriteArticle(const Recompute& r) {
    using namespace brakvel_da;
    ConsoleArticleInputs in;
    in.manufacturer = r.manufacturer;
    in.programme = r.programme;
    in.ct = r.ct;
    in.typeGroup = r.typeGroup;
    in.dx = GetDimX();
    in.dy = GetDimY();
    in.dz = GetDimZ();
    in.carcassFinish = r.carcass.value;
    in.finish510 = r.finish510.value;
    in.finish513 = r.front.value;
    in.finish515 = r.finish515.value;
    in.finish515Family = r.finish515.family;
    in.finish528Family = r.slidingFront.family;
    in.finish530 = r.front2.value;
    in.finish532 = r.finish532.value;
    in.finish533 = r.finish533.value;
    in.finish533Family = r.finish533.family;
    in.finish534 = r.finish534.value;
    in.finish538 = r.handle.value;
    in.finish545 = r.front3.value;
    in.finish548 = r.finish548.value;
    in.var3 = r.var[2];
    in.var4 = r.var[3];
    const std::string article = ConsoleArticleNumber(this, r.article, in);
    AddString(VAR_ZR_ERP_ARTIKELNR_S, r.carcass.value + article, true);

    const std::string var1 = GetStringLocal(VAR_ZR_VAR1_S, "");
    if (r.programme == PROG_XELP && !var1.empty()) // top and bottom boards follow Var1
        F_SS(FN_BRAKVEL_BG_BEIM_OBER_UNTER_BODEN_AUSF_S, var1);
}

// A console may not stand beside a bed the catalogue bars for its assembly.
void C_BRAKVEL_BEIM_SOLO_BG_PO::CheckNeighbourBeds(const Recompute& r) {
    using namespace brakvel_da;
    const double dx = GetDimX(), dy = GetDimY();
    const double rays[2][4] = {{0.0, dy * 0.5, NACHBAR_HOEHE, -1.0},
                               {dx, dy * 0.5, NACHBAR_HOEHE, 1.0}};
    for (const auto& s : rays) {
        FilterPlanningObjects();
        CPO_ZR* neighbour = FirstHit(this, s[0], s[1], s[2], s[3], 0.0, 0.0, dx);
        if (neighbour &&
            Ctp(this, CTP_BRAKVEL_NAKO_AM_BETT_NICHT_ERLAUBT_S,
                neighbour->GetStringGlobal(VAR_ZR_VAR1_S, "", 0), r.apAssembly) == SCHALTER_NEIN)
            RedBoxAddEntry(RB_BETT_AUF_ROLLEN);
    }
}

// Runners carry a limited width; a door chest takes no handle strip.
void C_BRAKVEL_BEIM_SOLO_BG_PO::CheckRunnersAndHandleStrip(const Recompute& r) {
    using namespace brakvel_da;
    if (FinishValue(this, r.finish518.key) == FUSS_KUFEN && GetDimX() > KUFEN_MAX_BREITE)
        RedBoxAddEntry(RB_KUFE_BIS_MAX_120);
    if (r.var[4] == VAR5_REDBOX_GRIFFLEISTE && r.handle.value == GRIFF_GRIFFLEISTE)
        RedBoxAddEntry(RB_TUERENKOMMODE_GRIFFLEISTE);
}

// Lights: the niche light, and the floor light a floating console always offers.
void C_BRAKVEL_BEIM_SOLO_BG_PO::BuildLights(const Recompute& r) {
    using namespace brakvel_da;
    const std::string niche = GetStringLocal(VAR_BRAKVEL_NAKO_BEL_NIESCHE_S, "");
    if (!niche.empty()) {
        F_SS(FN_BRAKVEL_BG_NAKO_BEL_NIESCHE_S, FN_WERT_BELEUCHTUNG);
        AskArticlePosition(*this, AUFRUF_POS_NAKO_BEL_NIESCHE, r.carcass.value + niche, POS_KIND_0);
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_NAKO_BEL_NIESCHE_S);
    }
    const std::string floor = GetStringLocal(VAR_BRAKVEL_NAKO_BEL_BODEN_S, "");
    if (r.ct == CT_NAKO_SCHWEBEND)
        CClPolygonHelper::PPQuader11(this, VAR_BRAKVEL_NAKO_BEL_BODEN_S, QUADER_ZR_SEITEN_MASKE,
                                     false, PP_ZR_PICK_TYP, 0);
    if (!floor.empty()) {
        F_SS(FN_BRAKVEL_BG_NAKO_BEL_BODEN_S, FN_WERT_BELEUCHTUNG);
        AskArticlePosition(*this, AUFRUF_POS_NAKO_BEL_BODEN, r.carcass.value + floor, POS_KIND_0);
    } else {
        FeatureDelFeature(FN_BRAKVEL_BG_NAKO_BEL_BODEN_S);
    }
}

bool C_BRAKVEL_BEIM_SOLO_BG_PO::SetAlignByDrop(long mode, double m[4][4]) {
    return brakvel_da::AlignTableDrop(this, mode, m, PLACEMENT, __LINE__);
}
