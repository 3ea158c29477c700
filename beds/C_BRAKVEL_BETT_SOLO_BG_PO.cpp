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
using namespace brakvel_da::bett;

namespace {

// ---- Catalogue names of the solo range.
constexpr char PROGRAMM_NUPH[] = "NUPH"; // NUPH and 7762: boxes refused by foot kind
constexpr char PROGRAMM_7762[] = "7762";
constexpr char EICHE_MASSIV[] = "Eiche-Massiv";
constexpr char MASSIV_OHNE_SEITEN[] = "x"; // solid-wood article that needs no message
constexpr char FUSS_WINKELFUSS[] = "winkelfuss";
constexpr char FUSS_KUFE[] = "kufe";
constexpr char BETTGROSSRAUMSCHUBKASTEN[] = "bett_grossraum_schubkasten";
constexpr char KOPFTEILBEL_TABELLE_NAME[] = "LedKopfteilBel";
constexpr char KOPF_FUSS_TEIL_BEL[] = "kopf_fuss_teil_bel";
constexpr char KOPFTEIL_BEL[] = "kopfteil_bel";
constexpr char CT_BETT_POLSTER[] = "ct_bett_polster";
constexpr char POLSTER_PRAEFIX[] = "polster_";
constexpr char STRUKTUREINLAGE_PRAEFIX[] = "bett";
constexpr char OPTION3_DX_SUFFIX[] = "_dx";
constexpr char KUNSTLEDER_HAVANNA[] = "kunstleder_havanna";
constexpr char KUNSTLEDER_GRAPHIT[] = "kunstleder_graphit";
constexpr char KORPUS_252[] = "252";
constexpr char BETT_HOLZ[] = "bett_holz";
constexpr char BETT_HOLZ_STOLLEN[] = "bett_holz_stollen";
constexpr char KOPF_HOLZ[] = "kopf_holz";
constexpr char CLASSNAME[] = "C_BRAKVEL_BETT_SOLO_BG_PO";

// ---- Message keys.
constexpr char MSG_SEITEN_NICHT_IN_MASSIV[] = "BettSeitenNichtInMassiv";
constexpr char MSG_HAVANNA_B200[] = "BettHavannaB200NichtLieferbar";
constexpr char MSG_GRAPHIT_B200[] = "BettGraphitB200NichtLieferbar";
constexpr char MSG_NICHT_MIT_KUFEN[] = "NichtFuerBettenMitKufen";
constexpr char MSG_NICHT_MIT_SCHRAEGFUSS[] = "NichtFuerBettenMitSchraegfuss";

// The futon assemblies KZ40 builds in havanna.
struct Umbenennung {
    const char* von;
    const char* nach;
};
constexpr Umbenennung FUTON_KZ40[] = {
    {"futonbett_polster_kieselgrau", "futonbett_polster_havanna"},
    {"futonbett_querleisten_absatz_kieselgrau", "futonbett_querleisten_absatz_havanna"},
    {"futonbett_querleisten_absatz_kieselgrau_schmal",
     "futonbett_querleisten_absatz_havanna_schmal"},
};

// Values of the solo range beyond those of the single bed.
struct SoloWerte {
    std::string w521Familie, w527, w530, w531, w539, w545, w547;
    std::string var2, var3, var4;
    long typGruppe = 0;
};

// ---- The article schemes: which parameter-table key names the scheme, and what each of the
// search fields Var1 to Var3 holds.
enum class Schluessel { K, K2 };
enum class Feld {
    Leer,
    Var1,
    W500,
    W527,
    W530,
    W533,
    W534,
    W534AusserKopfHolz,
    W539,
    W545,
    W547,
    F521
};
enum class Gruppe { Typgruppe, Alle };
enum class Danach { Nichts, KunstlederMeldungen, FarbKombination };

struct Schema {
    Schluessel schluessel;
    const char* wert;
    Feld var1, var2, var3;
    Gruppe gruppe;
    bool nichtBeiBettHolz; // not for the wooden beds (Var1 "bett_holz", "bett_holz_stollen")
    Danach danach;
};

constexpr Schema SCHEMATA[] = {
    {Schluessel::K2, "547Var3", Feld::Leer, Feld::Leer, Feld::W547, Gruppe::Typgruppe, false,
     Danach::Nichts},
    {Schluessel::K2, "534Var2", Feld::Leer, Feld::W534, Feld::Leer, Gruppe::Typgruppe, false,
     Danach::Nichts},
    {Schluessel::K2, "534Var2_547Var3", Feld::Leer, Feld::W534, Feld::W547, Gruppe::Typgruppe,
     false, Danach::Nichts},
    {Schluessel::K, "534Var2", Feld::Var1, Feld::W534, Feld::Leer, Gruppe::Typgruppe, true,
     Danach::KunstlederMeldungen},
    {Schluessel::K, "530Var1_545Var2", Feld::W530, Feld::W545, Feld::Leer, Gruppe::Typgruppe, false,
     Danach::FarbKombination},
    {Schluessel::K, "527Var2", Feld::Var1, Feld::W527, Feld::Leer, Gruppe::Typgruppe, false,
     Danach::Nichts},
    {Schluessel::K, "547Var1", Feld::W547, Feld::Leer, Feld::Leer, Gruppe::Typgruppe, false,
     Danach::Nichts},
    {Schluessel::K, "534Var2_533Var3", Feld::Var1, Feld::W534, Feld::W533, Gruppe::Typgruppe, false,
     Danach::Nichts},
    {Schluessel::K, "534Var2_521Var3", Feld::Var1, Feld::W534AusserKopfHolz, Feld::F521,
     Gruppe::Typgruppe, false, Danach::Nichts},
    {Schluessel::K, "539Var3", Feld::Var1, Feld::Leer, Feld::W539, Gruppe::Alle, false,
     Danach::Nichts},
    {Schluessel::K, "500Var1_539Var2", Feld::W500, Feld::W539, Feld::Leer, Gruppe::Alle, false,
     Danach::Nichts},
};

std::string FeldWert(Feld f, const EinzelBett& v, const SoloWerte& s) {
    switch (f) {
    case Feld::Leer:
        return "";
    case Feld::Var1:
        return v.var1;
    case Feld::W500:
        return v.w500;
    case Feld::W527:
        return s.w527;
    case Feld::W530:
        return s.w530;
    case Feld::W533:
        return v.w533;
    case Feld::W534:
        return v.w534;
    case Feld::W534AusserKopfHolz:
        return v.var1 == KOPF_HOLZ ? std::string() : v.w534;
    case Feld::W539:
        return s.w539;
    case Feld::W545:
        return s.w545;
    case Feld::W547:
        return s.w547;
    case Feld::F521:
        return s.w521Familie;
    }
    return "";
}

} // namespace

