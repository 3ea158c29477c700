// Sliding-door wardrobe: the article number. It is looked up in the programme table with variant
// values taken from the wardrobe's finishes; which finishes go where is chosen by four catalogue
// switches: a preset, one of the key schemes, one of the type-group schemes and one of the
// front-division schemes. The variant registers V1..V3 flow through them in that order: a
// scheme may change them for the schemes after it. The last lookup that finds an article wins.
#include "C_BRAKVEL_MSCHRANK_STS_PO.h"

#include "BrakvelModularCodes.h"
#include "BrakvelModularSlidingDoorCodes.h"

#include "BrakvelArticleLookup.h"
#include "BrakvelClassIds.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelModularKeys.h"
#include "BrakvelModularNumbers.h"
#include "BrakvelText.h"
#include "BrakvelUtil.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

using namespace brakvel_da;

namespace {

// Wardrobes wider than this (mm) have a middle door.
constexpr double BREIT_AB = 2000.0;
// Mirror codes of the doors: left, right, middle, all, none.
constexpr char SPIEGEL_LI[] = "SL";
constexpr char SPIEGEL_RE[] = "SR";
constexpr char SPIEGEL_MITTE[] = "SM";
constexpr char SPIEGEL_ALLE[] = "SA";
constexpr char SPIEGEL_OHNE[] = "SO";
// Programmes whose middle door takes finish 507 only when the wardrobe is wide.
constexpr std::string_view PROGRAMME_507_NUR_BREIT[] = {PROG_BOYX, PROG_BOY2, PROG_GARV};
// Var2 of the system wardrobe's middle door.
constexpr char VAR2_519[] = "519";
constexpr char VAR3_AUSZUEGE[] = "AZ";
constexpr char VAR1_SPIEGEL_RECHTS[] = "spiegel_rechts";
// Length the catalogue may cut an article number to.
constexpr char LAENGE_STS[] = "STS";
constexpr long ARTNR_STS_LAENGE = 3;
// The preset selectors.
constexpr char S1_AUSF_FRONT_FD[] = "sts_ausf_front_fd";
constexpr char S1_AUSF_FRONT[] = "sts_ausf_front";
constexpr char S1_AUSF_FRONT_520[] = "sts_ausf_front_520";
constexpr char S1_SYS_AUSF_FRONT[] = "sts_sys_ausf_front";
constexpr char S1_VAR2_507[] = "sts_var2_507";
// Type groups without a Var2 in some schemes.
constexpr long TG_OHNE_VAR2 = 99;
constexpr long TG_OHNE_VAR2_LANG = 999;
// KZ30 looks its discontinued fronts up under the finishes that replaced them.
struct Ersatz {
    const char* alt;
    const char* neu;
};
constexpr Ersatz KZ30_STS_ERSATZ[] = {{"fghavanna", "fgkieselgrau"}, {"fhavanna", "fdkieselgrau"}};
constexpr Ersatz KZ30_PRAEFIX_ERSATZ = {"2quer", "1quer"};

} // namespace

