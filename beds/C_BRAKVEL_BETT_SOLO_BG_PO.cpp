/*
 * Builds the bed assembly of the solo range as a sequence of private steps over one Recompute
 * value that each step reads or fills. The finish keys and values come first because the property
 * keys, the foot suffix and the scheme search use them. The solid-oak step runs before the article
 * search, so its article is the fallback when no scheme finds one. The box step runs before the
 * drawer and option 1, which use the box and side-edge height it stores. Any step that reports a
 * missing child call ends Run before ChildRun.
 */
#include "C_BRAKVEL_BETT_SOLO_BG_PO.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelBedRules.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelIdentity.h"
#include "BrakvelKeys.h"
#include "BrakvelPickBox.h"
#include "BrakvelSingleBedSteps.h"
#include "BrakvelTrace.h"
#include "BrakvelUtil.h"
#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <string>

using namespace brakvel_da;
using namespace brakvel_da::beds;

namespace {

// ---- Catalogue names of the solo range.
constexpr char PROGRAMM_NUPH[] = "NUPH"; // NUPH and 7762: boxes refused by foot kind
constexpr char PROGRAMM_7762[] = "7762";
constexpr char EICHE_MASSIV[] = "Eiche-Massiv";
constexpr char MASSIV_OHNE_SEITEN[] = "x"; // solid-wood article that needs no message
constexpr char FUSS_WINKELFUSS[] = "winkelfuss";
constexpr char FUSS_KUFE[] = "kufe";
// Box name that BuildBox flags when Var4 equals FUSS_QUERSOCKEL in those two programmes.
constexpr char BETTGROSSRAUMSCHUBKASTEN[] = "bett_grossraum_schubkasten";
// Default table and assembly name of head lighting; BuildHeadLighting replaces it for the two
// lighting kinds below.
constexpr char KOPFTEILBEL_TABELLE_NAME[] = "LedKopfteilBel";
constexpr char KOPF_FUSS_TEIL_BEL[] = "kopf_fuss_teil_bel";
constexpr char KOPFTEIL_BEL[] = "kopfteil_bel";
constexpr char CT_BETT_POLSTER[] = "ct_bett_polster";
// Prefixed to kopfteil_bel on the ct_bett_polster construction type, giving
// "polster_kopfteil_bel".
constexpr char POLSTER_PRAEFIX[] = "polster_";
// Prefixed to the insert value without a separator to form its table key, e.g. insert "a" gives
// "betta".
constexpr char STRUKTUREINLAGE_PRAEFIX[] = "bett";
// Appended to the option-3 value to find the article that names its assembly.
constexpr char OPTION3_DX_SUFFIX[] = "_dx";
constexpr char KUNSTLEDER_HAVANNA[] = "kunstleder_havanna";
constexpr char KUNSTLEDER_GRAPHIT[] = "kunstleder_graphit";
constexpr char KORPUS_252[] = "252";
constexpr char BETT_HOLZ[] = "bett_holz";
constexpr char BETT_HOLZ_STOLLEN[] = "bett_holz_stollen";
constexpr char KOPF_HOLZ[] = "kopf_holz";
// Key under which FindArticle reads the K scheme name.
constexpr char CLASSNAME[] = "C_BRAKVEL_BETT_SOLO_BG_PO";

// ---- Message keys.
constexpr char MSG_SEITEN_NICHT_IN_MASSIV[] = "BettSeitenNichtInMassiv";
constexpr char MSG_HAVANNA_B200[] = "BettHavannaB200NichtLieferbar";
constexpr char MSG_GRAPHIT_B200[] = "BettGraphitB200NichtLieferbar";
constexpr char MSG_NICHT_MIT_KUFEN[] = "NichtFuerBettenMitKufen";
constexpr char MSG_NICHT_MIT_SCHRAEGFUSS[] = "NichtFuerBettenMitSchraegfuss";

// The futon assemblies KZ40 builds in havanna.
struct Renaming {
    const char* from;
    const char* to;
};
// Pairs are matched by exact equality; FindAssembly stops at the first match and leaves unlisted
// assemblies unchanged.
constexpr Renaming FUTON_KZ40[] = {
    {"futonbett_polster_kieselgrau", "futonbett_polster_havanna"},
    {"futonbett_querleisten_absatz_kieselgrau", "futonbett_querleisten_absatz_havanna"},
    {"futonbett_querleisten_absatz_kieselgrau_schmal",
     "futonbett_querleisten_absatz_havanna_schmal"},
};

// Values of the solo range beyond those of the single bed.
struct SoloValues {
    // Filled once by ReadFinishes; finish521Family holds a finish family, not a finish value.
    std::string finish521Family, finish527, finish530, finish531, finish539, finish545, finish547;
    std::string var2, var3, var4;
    // The type group read in FindAssembly; it narrows the article search for schemes of
    // TypeGroupFilter::Own.
    long typeGroup = 0;
};

// ---- The article schemes: which parameter-table key names the scheme, and what each of the
// search fields Var1 to Var3 holds.
enum class SchemeKey { K, K2 };
enum class Field {
    Empty,
    Var1,
    CarcassFinish,
    Finish527,
    Finish530,
    Finish533,
    Finish534,
    Finish534UnlessHeadWood,
    Finish539,
    Finish545,
    Finish547,
    Family521
};
enum class TypeGroupFilter { Own, Any };
enum class Followup { None, FauxLeatherMessages, ColourCombination };

// A scheme runs only when its name equals the key value of its kind; var1 to var3 choose what each
// search field gets, group whether the type group narrows the search, and then which check follows
// the search.
struct Scheme {
    SchemeKey key;
    const char* name;
    Field var1, var2, var3;
    TypeGroupFilter group;
    bool notForWoodenBeds; // not for the wooden beds (Var1 "bett_holz", "bett_holz_stollen")
    Followup then;
};

// Names are unique within each key kind ("534Var2" appears once under each), so at most one K2 and
// one K scheme run per recompute. The K2 scheme runs first, and an article found by the K scheme
// replaces the K2 one.
constexpr Scheme SCHEMATA[] = {
    {SchemeKey::K2, "547Var3", Field::Empty, Field::Empty, Field::Finish547, TypeGroupFilter::Own,
     false, Followup::None},
    {SchemeKey::K2, "534Var2", Field::Empty, Field::Finish534, Field::Empty, TypeGroupFilter::Own,
     false, Followup::None},
    {SchemeKey::K2, "534Var2_547Var3", Field::Empty, Field::Finish534, Field::Finish547,
     TypeGroupFilter::Own, false, Followup::None},
    {SchemeKey::K, "534Var2", Field::Var1, Field::Finish534, Field::Empty, TypeGroupFilter::Own,
     true, Followup::FauxLeatherMessages},
    {SchemeKey::K, "530Var1_545Var2", Field::Finish530, Field::Finish545, Field::Empty,
     TypeGroupFilter::Own, false, Followup::ColourCombination},
    {SchemeKey::K, "527Var2", Field::Var1, Field::Finish527, Field::Empty, TypeGroupFilter::Own,
     false, Followup::None},
    {SchemeKey::K, "547Var1", Field::Finish547, Field::Empty, Field::Empty, TypeGroupFilter::Own,
     false, Followup::None},
    {SchemeKey::K, "534Var2_533Var3", Field::Var1, Field::Finish534, Field::Finish533,
     TypeGroupFilter::Own, false, Followup::None},
    {SchemeKey::K, "534Var2_521Var3", Field::Var1, Field::Finish534UnlessHeadWood, Field::Family521,
     TypeGroupFilter::Own, false, Followup::None},
    {SchemeKey::K, "539Var3", Field::Var1, Field::Empty, Field::Finish539, TypeGroupFilter::Any,
     false, Followup::None},
    {SchemeKey::K, "500Var1_539Var2", Field::CarcassFinish, Field::Finish539, Field::Empty,
     TypeGroupFilter::Any, false, Followup::None},
};

// Maps a field to the value read for this recompute; Finish534UnlessHeadWood gives an empty field
// when Var1 is "kopf_holz".
std::string FieldValue(Field f, const SingleBed& v, const SoloValues& s) {
    switch (f) {
    case Field::Empty:
        return "";
    case Field::Var1:
        return v.var1;
    case Field::CarcassFinish:
        return v.carcassFinish;
    case Field::Finish527:
        return s.finish527;
    case Field::Finish530:
        return s.finish530;
    case Field::Finish533:
        return v.finish533;
    case Field::Finish534:
        return v.finish534;
    case Field::Finish534UnlessHeadWood:
        return v.var1 == KOPF_HOLZ ? std::string() : v.finish534;
    case Field::Finish539:
        return s.finish539;
    case Field::Finish545:
        return s.finish545;
    case Field::Finish547:
        return s.finish547;
    case Field::Family521:
        return s.finish521Family;
    }
    // Reached only for a value outside the enumeration.
    return "";
}

} // namespace