// What one recompute reads once and hands from step to step.
struct C_BRAKVEL_BETT_SOLO_BG_PO::Recompute {
    EinzelBett v;
    SoloWerte s;
    // The variables of the solo range's further finishes: the foot (539), the handrail (547),
    // 531 and 527.
    long finish531Key = 0, footKey = 0, handrailKey = 0, finish527Key = 0;
    std::string assembly; // the bed's own assembly
    double width = 0.0;
    std::string box;   // the box chosen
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
        BasisBett(*this);
        WriteFootSuffix(r);
        FindAssembly(r);
        ReadBed(r);
        SetzeBettteilMasse(*this, r.v);
        if (!BuildFrameAndAssembly(r))
            return;
        TakeSolidOakSides(r);
        if (!BuildUpholstery(r))
            return;
        FindArticle(r);
        if (!BuildSides(r) || !BaueOption2EinzelBett(*this, r.v) || !BuildHeadLighting(r) ||
            !BuildBox(r) || !BuildDrawer(r))
            return;
        BuildStructureInsert(r);
        if (!BuildOption3(r) || !BaueOption1EinzelBett(*this, r.v, r.edge))
            return;
        ChildRun(0);
    }
    BRAKVEL_TRACE_CATCH()
}

// The single bed's finishes, and the solo range's further finishes with their keys and the
// features their assemblies read.
void C_BRAKVEL_BETT_SOLO_BG_PO::ReadFinishes(Recompute& r) {
    LiesEinzelBettAusfuehrungen(*this, r.v);
    r.finish531Key = AusfIndex(this, VI_AUSF_531);
    r.footKey = AusfIndex(this, VI_AUSF_539);
    r.handrailKey = AusfIndex(this, VI_AUSF_547);
    r.finish527Key = AusfIndex(this, VI_AUSF_527);
    const long k521 = AusfIndex(this, VI_AUSF_521);
    SoloWerte& s = r.s;
    s.w531 = AusfWert(this, r.finish531Key);
    s.w539 = AusfWert(this, r.footKey);
    s.w521Familie = GetClTools()->GetAusfFamilie_VonProgproperties(this, k521, 0, false);
    s.w547 = AusfWert(this, r.handrailKey);
    s.w527 = AusfWert(this, r.finish527Key);
    s.w545 = AusfWertVonVI(this, VI_FRONT_3);
    s.w530 = AusfWertVonVI(this, VI_FRONT_2);
    F_SS(FN_BRAKVEL_BG_HANDLAUF_AUSF_S, s.w547);
    F_SS(FN_BRAKVEL_BG_FRONT3_AUSF_S, s.w545);
    F_SS(FN_BRAKVEL_BG_FRONT2_AUSF_S, s.w530);
}