void C_BRAKVEL_MSCHRANK_STS_PO::FindArticleNumber(Recompute& r) {
    CZrInfoCenter* ic = GetZrInfoCenter();
    const double dx = GetDimX();
    const double dz = GetDimZ();

    ReadFinish(r, VI_AUSF_505, true);
    ReadFinish(r, VI_AUSF_506, false);
    ReadFinish(r, VI_AUSF_519, true);
    ReadFinish(r, VI_AUSF_520, true);
    for (long n : {VI_AUSF_508, VI_AUSF_509})
        r.finishes[n].family =
            GetClTools()->GetAusfFamilie_VonProgproperties(this, r.A(n).key, 0, false);

    // What the schemes work on: the registers, the front-deliverability value and lookups.
    struct Ctx {
        C_BRAKVEL_MSCHRANK_STS_PO& w;
        Recompute& r;
        std::string v1, v2, v3, nia;
        std::string Ctp(const char* key, const std::string& a, const std::string& b) const {
            return GetZrInfoCenter()->CtpTableGetInfoValue(&w, key, "", a, b, true);
        }
    };
    Ctx c{*this, r, r.Fam(VI_AUSF_508) + "_" + r.Fam(VI_AUSF_509), r.F(VI_AUSF_506), "", ""};
    using Vars = std::array<std::string, 4>;
    auto gan = [&](const Vars& v, long typeGroup) {
        ProgTableQuery q;
        std::copy(v.begin(), v.end(), q.var);
        q.typeGroup = typeGroup;
        return FindArticleInProgTable(*this, r.manuUp, r.p, CLASSID_BRAKVEL_MSCHRANK_STS_PO, q);
    };

    const std::string fa = F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "", 0, false, false);
    const std::string s1 = c.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, r.ct, SEL_PROGSCHALTER);
    const std::string s2 = c.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_MIT_TG_S, r.ct, r.tgText);
    const std::string s3 = c.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_UEBER_FRONTAUFTEILUNG_S, r.ct, fa);
    const std::string s4 =
        c.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, "C_BRAKVEL_MSCHRANK_STS_PO");
    std::string ra, rb, rc, rd;
    const bool breit = dx > BREIT_AB;

    // ---- presets
    if (breit)
        c.v2 = r.F(VI_AUSF_507);
    if (s1 == S1_AUSF_FRONT_FD) {
        c.v1 = r.Fam(VI_FRONT);
        const std::string fit = c.Ctp(CTP_BRAKVEL_STS_FITTING_DEFAUL_S, r.art, "");
        if (!fit.empty())
            c.v2 = fit;
    }
    SetMirrorCodes(r, c.v2);
    if (s1 == S1_AUSF_FRONT) {
        c.v1 = r.Fam(VI_FRONT);
        c.v2 = breit ? r.Fam(VI_AUSF_507) : r.F(VI_AUSF_506);
    }
    if (s1 == S1_AUSF_FRONT_520) {
        c.v1 = r.Fam(VI_FRONT);
        c.v2 = r.Fam(VI_AUSF_520);
        if (breit && (c.v2 == SPIEGEL_LI || c.v2 == SPIEGEL_RE))
            c.v2 = SPIEGEL_OHNE;
        if (!breit && c.v2 == SPIEGEL_MITTE)
            c.v2 = SPIEGEL_OHNE;
    }
    if (s1 == S1_SYS_AUSF_FRONT) {
        c.v1 = r.Fam(VI_FRONT);
        c.v2 = breit ? r.Fam(VI_AUSF_519) : r.F(VI_AUSF_506);
    }
    if (s1 == S1_VAR2_507) {
        c.v1.clear();
        c.v2 = r.Fam(VI_AUSF_507);
        c.v3.clear();
        const std::string j1 =
            c.Ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_JN_S, SEL_PROGSCHALTER, r.tgText);
        if (j1 == SCHALTER_JA)
            c.v1 = VAR1_SPIEGEL_RECHTS;
        else if (!j1.empty())
            c.v1 = j1;
        const std::string j2 =
            c.Ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR2_JN_S, SEL_PROGSCHALTER, r.tgText);
        if (j2 == SCHALTER_NEIN)
            c.v2.clear();
        else if (!j2.empty())
            c.v2 = j2;
        c.nia = c.Ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, Zr2String(dz),
                      r.Fam(VI_AUSF_507));
    }
    const std::string fa2 = F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "", 0, false, false);
    if (c.Ctp(CTP_BRAKVEL_STS_FRONT_ENTHAELT_AUSZUEGE_S, fa2, SEL_PROGINFO) == SCHALTER_JA)
        c.v3 = VAR3_AUSZUEGE;
    if (r.var1 == AUSF_OHNE_AUSFUEHRUNG) {
        c.v1 = AUSF_OHNE_AUSFUEHRUNG;
        c.v2.clear();
        c.v3.clear();
    }
    if (!s1.empty()) {
        ra = gan({c.v1, c.v2, c.v3, ""}, -1);
        if (!ra.empty())
            r.art = ra;
    }

    // ---- key schemes: the variant values (none: the scheme does not look up) and what it does
    // with its result.
    enum class Slot { A, B };
    struct KeyScheme {
        const char* key;
        Slot slot;
        bool immediate; // a found article becomes the article at once
        std::optional<Vars> (*vars)(Ctx&);
        void (*after)(Ctx&, const std::string& result);
    };
    static const KeyScheme keySchemes[] = {
        {"521Var1Alternativ_513Var2", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             const std::string v1 = c.Ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S,
                                          c.r.F(VI_AUSF_521), SEL_VAR1);
             const bool ohne = c.Ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR2_JN_S, SEL_PROGSCHALTER,
                                     c.r.tgText) == SCHALTER_NEIN;
             return Vars{v1, ohne ? std::string() : c.r.F(VI_FRONT), "", ""};
         },
         nullptr},
        {"513Var1_520Var2", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.F(VI_FRONT), c.r.var1 == SPIEGEL_OHNE ? c.r.var1 : c.r.F(VI_AUSF_520),
                         "", ""};
         },
         nullptr},
        {"513Var1_516Var2_533Var3_556Var4", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.F(VI_FRONT), c.r.F(VI_AUSF_516), c.r.a533b.value, c.r.F(VI_AUSF_556)};
         },
         nullptr},
        {"sts_TypGr_507Var2", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{"", c.r.Fam(VI_AUSF_507), "", ""};
         },
         nullptr},
        {"sts_var2_507_typgruppe", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             if (c.r.tg == TG_OHNE_VAR2 || c.r.tg == TG_OHNE_VAR2_LANG)
                 c.v2.clear();
             return Vars{c.v1, c.v2, c.v3, ""};
         },
         nullptr},
        {"Var1_507Var2", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             if (!c.w.IfIsKey(c.r.A(VI_AUSF_507).key))
                 return std::nullopt;
             return Vars{c.r.var1, c.r.F(VI_AUSF_507), "", ""};
         },
         nullptr},
        {"sts_var1_508_typgruppe", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             c.v1 = c.r.F(VI_AUSF_508);
             c.v2.clear();
             c.v3.clear();
             return Vars{c.v1, c.v2, c.v3, ""};
         },
         nullptr},
        {"527Var1_528Var2", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.Fam(VI_AUSF_527),
                         c.r.tg == TG_OHNE_VAR2 ? std::string() : c.r.Fam(VI_FRONT_STS), "", ""};
         },
         nullptr},
        {"521Var1", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.F(VI_AUSF_521), "", "", ""};
         },
         nullptr},
        {"fam513Var1_tg", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             c.v1 = c.r.Fam(VI_FRONT);
             return Vars{c.v1, "", "", ""};
         },
         nullptr},
        {"528_Var1", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.stsf, "", "", ""};
         },
         nullptr},
        {"528Var1_533Var2", Slot::A, true,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.var1.empty() ? std::string() : c.r.stsf, c.r.F(VI_AUSF_533), "", ""};
         },
         nullptr},
        {"528Var1_527Var2", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             std::string sts = c.r.stsf;
             std::string praef = c.r.praef;
             if (c.r.p == PROG_KZ30) {
                 for (const Ersatz& e : KZ30_STS_ERSATZ)
                     if (sts == e.alt)
                         sts = e.neu;
                 if (praef == KZ30_PRAEFIX_ERSATZ.alt)
                     praef = KZ30_PRAEFIX_ERSATZ.neu;
             }
             return Vars{sts, praef, "", ""};
         },
         nullptr},
        {"528Var1_Fam", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.Fam(VI_FRONT_STS), "", "", ""};
         },
         nullptr},
        {"530Var1", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.F(VI_FRONT_2), "", "", ""};
         },
         nullptr},
        {"513Var1", Slot::B, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.F(VI_FRONT), "", "", ""};
         },
         [](Ctx& c, const std::string&) {
             c.nia = c.Ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, Zr2String(c.w.GetDimZ()),
                           c.r.F(VI_FRONT));
         }},
        // The second variant value is 545 and the third 513, not in the order of the name.
        {"530Var1_513Var2_545Var3", Slot::A, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.F(VI_FRONT_2), c.r.F(VI_FRONT_3), c.r.F(VI_FRONT), ""};
         },
         [](Ctx& c, const std::string& result) {
             if (result.empty())
                 c.w.RedBoxAddEntry(RB_REDBOX);
         }},
        {"545Var1", Slot::A, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.F(VI_FRONT_3), "", "", ""};
         },
         nullptr},
        {"527Var1_513Var2", Slot::A, false,
         [](Ctx& c) -> std::optional<Vars> {
             const bool ohne = c.r.p == PROG_GOFT && c.r.var2.empty();
             return Vars{c.r.Fam(VI_AUSF_527), ohne ? std::string() : c.r.Fam(VI_FRONT), "", ""};
         },
         nullptr},
        {"533Var2", Slot::A, true,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{"", c.r.Fam(VI_AUSF_533), "", ""};
         },
         nullptr},
        {"527Var1", Slot::A, false,
         [](Ctx& c) -> std::optional<Vars> {
             return Vars{c.r.Fam(VI_AUSF_527), "", "", ""};
         },
         nullptr},
    };
    for (const KeyScheme& k : keySchemes) {
        if (s4 != k.key)
            continue;
        const std::optional<Vars> v = k.vars(c);
        if (!v)
            continue;
        std::string& slot = k.slot == Slot::A ? ra : rb;
        slot = gan(*v, r.tg);
        if (k.immediate && !slot.empty())
            r.art = slot;
        if (k.after)
            k.after(c, slot);
    }

    // ---- type-group schemes: they set the registers, then look up with them.
    struct TgScheme {
        const char* key;
        long v1, v2; // finish whose family goes into the register; 0: empty
    };
    static const TgScheme tgSchemes[] = {
        {"sts_var2_fam507_tg", 0, VI_AUSF_507},
        {"sts_var2_fam513_tg", 0, VI_FRONT},
        {"sts_ohne_var_tg", 0, 0},
        {"sts_var1_fam505_tg", VI_AUSF_505, 0},
        {"sts_var1_fam509_tg", VI_AUSF_509, 0},
        {"sts_var2_fam508_tg", 0, VI_AUSF_508},
        {"sts_var1_fam509_var2_fam508_tg", VI_AUSF_509, VI_AUSF_508},
    };
    for (const TgScheme& t : tgSchemes) {
        if (s2 != t.key)
            continue;
        c.v1 = t.v1 ? r.Fam(t.v1) : std::string();
        c.v2 = t.v2 ? r.Fam(t.v2) : std::string();
        c.v3.clear();
        rc = gan({c.v1, c.v2, c.v3, ""}, r.tg);
    }

    // ---- front-division schemes
    const std::string f508 = r.F(VI_AUSF_508);
    const std::string f509 = r.F(VI_AUSF_509);
    if (s3 == "fglas_fkor") {
        rd = gan({f509, AUSF_WIE_KORPUS, "", ""}, r.tg);
        c.v1 = f509;
        c.v2 = AUSF_WIE_KORPUS;
    } else if (s3 == "fholz_fholz") {
        rd = gan({f508, f508, "", ""}, r.tg);
        c.v1 = c.v2 = f508;
    } else if (s3 == "fglas_fholz") {
        rd = gan({f509, f508, "", ""}, r.tg);
        c.v1 = f509;
        c.v2 = f508;
    } else if (s3 == "508Var2_533Var3") {
        rd = gan({f508, f508, r.F(VI_AUSF_533), ""}, r.tg);
    }

    // ---- the result
    for (const std::string* found : {&ra, &rb, &rc, &rd})
        if (!found->empty())
            r.art = *found;
    if (r.art.size() > static_cast<size_t>(ARTNR_STS_LAENGE) &&
        c.Ctp(CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S, r.p, "") == LAENGE_STS)
        r.art = ZRSubstr(r.art, 0, ARTNR_STS_LAENGE, "");
    const std::string erp = r.F(VI_KORPUS) + r.art;
    // Kept as the catalogue expects: the length counts the carcass finish too.
    if (erp.size() > static_cast<size_t>(ARTNR_STS_LAENGE))
        AddString(VAR_ZR_ERP_ARTIKELNR_S, erp, true);
    if (!c.nia.empty())
        RedBoxAddEntry(RB_NICHT_IN_FRONT_AUSF_LIEFERBAR);

    const bool gruppenSuche =
        ic->CtpTableGetInfoValue(this, CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, 0L, SEL_PROGINFO,
                                 r.p, true) != 0;
    if (r.parent && gruppenSuche)
        GetBrakvelUtil()->VZ_DT_STS_ARTNR_ALTERNATIV(this);
    if (!r.gNr.empty() && !gruppenSuche) {
        const std::string guid = GetStringLocal(VAR_ZR_GRUPPEN_GUID_S, "");
        CZrMc* mc = GetZrMc();
        if (!guid.empty() && mc)
            if (CPO_ZR* group = mc->SearchLObyGuid(guid, -1))
                group->AddString(VAR_ZR_ERP_ARTIKELNR_S, r.F(VI_KORPUS) + r.gNr, true);
    }
}