// What one recompute reads once and hands from step to step.
struct C_BRAKVEL_BETT_SOLO_BG_PO::Recompute {
    SingleBed v;
    SoloValues s;
    // The variables of the solo range's further finishes: the foot (539), the handrail (547),
    // 531 and 527.
    long finish531Key = 0, footKey = 0, handrailKey = 0, finish527Key = 0;
    std::string assembly; // the bed's own assembly
    double width = 0.0;
    std::string box;   // the box chosen
    // Read in BuildBox and passed to BuildSingleBedOption1, so BuildBox must run first.
    double edge = 0.0; // height of the side edge
};

C_BRAKVEL_BETT_SOLO_BG_PO::C_BRAKVEL_BETT_SOLO_BG_PO() {
    m_ClassId = CLASSID_BRAKVEL_BETT_SOLO_BG_PO;
    SetTypeText("C_BRAKVEL_BETT_SOLO_BG_PO");
    brakvel_da::SetNameSuffix(*this, brakvel_da::NAMENSSUFFIX_BETT);
    AddKey(CLASSID_BRAKVEL_BETT_SOLO_BG_PO);
}

// The solo range's bed assembly: the single bed's parts, the article from the schemes with its
// solid-wood and colour checks, left and right sides, head lighting, box and drawer, structure
// insert and options. A child the controller does not give ends the recompute.
void C_BRAKVEL_BETT_SOLO_BG_PO::Run() {
    BRAKVEL_TRACE_ENTER("C_BRAKVEL_BETT_SOLO_BG_PO::Run");
    try {
        BRAKVEL_TRACE_BEGIN();
        Recompute r;
        ReadFinishes(r);
        SetPropertyKeys(r);
        RunBedBase(*this);
        WriteFootSuffix(r);
        FindAssembly(r);
        ReadBed(r);
        PublishPartSizes(*this, r.v);
        // A false result means a child call was not given; the remaining steps and ChildRun are
        // skipped.
        if (!BuildFrameAndAssembly(r))
            return;
        TakeSolidOakSides(r);
        if (!BuildUpholstery(r))
            return;
        FindArticle(r);
        // Evaluated left to right: the first step returning false stops the later ones.
        if (!BuildSides(r) || !BuildSingleBedOption2(*this, r.v) || !BuildHeadLighting(r) ||
            !BuildBox(r) || !BuildDrawer(r))
            return;
        // The structure insert cannot fail, so it never ends the recompute.
        BuildStructureInsert(r);
        if (!BuildOption3(r) || !BuildSingleBedOption1(*this, r.v, r.edge))
            return;
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// The single bed's finishes, and the solo range's further finishes with their keys and the
// features their assemblies read.
void C_BRAKVEL_BETT_SOLO_BG_PO::ReadFinishes(Recompute& r) {
    ReadSingleBedFinishes(*this, r.v);
    r.finish531Key = FinishIndex(this, VI_AUSF_531);
    r.footKey = FinishIndex(this, VI_AUSF_539);
    r.handrailKey = FinishIndex(this, VI_AUSF_547);
    r.finish527Key = FinishIndex(this, VI_AUSF_527);
    const long finish521Key = FinishIndex(this, VI_AUSF_521);
    SoloValues& s = r.s;
    s.finish531 = FinishValue(this, r.finish531Key);
    s.finish539 = FinishValue(this, r.footKey);
    // The family of finish 521, used only by the Family521 search field.
    s.finish521Family =
        GetClTools()->GetAusfFamilie_VonProgproperties(this, finish521Key, 0, false);
    s.finish547 = FinishValue(this, r.handrailKey);
    s.finish527 = FinishValue(this, r.finish527Key);
    s.finish545 = FinishValueOf(this, VI_FRONT_3);
    s.finish530 = FinishValueOf(this, VI_FRONT_2);
    // Written on every recompute whatever the value, unlike the foot suffix, which is deleted when
    // there is no foot.
    F_SS(FN_BRAKVEL_BG_HANDLAUF_AUSF_S, s.finish547);
    F_SS(FN_BRAKVEL_BG_FRONT3_AUSF_S, s.finish545);
    F_SS(FN_BRAKVEL_BG_FRONT2_AUSF_S, s.finish530);
}

// Property keys: the article's finish bits, or the finishes of the bed.
void C_BRAKVEL_BETT_SOLO_BG_PO::SetPropertyKeys(const Recompute& r) {
    const SingleBed& v = r.v;
    // The seven keys are added one by one only when the finish bits could not set the keys for
    // this article.
    if (!SetKeysViaFinishBits(*this, v.manufacturer, v.programme, v.article))
        for (long k : {v.carcassKey, v.finish534Key, v.finish533Key, r.finish531Key, r.footKey,
                       r.handrailKey, r.finish527Key})
            AddFinishKey(this, k);
}

// The foot kind's suffix, while a foot is chosen.
void C_BRAKVEL_BETT_SOLO_BG_PO::WriteFootSuffix(const Recompute& r) {
    // Looked up by programme and foot finish; without a foot the variable is deleted, so no
    // earlier suffix stays.
    if (!r.s.finish539.empty())
        AddString(VAR_BRAKVEL_BETT_FUSS_SUFFIX_S,
                  GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETT_FUSS_ART_SUFFIX_S,
                                                          "", r.v.programme, r.s.finish539, true),
                  true);
    else
        DelString(VAR_BRAKVEL_BETT_FUSS_SUFFIX_S);
}

// The bed's own assembly, by article or by type group; KZ40 builds its futon in havanna.
void C_BRAKVEL_BETT_SOLO_BG_PO::FindAssembly(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    r.s.typeGroup = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
    // With the switch set to JA the type group number is the key (type group 12 gives "12");
    // otherwise the article is.
    const std::string apKey =
        ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, "", r.v.programme,
                                 SEL_PROGINFO, true) == SCHALTER_JA
            ? Zr2String(r.s.typeGroup)
            : r.v.article;
    r.assembly =
        ic->ApTableGetInfoValue(r.v.manufacturer, r.v.programme, apKey, "", FN_BRAKVEL_BETT_PO_BG_S,
                                "", AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
    // Only in KZ40 and only on an exact match; the loop stops at the first hit.
    if (r.v.programme == PROG_KZ40)
        for (const Renaming& u : FUTON_KZ40)
            if (r.assembly == u.from) {
                r.assembly = u.to;
                break;
            }
}

// The single bed's frame, mattress, construction type and part sizes, and the solo range's
// variant fields.
void C_BRAKVEL_BETT_SOLO_BG_PO::ReadBed(Recompute& r) {
    ReadSingleBed(*this, r.v);
    // Var2 feeds the solid-oak article and Var4 the foot-kind check in BuildBox.
    r.s.var2 = GetStringGlobal(VAR_ZR_VAR2_S, "", 0);
    r.s.var3 = GetStringGlobal(VAR_ZR_VAR3_S, "", 0);
    r.s.var4 = GetStringGlobal(VAR_ZR_VAR4_S, "", 0);
    r.width = GetDimX();
}

// The frame, then the bed's own assembly.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildFrameAndAssembly(const Recompute& r) {
    if (!BuildSingleBedFrame(*this, r.v))
        return false;
    // The assembly call's result is not checked, so only a missing frame ends the recompute here.
    AskAssemblyCall(*this, AUFRUF_BG_BETT_AUFBAU, r.assembly);
    return true;
}