// Property keys: the article's finish bits, or the finishes of the bed.
void C_BRAKVEL_BETT_SOLO_BG_PO::SetPropertyKeys(const Recompute& r) {
    const EinzelBett& v = r.v;
    if (!SetzeKeysViaAusfBit(*this, v.m, v.p, v.a))
        for (long k :
             {v.k500, v.k534, v.k533, r.finish531Key, r.footKey, r.handrailKey, r.finish527Key})
            AusfKeySetzen(this, k);
}

// The foot kind's suffix, while a foot is chosen.
void C_BRAKVEL_BETT_SOLO_BG_PO::WriteFootSuffix(const Recompute& r) {
    if (!r.s.w539.empty())
        AddString(VAR_BRAKVEL_BETT_FUSS_SUFFIX_S,
                  GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETT_FUSS_ART_SUFFIX_S,
                                                          "", r.v.p, r.s.w539, true),
                  true);
    else
        DelString(VAR_BRAKVEL_BETT_FUSS_SUFFIX_S);
}

// The bed's own assembly, by article or by type group; KZ40 builds its futon in havanna.
void C_BRAKVEL_BETT_SOLO_BG_PO::FindAssembly(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    r.s.typGruppe = GetLongLocal(VAR_ZR_TYPGRUPPE_L, 0);
    const std::string apKey =
        ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BGAP_TYPE_GLEICH_TYPGRUPPE_S, "", r.v.p,
                                 SEL_PROGINFO, true) == SCHALTER_JA
            ? Zr2String(r.s.typGruppe)
            : r.v.a;
    r.assembly = ic->ApTableGetInfoValue(r.v.m, r.v.p, apKey, "", FN_BRAKVEL_BETT_PO_BG_S, "",
                                         AP_ZR_WERT_SPALTE, 0, nullptr, "", -1);
    if (r.v.p == PROG_KZ40)
        for (const Umbenennung& u : FUTON_KZ40)
            if (r.assembly == u.von) {
                r.assembly = u.nach;
                break;
            }
}

// The single bed's frame, mattress, construction type and part sizes, and the solo range's
// variant fields.
void C_BRAKVEL_BETT_SOLO_BG_PO::ReadBed(Recompute& r) {
    LiesEinzelBett(*this, r.v);
    r.s.var2 = GetStringGlobal(VAR_ZR_VAR2_S, "", 0);
    r.s.var3 = GetStringGlobal(VAR_ZR_VAR3_S, "", 0);
    r.s.var4 = GetStringGlobal(VAR_ZR_VAR4_S, "", 0);
    r.width = GetDimX();
}

// The frame, then the bed's own assembly.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildFrameAndAssembly(const Recompute& r) {
    if (!BaueRahmenEinzelBett(*this, r.v))
        return false;
    AskAssemblyCall(*this, AUFRUF_BG_BETT_AUFBAU, r.assembly);
    return true;
}

// Solid oak: the sides' article replaces the bed's.
void C_BRAKVEL_BETT_SOLO_BG_PO::TakeSolidOakSides(Recompute& r) {
    if (r.s.w531 == EICHE_MASSIV && !r.s.var2.empty()) {
        r.v.a = r.s.var2;
        if (r.s.var2 != MASSIV_OHNE_SEITEN)
            RedBoxAddEntry(MSG_SEITEN_NICHT_IN_MASSIV);
    }
}

// The upholstery on offer, built and surcharged when chosen.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildUpholstery(const Recompute& r) {
    const std::string polsterArt = OptionalesPolsterAngebot(*this);
    if (!polsterArt.empty() && !GetStringGlobal(VAR_BRAKVEL_BETT_POLSTER_S, "", 0).empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BETTKASTEN, polsterArt))
            return false;
        GetBrakvelUtil()->ErzeugeAufpreis(
            this, r.v.w500 + polsterArt, AUFRUF_AUFPREIS_BETT_SOLO_BG_POLSTER.main,
            AUFRUF_AUFPREIS_BETT_SOLO_BG_POLSTER.index, 0.0, 1, false, GetGUID(), false);
    }
    return true;
}