void C_BRAKVEL_MSCHRANK_STS_PO::SetMirrorCodes(const Recompute& r, std::string& v2) {
    const double dx = GetDimX();
    const bool breit = dx > BREIT_AB;
    if (r.ct == CT_SCHRA_STS_SYS) {
        if (!r.F(VI_AUSF_519).empty()) {
            AddString(VAR_BRAKVEL_STS_SPIEGEL_MITTE_S, r.F(VI_AUSF_519), true);
            v2 = VAR2_519;
        }
        return;
    }
    auto codes = [&](const char* li, const char* mitte, const char* re) {
        if (li)
            AddString(VAR_BRAKVEL_STS_SPIEGEL_LI_S, li, true);
        if (mitte)
            AddString(VAR_BRAKVEL_STS_SPIEGEL_MITTE_S, mitte, true);
        if (re)
            AddString(VAR_BRAKVEL_STS_SPIEGEL_RE_S, re, true);
    };
    const std::string f506 = r.F(VI_AUSF_506);
    if (f506 == SPIEGEL_LI || f506 == SPIEGEL_RE || f506 == SPIEGEL_OHNE) {
        codes(f506 == SPIEGEL_LI ? SPIEGEL_LI : SPIEGEL_OHNE, nullptr,
              f506 == SPIEGEL_RE ? SPIEGEL_RE : SPIEGEL_OHNE);
        v2 = f506;
    }
    const std::string f507 = r.F(VI_AUSF_507);
    if (!f507.empty() && (breit || !IsOneOf(r.p, PROGRAMME_507_NUR_BREIT))) {
        AddString(VAR_BRAKVEL_STS_SPIEGEL_MITTE_S, f507, true);
        v2 = f507;
    }
    const std::string f520 = r.F(VI_AUSF_520);
    if (!f520.empty()) {
        if (f520 == SPIEGEL_LI)
            codes(SPIEGEL_LI, SPIEGEL_OHNE, SPIEGEL_OHNE);
        else if (f520 == SPIEGEL_RE)
            codes(SPIEGEL_OHNE, SPIEGEL_OHNE, SPIEGEL_RE);
        else if (f520 == SPIEGEL_MITTE)
            codes(SPIEGEL_OHNE, SPIEGEL_MITTE, SPIEGEL_OHNE);
        else if (f520 == SPIEGEL_ALLE || f520 == SPIEGEL_OHNE)
            codes(f520.c_str(), f520.c_str(), f520.c_str());
        v2 = f520;
        if ((!breit && f520 == SPIEGEL_MITTE) ||
            (breit && (f520 == SPIEGEL_LI || f520 == SPIEGEL_RE)))
            v2 = SPIEGEL_OHNE;
    }
}