// Solid oak: the sides' article replaces the bed's.
void C_BRAKVEL_BETT_SOLO_BG_PO::TakeSolidOakSides(Recompute& r) {
    // With finish 531 equal to "Eiche-Massiv" and Var2 non-empty, Var2 becomes the article, which
    // FindArticle keeps unless a scheme finds another; the message appears for any Var2 but "x".
    if (r.s.finish531 == EICHE_MASSIV && !r.s.var2.empty()) {
        r.v.article = r.s.var2;
        if (r.s.var2 != MASSIV_OHNE_SEITEN)
            RedBoxAddEntry(MSG_SEITEN_NICHT_IN_MASSIV);
    }
}

// The upholstery on offer, built and surcharged when chosen.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildUpholstery(const Recompute& r) {
    const std::string upholsteryArticle = OfferOptionalUpholstery(*this);
    // Built only when an upholstery is offered and one is chosen; the surcharge is keyed by
    // carcass finish followed by the upholstery article.
    if (!upholsteryArticle.empty() && !GetStringGlobal(VAR_BRAKVEL_BETT_POLSTER_S, "", 0).empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BETTKASTEN, upholsteryArticle))
            return false;
        GetBrakvelUtil()->ErzeugeAufpreis(
            this, r.v.carcassFinish + upholsteryArticle, AUFRUF_AUFPREIS_BETT_SOLO_BG_POLSTER.main,
            AUFRUF_AUFPREIS_BETT_SOLO_BG_POLSTER.index, 0.0, 1, false, GetGUID(), false);
    }
    return true;
}