// The article from the programme table: each scheme the catalogue names searches with its own
// fields; a later scheme's article replaces an earlier one only when it found one.
void C_BRAKVEL_BETT_SOLO_BG_PO::FindArticle(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    EinzelBett& v = r.v;
    const SoloWerte& s = r.s;
    const std::string k = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, "",
                                                   SEL_PROGSCHALTER, CLASSNAME, true);
    const std::string k2 = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY2_S,
                                                    "", SEL_PROGSCHALTER, v.ct, true);
    std::string found;
    for (const Schema& sc : SCHEMATA) {
        if ((sc.schluessel == Schluessel::K ? k : k2) != sc.wert)
            continue;
        if (sc.nichtBeiBettHolz && (v.var1 == BETT_HOLZ || v.var1 == BETT_HOLZ_STOLLEN))
            continue;
        const std::string article = GetArtikelTools()->GetArtikelNrFromProgTable(
            v.m, v.p, r.width, GetDimY(), GetDimZ(), CLASSID_BRAKVEL_BETT_SOLO_BG_PO,
            FeldWert(sc.var1, v, s), FeldWert(sc.var2, v, s), FeldWert(sc.var3, v, s), "", "",
            sc.gruppe == Gruppe::Alle ? -1 : s.typGruppe, "", nullptr, "", "", "", "", "");
        if (!article.empty())
            found = article;
        if (sc.danach == Danach::KunstlederMeldungen && found.empty()) {
            if (v.w534 == KUNSTLEDER_HAVANNA)
                RedBoxAddEntry(MSG_HAVANNA_B200);
            else if (v.w534 == KUNSTLEDER_GRAPHIT)
                RedBoxAddEntry(MSG_GRAPHIT_B200);
        } else if (sc.danach == Danach::FarbKombination) {
            if (s.w545 == AUSF_WIE_KORPUS && v.w500 == KORPUS_252) {
                RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
                v.a.clear();
            }
            const std::string vb = ic->ProgTableGetInfoValue(
                v.m, v.p, found, "", "", PROG_ZR_SPALTE_VERBAND, nullptr, false);
            const std::string vp = ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_VERBAND_PRUEFEN_S, "",
                                                            SEL_PROGINFO, "", true);
            const std::string pl = ic->TulmDealerInfoGetPriceListInternalName(brakvel, "", "", 0);
            if (found.empty() || (vb != PROGTABLE_VERBAND && vp != pl)) {
                RedBoxAddEntry(RB_NICHT_IN_DER_FARBKOMBINATION);
                v.a.clear();
                found.clear();
            }
        }
    }
    if (!found.empty())
        v.a = found;
    AddString(VAR_ZR_ERP_ARTIKELNR_S, v.w500 + v.a, true);
}

// Left and right sides, each over its half.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildSides(const Recompute& r) {
    PickBoxAlongWidth(*this, 0.0, r.width / 2, VAR_BRAKVEL_BETTSEITE_LI_S);
    const std::string links = GetStringLocal(VAR_BRAKVEL_BETTSEITE_LI_S, "");
    if (!links.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BETTSEITE_LI, links + "_li"))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_BETTSEITE_LI, r.v.w500 + links, POS_KIND_0);
    }
    PickBoxAlongWidth(*this, r.width / 2, r.width / 2, VAR_BRAKVEL_BETTSEITE_RE_S);
    const std::string rechts = GetStringLocal(VAR_BRAKVEL_BETTSEITE_RE_S, "");
    if (!rechts.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BETTSEITE_RE, rechts + "_re"))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_BETTSEITE_RE, r.v.w500 + rechts, POS_KIND_0);
    }
    return true;
}

// Head lighting: the table and assembly name follow the lighting chosen.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildHeadLighting(const Recompute& r) {
    const std::string led = GetStringLocal(VAR_BRAKVEL_KOPFTEIL_BEL_S, "");
    if (led.empty())
        return true;
    std::string table = LED_KOPFTEILBEL_TABELLE;
    std::string name = KOPFTEILBEL_TABELLE_NAME;
    if (led == KOPF_FUSS_TEIL_BEL) {
        table = name = led;
    } else if (led == KOPFTEIL_BEL) {
        table = name = led;
        if (r.v.ct == CT_BETT_POLSTER)
            table = name = POLSTER_PRAEFIX + led;
    }
    const std::string art = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, table, r.width, 1.0);
    if (!art.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_KOPFTEIL_BEL_SOLO, name))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_KOPFTEIL_BEL, r.v.w500 + art);
    }
    return true;
}