// The article from the programme table: each scheme the catalogue names searches with its own
// fields; a later scheme's article replaces an earlier one only when it found one.
void C_BRAKVEL_BETT_SOLO_BG_PO::FindArticle(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    SingleBed& v = r.v;
    const SoloValues& s = r.s;
    // k is read under this class's name, k2 under the construction type; when neither names a
    // scheme, the bed keeps its article.
    const std::string k = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "",
                                                   SEL_PROGSCHALTER, CLASSNAME, true);
    const std::string k2 = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S,
                                                    "", SEL_PROGSCHALTER, v.ct, true);
    std::string found;
    for (const Scheme& sc : SCHEMATA) {
        if ((sc.key == SchemeKey::K ? k : k2) != sc.name)
            continue;
        // Only the K "534Var2" scheme sets this flag; with a wooden Var1 it is skipped together
        // with its messages.
        if (sc.notForWoodenBeds && (v.var1 == BETT_HOLZ || v.var1 == BETT_HOLZ_STOLLEN))
            continue;
        // -1 widens the search to any type group; Own schemes pass the group read in FindAssembly.
        const std::string article = GetArtikelTools()->GetArtikelNrFromProgTable(
            v.manufacturer, v.programme, r.width, GetDimY(), GetDimZ(),
            CLASSID_BRAKVEL_BETT_SOLO_BG_PO, FieldValue(sc.var1, v, s), FieldValue(sc.var2, v, s),
            FieldValue(sc.var3, v, s), "", "", sc.group == TypeGroupFilter::Any ? -1 : s.typeGroup,
            "", nullptr, "", "", "", "", "");
        // An empty result keeps what an earlier scheme found.
        if (!article.empty())
            found = article;
        // found also holds a K2 result, so these messages appear only when neither scheme found an
        // article.
        if (sc.then == Followup::FauxLeatherMessages && found.empty()) {
            if (v.finish534 == KUNSTLEDER_HAVANNA)
                RedBoxAddEntry(MSG_HAVANNA_B200);
            else if (v.finish534 == KUNSTLEDER_GRAPHIT)
                RedBoxAddEntry(MSG_GRAPHIT_B200);
        } else if (sc.then == Followup::ColourCombination) {
            // This case clears only the fallback article; found is left for the checks below.
            if (s.finish545 == AUSF_WIE_KORPUS && v.carcassFinish == KORPUS_252) {
                RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
                v.article.clear();
            }
            const std::string association = ic->ProgTableGetInfoValue(
                v.manufacturer, v.programme, found, "", "", PROG_ZR_SPALTE_VERBAND, nullptr, false);
            const std::string associationToCheck = ic->CtpTableGetInfoValue(
                this, CTP_BRAKVEL_VERBAND_PRUEFEN_S, "", SEL_PROGINFO, "", true);
            const std::string priceList =
                ic->TulmDealerInfoGetPriceListInternalName(brakvel, "", "", 0);
            // The article survives when found and either its association equals PROGTABLE_VERBAND
            // or the check value equals the dealer's price list name; an empty found always gets
            // the message.
            if (found.empty() ||
                (association != PROGTABLE_VERBAND && associationToCheck != priceList)) {
                RedBoxAddEntry(RB_NICHT_IN_DER_FARBKOMBINATION);
                v.article.clear();
                found.clear();
            }
        }
    }
    // Without a found article the bed keeps its own or solid-oak article, which the checks above
    // may have emptied; the ERP number is always the carcass finish followed by it.
    if (!found.empty())
        v.article = found;
    AddString(VAR_ZR_ERP_ARTIKELNR_S, v.carcassFinish + v.article, true);
}

// Left and right sides, each over its half.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildSides(const Recompute& r) {
    // Each side's pick box covers its half: width 90 gives the left from 0 and the right from 45,
    // each 45 wide. The assembly name gets "_li" or "_re", the position uses the bare value, and a
    // missing position does not stop the build.
    PickBoxAlongWidth(*this, 0.0, r.width / 2, VAR_BRAKVEL_BETTSEITE_LI_S);
    const std::string left = GetStringLocal(VAR_BRAKVEL_BETTSEITE_LI_S, "");
    if (!left.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BETTSEITE_LI, left + "_li"))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_BETTSEITE_LI, r.v.carcassFinish + left, POS_KIND_0);
    }
    PickBoxAlongWidth(*this, r.width / 2, r.width / 2, VAR_BRAKVEL_BETTSEITE_RE_S);
    const std::string right = GetStringLocal(VAR_BRAKVEL_BETTSEITE_RE_S, "");
    if (!right.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BETTSEITE_RE, right + "_re"))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_BETTSEITE_RE, r.v.carcassFinish + right, POS_KIND_0);
    }
    return true;
}

// Head lighting: the table and assembly name follow the lighting chosen.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildHeadLighting(const Recompute& r) {
    const std::string led = GetStringLocal(VAR_BRAKVEL_KOPFTEIL_BEL_S, "");
    if (led.empty())
        return true;
    // Other lighting values keep the default table and name; kopf_fuss_teil_bel uses itself for
    // both, and so does kopfteil_bel, prefixed with "polster_" on the ct_bett_polster construction
    // type.
    std::string table = LED_KOPFTEILBEL_TABELLE;
    std::string name = KOPFTEILBEL_TABELLE_NAME;
    if (led == KOPF_FUSS_TEIL_BEL) {
        table = name = led;
    } else if (led == KOPFTEIL_BEL) {
        table = name = led;
        if (r.v.ct == CT_BETT_POLSTER)
            table = name = POLSTER_PRAEFIX + led;
    }
    // Only the width is searched, with 1.0 for the second range; no article means no assembly and
    // no position.
    const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, table, r.width, 1.0);
    if (!article.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_KOPFTEIL_BEL_SOLO, name))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_KOPFTEIL_BEL, r.v.carcassFinish + article);
    }
    return true;
}