// Box: refused by some foot kinds, offered from its width on, built with the suffix of the side
// edge.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildBox(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const EinzelBett& v = r.v;
    const SoloWerte& s = r.s;
    FeatureDelFeature(FN_BRAKVEL_BG_BETT_SOCKEL_OFFSET_PY_D);
    r.box = GetStringLocal(VAR_BRAKVEL_BETTKASTEN_S, "");
    r.edge = GetDoubleGlobal(VAR_BRAKVEL_BETTSEITE_OK_D, 0.0, 0);
    const std::string& box = r.box;
    if ((v.p == PROGRAMM_NUPH || v.p == PROGRAMM_7762) &&
        ((s.var4 == FUSS_WINKELFUSS && box == BETTUNTERBAUKASTEN) ||
         (s.var4 == FUSS_QUERSOCKEL && box == BETTGROSSRAUMSCHUBKASTEN)))
        RedBoxAddEntry(MSG_BETT_UNTERBAU_NICHT_MOEGLICH);
    if (r.width >= BREITE_BETTKASTEN_SOLO_BG)
        PickWholeBox(*this, VAR_BRAKVEL_BETTKASTEN_S);
    if (box.empty()) {
        FeatureDelFeature(FN_BRAKVEL_BG_BETTSCHUBKASTEN_VORHANDEN_S);
        return true;
    }
    SetzeSockelOffset(*this, v.ct, box);
    std::string suffix = r.edge > BETTSEITE_OK_HOCH ? BETTKASTEN_SUFFIX_HOCH : "";
    if (!v.seiteOkText.empty())
        suffix = "_" + v.seiteOkText;
    std::string art = BettkastenArtikelEinzelBett(*this, box + suffix);
    if (ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_BETT_BETTSCHUBKASTEN_JN_S, "", v.p, s.w539,
                                 true) == SCHALTER_NEIN) {
        art.clear();
        RedBoxAddEntry(s.w539 == FUSS_KUFE ? MSG_NICHT_MIT_KUFEN : MSG_NICHT_MIT_SCHRAEGFUSS);
    }
    if (!BaueBettkasten(*this, box, art, v.w500, POS_KIND_0))
        return false;
    F_SS(FN_BRAKVEL_BG_BETTSCHUBKASTEN_VORHANDEN_S, SCHALTER_JA);
    if (!ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_S, "", BETTSCHUBKASTEN,
                                  v.w500, true)
             .empty())
        RedBoxAddEntry(MSG_BETT_SK_NICHT_IN_AUSF_LIEFERBAR);
    return true;
}

// Drawer: the foot part learns of it; the box decides whether it fits.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildDrawer(const Recompute& r) {
    const std::string drawer = GetStringLocal(VAR_BRAKVEL_BETT_SCHUBKASTEN_S, "");
    F_SS(FN_BRAKVEL_BEL_BETT_FUSSTEIL_GESETZT_S, drawer);
    return BaueSchubkastenEinzelBett(*this, r.v, drawer, r.box);
}

// Structure insert, with its LED position when its table gives an article for the width.
void C_BRAKVEL_BETT_SOLO_BG_PO::BuildStructureInsert(const Recompute& r) {
    const std::string einlage = GetStringLocal(VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S, "");
    PickWholeBox(*this, VAR_BRAKVEL_BETT_STRUKTUREINLAGE_S);
    if (einlage.empty()) {
        FeatureDelFeature(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S);
        return;
    }
    const std::string art = GetZrInfoCenter()->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, STRUKTUREINLAGE_PRAEFIX + einlage, r.width, 1.0);
    if (!art.empty()) {
        F_SS(FN_BRAKVEL_BG_STRUKTUREINLAGE_LED_S, FN_WERT_LED);
        AskArticlePosition(*this, AUFRUF_POS_STRUKTUREINLAGE_LED, r.v.w500 + art);
    }
}

// Option 3: its assembly is named by its width article.
bool C_BRAKVEL_BETT_SOLO_BG_PO::BuildOption3(const Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const std::string option3 = GetStringLocal(VAR_BRAKVEL_BETT_OPTION_3_S, "");
    PickWholeBox(*this, VAR_BRAKVEL_BETT_OPTION_3_S);
    if (option3.empty())
        return true;
    const std::string a1 = ic->ZweiBereicheTableGetInfoValue(this, SUFFIX_ZWEI_BEREICHS_TABELLE,
                                                             option3, r.width, 1.0);
    const std::string a2 = ic->ZweiBereicheTableGetInfoValue(
        this, SUFFIX_ZWEI_BEREICHS_TABELLE, option3 + OPTION3_DX_SUFFIX, r.width, 1.0);
    if (!a2.empty()) {
        if (!AskAssemblyCall(*this, AUFRUF_BG_BETT_OPTION_3, option3 + "_" + a2))
            return false;
        AskArticlePosition(*this, AUFRUF_POS_BETT_OPTION_3, r.v.w500 + a1);
    }
    return true;
}