// Box: refused by some foot kinds, offered from its width on, built with the suffix of the side
// edge.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildBox(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const SingleBed& v = r.v;
    const SoloValues& s = r.s;
    // Cleared before the box is read; SetPlinthOffset writes it again only when a box is chosen.
    FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
    r.box = GetStringLocal(VAR_BRAKVEL_BETTKASTEN_S, "");
    r.edge = GetDoubleGlobal(VAR_BRAKVEL_BETTSEITE_OK_D, 0.0, 0);
    const std::string& box = r.box;
    // Only a message: the box is still built.
    if ((v.programme == PROGRAMM_NUPH || v.programme == PROGRAMM_7762) &&
        ((s.var4 == FUSS_WINKELFUSS && box == BETTUNTERBAUKASTEN) ||
         (s.var4 == FUSS_QUERSOCKEL && box == BETTGROSSRAUMSCHUBKASTEN)))
        RedBoxAddEntry(MSG_BETT_UNTERBAU_NICHT_MOEGLICH);
    // The pick box is offered only from this width on, but a box already stored in the variable
    // (read above) is built at any width.
    if (r.width >= BREITE_BETTKASTEN_SOLO_BG)
        PickWholeBox(*this, VAR_BRAKVEL_BETTKASTEN_S);
    if (box.empty()) {
        FeatureDelFeature(FN_BRAKVEL_BG_BETTSCHUBKASTEN_VORHANDEN_S);
        return true;
    }
    SetPlinthOffset(*this, v.ct, box);
    // A side-edge text replaces the high-edge suffix: an edge above BETTSEITE_OK_HOCH with text
    // "t" gives the box name followed by "_t".
    std::string suffix = r.edge > BETTSEITE_OK_HOCH ? BETTKASTEN_SUFFIX_HOCH : "";
    if (!v.sideEdgeText.empty())
        suffix = "_" + v.sideEdgeText;
    std::string article = SingleBedBoxArticle(*this, box + suffix);
    // When the table says NEIN for this foot, the article is cleared and the box children are
    // still built with it empty; any foot other than kufe gets the schraegfuss message.
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETT_BETTSCHUBKASTEN_JN_S, "", v.programme,
                                 s.finish539, true) == SCHALTER_NEIN) {
        article.clear();
        RedBoxAddEntry(s.finish539 == FUSS_KUFE ? MSG_NICHT_MIT_KUFEN : MSG_NICHT_MIT_SCHRAEGFUSS);
    }
    if (!BuildBoxChildren(*this, box, article, v.carcassFinish, POS_KIND_0))
        return false;
    // Set only after the box children were built; deleted above when no box is chosen.
    F_SS(FN_BRAKVEL_BG_BETTSCHUBKASTEN_VORHANDEN_S, SCHALTER_JA);
    if (!ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "", BETTSCHUBKASTEN,
                                  v.carcassFinish, true)
             .empty())
        RedBoxAddEntry(MSG_BETT_SK_NICHT_IN_AUSF_LIEFERBAR);
    return true;
}

// Drawer: the foot part learns of it; the box decides whether it fits.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildDrawer(const Recompute& r) {
    const std::string drawer = GetStringLocal(VAR_BRAKVEL_BETT_SCHUBKASTEN_S, "");
    // Stored under the feature name the drawer class reads for its foot-part message, also when
    // empty.
    F_SS(FN_BRAKVEL_BEL_BETT_FUSSTEIL_GESETZT_S, drawer);
    // r.box is the box stored by BuildBox, so the drawer has to follow the box step.
    return BuildSingleBedDrawer(*this, r.v, drawer, r.box);
}

// Structure insert, with its LED position when its table gives an article for the width.
void C_BRAKVEL_BETT_SOLO_BG_PO::BuildStructureInsert(const Recompute& r) {
    const std::string insert = GetStringLocal(VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S, "");
    // The value is read before the pick box is offered.
    PickWholeBox(*this, VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S);
    if (insert.empty()) {
        // Without an insert the LED feature is removed, so it stays only while an insert has a
        // width article.
        FeatureDelFeature(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S);
        return;
    }
    const std::string article = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, STRUKTUREINLAGE_PRAEFIX + insert, r.width, 1.0);
    if (!article.empty()) {
        F_SS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, FN_WERT_LED);
        AskArticlePosition(*this, AUFRUF_POS_STRUKTUREINLAGE_LED, r.v.carcassFinish + article);
    }
}

// Option 3: its assembly is named by its width article.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildOption3(const Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string option3 = GetStringLocal(VAR_BRAKVEL_BETT_OPTION_3_S, "");
    PickWholeBox(*this, VAR_BRAKVEL_BETT_OPTION_3_S);
    if (option3.empty())
        return true;
    // a1, from the bare option value, gives the position article; a2, from the value with "_dx",
    // names the assembly as option3 + "_" + a2. Nothing is built when a2 is empty, whatever a1
    // holds, and a missing position does not end the recompute.
    const std::string a1 = ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                             option3, r.width, 1.0);
    const std::string a2 = ic->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, option3 + OPTION3_DX_SUFFIX, r.width, 1.0);
    if (!a2.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BETT_OPTION_3, option3 + "_" + a2))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_BETT_OPTION_3, r.v.carcassFinish + a1);
    }
    return true;
}
