// Sliding-door wardrobe: the article number. It is looked up in the programme table with variant
// values taken from the wardrobe's finishes; which finishes go where is chosen by four catalogue
// switches: a preset, one of the key schemes, one of the type-group schemes and one of the
// front-division schemes, each a step over one search (ArticleSearch). The search fields Var1 to
// Var3 flow through them in that order: a scheme may change them for the schemes after it. The
// last lookup that finds an article wins.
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
struct Replacement {
    const char* former;
    const char* successor;
};
constexpr Replacement KZ30_STS_ERSATZ[] = {{"fghavanna", "fgkieselgrau"},
                                           {"fhavanna", "fdkieselgrau"}};
constexpr Replacement KZ30_PRAEFIX_ERSATZ = {"2quer", "1quer"};

} // namespace

// What the steps of one article search share: the search fields Var1 to Var3 the schemes fill in
// turn, the front-deliverability answer, the four schemes the catalogue names for the wardrobe
// and the article each kind of scheme found.
struct C_BRAKVEL_MSCHRANK_STS_PO::ArticleSearch {
    using Fields = std::array<std::string, 4>; // Var1 to Var4 of a programme-table lookup

    ArticleSearch(C_BRAKVEL_MSCHRANK_STS_PO& w, Recompute& recompute) : wardrobe(w), r(recompute) {}

    C_BRAKVEL_MSCHRANK_STS_PO& wardrobe;
    Recompute& r;
    std::string var1, var2, var3;
    std::string notDeliverable; // the parameter table's answer on the front's deliverability
    bool wide = false;          // wide enough for a middle door

    // The schemes: the preset (by construction type), the type-group scheme, the front-division
    // scheme and the key scheme.
    std::string presetScheme, typeGroupScheme, frontDivisionScheme, keyScheme;

    // What each kind of scheme found; in this order, the last one found wins. Some key schemes
    // write over the preset's article.
    std::string presetArticle, keyArticle, typeGroupArticle, frontDivisionArticle;

    std::string Ctp(const char* key, const std::string& a, const std::string& b) const {
        return GetZrInfoCenter()->CtpTableGetInfoValue(&wardrobe, key, "", a, b, true);
    }
    // The programme table's article for the fields given and a type group (-1: any).
    std::string Find(const Fields& fields, long typeGroup) const {
        ProgTableQuery q;
        std::copy(fields.begin(), fields.end(), q.var);
        q.typeGroup = typeGroup;
        return FindArticleInProgTable(wardrobe, r.manuUp, r.p, CLASSID_BRAKVEL_MSCHRANK_STS_PO, q);
    }

    // A key scheme: the fields it searches with (none: it does not search here), which article
    // it writes, whether its article is taken at once, and what it does with its result.
    struct KeyScheme {
        const char* key;
        bool writesPreset;
        bool immediate;
        std::optional<Fields> (*fields)(ArticleSearch&);
        void (*after)(ArticleSearch&, const std::string& found);
    };
    static const KeyScheme KEY_SCHEMES[];

    // A type-group scheme: the finishes whose families go into Var1 and Var2 (0: empty).
    struct TypeGroupScheme {
        const char* key;
        long var1Finish, var2Finish;
    };
    static const TypeGroupScheme TYPE_GROUP_SCHEMES[];
};

const C_BRAKVEL_MSCHRANK_STS_PO::ArticleSearch::KeyScheme
    C_BRAKVEL_MSCHRANK_STS_PO::ArticleSearch::KEY_SCHEMES[] = {
        {"521Var1Alternativ_513Var2", false, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             const std::string var1 = s.Ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_ALTERNATIV_S,
                                            s.r.F(VI_AUSF_521), SEL_VAR1);
             const bool noVar2 = s.Ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR2_JN_S, SEL_PROGSCHALTER,
                                       s.r.tgText) == SCHALTER_NEIN;
             return Fields{var1, noVar2 ? std::string() : s.r.F(VI_FRONT), "", ""};
         },
         nullptr},
        {"513Var1_520Var2", false, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             return Fields{s.r.F(VI_FRONT),
                           s.r.var1 == SPIEGEL_OHNE ? s.r.var1 : s.r.F(VI_AUSF_520), "", ""};
         },
         nullptr},
        {"513Var1_516Var2_533Var3_556Var4", false, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             return Fields{s.r.F(VI_FRONT), s.r.F(VI_AUSF_516), s.r.finish533Again.value,
                           s.r.F(VI_AUSF_556)};
         },
         nullptr},
        {"sts_TypGr_507Var2", false, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             return Fields{"", s.r.Fam(VI_AUSF_507), "", ""};
         },
         nullptr},
        {"sts_var2_507_typgruppe", false, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             if (s.r.tg == TG_OHNE_VAR2 || s.r.tg == TG_OHNE_VAR2_LANG)
                 s.var2.clear();
             return Fields{s.var1, s.var2, s.var3, ""};
         },
         nullptr},
        {"Var1_507Var2", false, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             if (!s.wardrobe.IfIsKey(s.r.A(VI_AUSF_507).key))
                 return std::nullopt;
             return Fields{s.r.var1, s.r.F(VI_AUSF_507), "", ""};
         },
         nullptr},
        {"sts_var1_508_typgruppe", false, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             s.var1 = s.r.F(VI_AUSF_508);
             s.var2.clear();
             s.var3.clear();
             return Fields{s.var1, s.var2, s.var3, ""};
         },
         nullptr},
        {"527Var1_528Var2", false, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{s.r.Fam(VI_AUSF_527),
                                                    s.r.tg == TG_OHNE_VAR2 ? std::string()
                                                                           : s.r.Fam(VI_FRONT_STS),
                                                    "", ""};
                                  },
         nullptr},
        {"521Var1", false, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{s.r.F(VI_AUSF_521), "", "", ""};
                                  },
         nullptr},
        {"fam513Var1_tg", false, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      s.var1 = s.r.Fam(VI_FRONT);
                                      return Fields{s.var1, "", "", ""};
                                  },
         nullptr},
        {"528_Var1", false, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{s.r.slidingFront, "", "", ""};
                                  },
         nullptr},
        {"528Var1_533Var2", true, true,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{s.r.var1.empty() ? std::string()
                                                                     : s.r.slidingFront,
                                                    s.r.F(VI_AUSF_533), "", ""};
                                  },
         nullptr},
        {"528Var1_527Var2", false, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      std::string sts = s.r.slidingFront;
                                      std::string prefix = s.r.frontPrefix;
                                      if (s.r.p == PROG_KZ30) {
                                          for (const Replacement& e : KZ30_STS_ERSATZ)
                                              if (sts == e.former)
                                                  sts = e.successor;
                                          if (prefix == KZ30_PRAEFIX_ERSATZ.former)
                                              prefix = KZ30_PRAEFIX_ERSATZ.successor;
                                      }
                                      return Fields{sts, prefix, "", ""};
                                  },
         nullptr},
        {"528Var1_Fam", false, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{s.r.Fam(VI_FRONT_STS), "", "", ""};
                                  },
         nullptr},
        {"530Var1", false, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{s.r.F(VI_FRONT_2), "", "", ""};
                                  },
         nullptr},
        {REZEPT_513VAR1, false, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             return Fields{s.r.F(VI_FRONT), "", "", ""};
         },
         [](ArticleSearch& s, const std::string&) {
             s.notDeliverable = s.Ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S,
                                      Zr2String(s.wardrobe.GetDimZ()), s.r.F(VI_FRONT));
         }},
        // The second variant value is 545 and the third 513, not in the order of the name.
        {"530Var1_513Var2_545Var3", true, false,
         [](ArticleSearch& s) -> std::optional<Fields> {
             return Fields{s.r.F(VI_FRONT_2), s.r.F(VI_FRONT_3), s.r.F(VI_FRONT), ""};
         },
         [](ArticleSearch& s, const std::string& found) {
             if (found.empty())
                 s.wardrobe.RedBoxAddEntry(RB_REDBOX);
         }},
        {"545Var1", true, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{s.r.F(VI_FRONT_3), "", "", ""};
                                  },
         nullptr},
        {REZEPT_527VAR1_513VAR2, true, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      const bool noVar2 = s.r.p == PROG_GOFT && s.r.var2.empty();
                                      return Fields{s.r.Fam(VI_AUSF_527),
                                                    noVar2 ? std::string() : s.r.Fam(VI_FRONT), "",
                                                    ""};
                                  },
         nullptr},
        {REZEPT_533VAR2, true, true,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{"", s.r.Fam(VI_AUSF_533), "", ""};
                                  },
         nullptr},
        {REZEPT_527VAR1, true, false,
         [](ArticleSearch& s) -> std::
                                  optional<Fields> {
                                      return Fields{s.r.Fam(VI_AUSF_527), "", "", ""};
                                  },
         nullptr},
};

const C_BRAKVEL_MSCHRANK_STS_PO::ArticleSearch::TypeGroupScheme
    C_BRAKVEL_MSCHRANK_STS_PO::ArticleSearch::TYPE_GROUP_SCHEMES[] = {
        {"sts_var2_fam507_tg", 0, VI_AUSF_507},
        {"sts_var2_fam513_tg", 0, VI_FRONT},
        {"sts_ohne_var_tg", 0, 0},
        {"sts_var1_fam505_tg", VI_AUSF_505, 0},
        {"sts_var1_fam509_tg", VI_AUSF_509, 0},
        {"sts_var2_fam508_tg", 0, VI_AUSF_508},
        {"sts_var1_fam509_var2_fam508_tg", VI_AUSF_509, VI_AUSF_508},
};

void C_BRAKVEL_MSCHRANK_STS_PO::FindArticleNumber(Recompute& r) {
    ReadSearchFinishes(r);
    ArticleSearch s(*this, r);
    s.var1 = r.Fam(VI_AUSF_508) + "_" + r.Fam(VI_AUSF_509);
    s.var2 = r.F(VI_AUSF_506);
    s.wide = GetDimX() > BREIT_AB;
    ReadSearchSchemes(s);
    SearchByPreset(s);
    SearchByKeyScheme(s);
    SearchByTypeGroupScheme(s);
    SearchByFrontDivision(s);
    TakeArticleFound(s);
    HandArticleToGroup(r);
}

// The finishes only the article search reads: 505 to 509, 519 and 520.
void C_BRAKVEL_MSCHRANK_STS_PO::ReadSearchFinishes(Recompute& r) {
    ReadFinish(r, VI_AUSF_505, true);
    ReadFinish(r, VI_AUSF_506, false);
    ReadFinish(r, VI_AUSF_519, true);
    ReadFinish(r, VI_AUSF_520, true);
    for (long n : {VI_AUSF_508, VI_AUSF_509})
        r.finishes[n].family =
            GetClTools()->GetAusfFamilie_VonProgproperties(this, r.A(n).key, 0, false);
}

void C_BRAKVEL_MSCHRANK_STS_PO::ReadSearchSchemes(ArticleSearch& s) {
    const Recompute& r = s.r;
    const std::string division = F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "", 0, false, false);
    s.presetScheme = s.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, r.ct, SEL_PROGSCHALTER);
    s.typeGroupScheme = s.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_MIT_TG_S, r.ct, r.tgText);
    s.frontDivisionScheme =
        s.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_UEBER_FRONTAUFTEILUNG_S, r.ct, division);
    s.keyScheme =
        s.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, SEL_KLASSE_MSCHRANK_STS_PO);
}

// The preset fills the search fields from the fronts, the middle door and the mirror codes,
// and, when the catalogue names one, searches with them.
void C_BRAKVEL_MSCHRANK_STS_PO::SearchByPreset(ArticleSearch& s) {
    Recompute& r = s.r;
    const std::string& preset = s.presetScheme;
    if (s.wide)
        s.var2 = r.F(VI_AUSF_507);
    if (preset == S1_AUSF_FRONT_FD) {
        s.var1 = r.Fam(VI_FRONT);
        const std::string fitting = s.Ctp(CTP_BRAKVEL_STS_FITTING_DEFAUL_S, r.art, "");
        if (!fitting.empty())
            s.var2 = fitting;
    }
    SetMirrorCodes(r, s.var2);
    if (preset == S1_AUSF_FRONT) {
        s.var1 = r.Fam(VI_FRONT);
        s.var2 = s.wide ? r.Fam(VI_AUSF_507) : r.F(VI_AUSF_506);
    }
    if (preset == S1_AUSF_FRONT_520) {
        s.var1 = r.Fam(VI_FRONT);
        s.var2 = r.Fam(VI_AUSF_520);
        if (s.wide && (s.var2 == SPIEGEL_LI || s.var2 == SPIEGEL_RE))
            s.var2 = SPIEGEL_OHNE;
        if (!s.wide && s.var2 == SPIEGEL_MITTE)
            s.var2 = SPIEGEL_OHNE;
    }
    if (preset == S1_SYS_AUSF_FRONT) {
        s.var1 = r.Fam(VI_FRONT);
        s.var2 = s.wide ? r.Fam(VI_AUSF_519) : r.F(VI_AUSF_506);
    }
    if (preset == S1_VAR2_507)
        PresetMiddleDoor(s);
    const std::string division = F_GS(FN_BRAKVEL_MSCHRA_STS_FORNTAUFTEILUNG_S, "", 0, false, false);
    if (s.Ctp(CTP_BRAKVEL_STS_FRONT_ENTHAELT_AUSZUEGE_S, division, SEL_PROGINFO) == SCHALTER_JA)
        s.var3 = VAR3_AUSZUEGE;
    if (r.var1 == AUSF_OHNE_AUSFUEHRUNG) {
        s.var1 = AUSF_OHNE_AUSFUEHRUNG;
        s.var2.clear();
        s.var3.clear();
    }
    if (!preset.empty()) {
        s.presetArticle = s.Find({s.var1, s.var2, s.var3, ""}, -1);
        if (!s.presetArticle.empty())
            r.art = s.presetArticle;
    }
}

// The middle-door preset: Var2 is the family of finish 507; the parameter table may name Var1
// and Var2 by type group, and answers whether the front can be had in that height.
void C_BRAKVEL_MSCHRANK_STS_PO::PresetMiddleDoor(ArticleSearch& s) {
    const Recompute& r = s.r;
    s.var1.clear();
    s.var2 = r.Fam(VI_AUSF_507);
    s.var3.clear();
    const std::string var1 =
        s.Ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR1_JN_S, SEL_PROGSCHALTER, r.tgText);
    if (var1 == SCHALTER_JA)
        s.var1 = VAR1_SPIEGEL_RECHTS;
    else if (!var1.empty())
        s.var1 = var1;
    const std::string var2 =
        s.Ctp(CTP_BRAKVEL_ARTNR_SUCH_PARAM_VAR2_JN_S, SEL_PROGSCHALTER, r.tgText);
    if (var2 == SCHALTER_NEIN)
        s.var2.clear();
    else if (!var2.empty())
        s.var2 = var2;
    s.notDeliverable = s.Ctp(CTP_BRAKVEL_NICHT_IN_AUSF_LIEFERBAR_AUSF_KEY_S, Zr2String(GetDimZ()),
                             r.Fam(VI_AUSF_507));
}

void C_BRAKVEL_MSCHRANK_STS_PO::SearchByKeyScheme(ArticleSearch& s) {
    for (const ArticleSearch::KeyScheme& k : ArticleSearch::KEY_SCHEMES) {
        if (s.keyScheme != k.key)
            continue;
        const std::optional<ArticleSearch::Fields> fields = k.fields(s);
        if (!fields)
            continue;
        std::string& found = k.writesPreset ? s.presetArticle : s.keyArticle;
        found = s.Find(*fields, s.r.tg);
        if (k.immediate && !found.empty())
            s.r.art = found;
        if (k.after)
            k.after(s, found);
    }
}

// A type-group scheme sets the search fields, then searches with them.
void C_BRAKVEL_MSCHRANK_STS_PO::SearchByTypeGroupScheme(ArticleSearch& s) {
    for (const ArticleSearch::TypeGroupScheme& t : ArticleSearch::TYPE_GROUP_SCHEMES) {
        if (s.typeGroupScheme != t.key)
            continue;
        s.var1 = t.var1Finish ? s.r.Fam(t.var1Finish) : std::string();
        s.var2 = t.var2Finish ? s.r.Fam(t.var2Finish) : std::string();
        s.var3.clear();
        s.typeGroupArticle = s.Find({s.var1, s.var2, s.var3, ""}, s.r.tg);
    }
}

// The front division's scheme: glass (509), wood (508) or the carcass finish in Var1 and Var2.
void C_BRAKVEL_MSCHRANK_STS_PO::SearchByFrontDivision(ArticleSearch& s) {
    const Recompute& r = s.r;
    const std::string& scheme = s.frontDivisionScheme;
    const std::string wood = r.F(VI_AUSF_508);
    const std::string glass = r.F(VI_AUSF_509);
    if (scheme == "fglas_fkor") {
        s.frontDivisionArticle = s.Find({glass, AUSF_WIE_KORPUS, "", ""}, r.tg);
        s.var1 = glass;
        s.var2 = AUSF_WIE_KORPUS;
    } else if (scheme == "fholz_fholz") {
        s.frontDivisionArticle = s.Find({wood, wood, "", ""}, r.tg);
        s.var1 = s.var2 = wood;
    } else if (scheme == "fglas_fholz") {
        s.frontDivisionArticle = s.Find({glass, wood, "", ""}, r.tg);
        s.var1 = glass;
        s.var2 = wood;
    } else if (scheme == "508Var2_533Var3") {
        s.frontDivisionArticle = s.Find({wood, wood, r.F(VI_AUSF_533), ""}, r.tg);
    }
}

// The last article found, cut to the catalogue's length; the ERP number, and the message when
// the front cannot be had.
void C_BRAKVEL_MSCHRANK_STS_PO::TakeArticleFound(const ArticleSearch& s) {
    Recompute& r = s.r;
    for (const std::string* found :
         {&s.presetArticle, &s.keyArticle, &s.typeGroupArticle, &s.frontDivisionArticle})
        if (!found->empty())
            r.art = *found;
    if (r.art.size() > static_cast<size_t>(ARTNR_STS_LAENGE) &&
        s.Ctp(CTP_BRAKVEL_ARTNR_AUF_LEANGE_PRUEFEN_S, r.p, "") == LAENGE_STS)
        r.art = ZRSubstr(r.art, 0, ARTNR_STS_LAENGE, "");
    const std::string erp = r.F(VI_KORPUS) + r.art;
    // Kept as the catalogue expects: the length counts the carcass finish too.
    if (erp.size() > static_cast<size_t>(ARTNR_STS_LAENGE))
        AddString(VAR_ZR_ERP_ARTIKELNR_S, erp, true);
    if (!s.notDeliverable.empty())
        RedBoxAddEntry(RB_NICHT_IN_FRONT_AUSF_LIEFERBAR);
}

// In a planning group: the group's alternative article search when the programme asks for it,
// else the group takes the article number this member gives it.
void C_BRAKVEL_MSCHRANK_STS_PO::HandArticleToGroup(const Recompute& r) {
    const bool groupSearch =
        GetZrInfoCenter()->CtpTableGetInfoValue(this, CTP_BRAKVEL_VZ_DT_STS_ARTNR_SUCHE_AKTIV_L, 0L,
                                                SEL_PROGINFO, r.p, true) != 0;
    if (r.parent && groupSearch)
        GetBrakvelUtil()->VZ_DT_STS_ARTNR_ALTERNATIV(this);
    if (!r.groupArticleNr.empty() && !groupSearch) {
        const std::string guid = GetStringLocal(VAR_ZR_GRUPPEN_GUID_S, "");
        CZrMc* mc = GetZrMc();
        if (!guid.empty() && mc)
            if (CPO_ZR* group = mc->SearchLObyGuid(guid, -1))
                group->AddString(VAR_ZR_ERP_ARTIKELNR_S, r.F(VI_KORPUS) + r.groupArticleNr, true);
    }
}

void C_BRAKVEL_MSCHRANK_STS_PO::SetMirrorCodes(const Recompute& r, std::string& var2) {
    const double dx = GetDimX();
    const bool wide = dx > BREIT_AB;
    if (r.ct == CT_SCHRA_STS_SYS) {
        if (!r.F(VI_AUSF_519).empty()) {
            AddString(VAR_BRAKVEL_STS_SPIEGEL_MITTE_S, r.F(VI_AUSF_519), true);
            var2 = VAR2_519;
        }
        return;
    }
    auto codes = [&](const char* left, const char* middle, const char* right) {
        if (left)
            AddString(VAR_BRAKVEL_STS_SPIEGEL_LI_S, left, true);
        if (middle)
            AddString(VAR_BRAKVEL_STS_SPIEGEL_MITTE_S, middle, true);
        if (right)
            AddString(VAR_BRAKVEL_STS_SPIEGEL_RE_S, right, true);
    };
    const std::string finish506 = r.F(VI_AUSF_506);
    if (finish506 == SPIEGEL_LI || finish506 == SPIEGEL_RE || finish506 == SPIEGEL_OHNE) {
        codes(finish506 == SPIEGEL_LI ? SPIEGEL_LI : SPIEGEL_OHNE, nullptr,
              finish506 == SPIEGEL_RE ? SPIEGEL_RE : SPIEGEL_OHNE);
        var2 = finish506;
    }
    const std::string finish507 = r.F(VI_AUSF_507);
    if (!finish507.empty() && (wide || !IsOneOf(r.p, PROGRAMME_507_NUR_BREIT))) {
        AddString(VAR_BRAKVEL_STS_SPIEGEL_MITTE_S, finish507, true);
        var2 = finish507;
    }
    const std::string finish520 = r.F(VI_AUSF_520);
    if (!finish520.empty()) {
        if (finish520 == SPIEGEL_LI)
            codes(SPIEGEL_LI, SPIEGEL_OHNE, SPIEGEL_OHNE);
        else if (finish520 == SPIEGEL_RE)
            codes(SPIEGEL_OHNE, SPIEGEL_OHNE, SPIEGEL_RE);
        else if (finish520 == SPIEGEL_MITTE)
            codes(SPIEGEL_OHNE, SPIEGEL_MITTE, SPIEGEL_OHNE);
        else if (finish520 == SPIEGEL_ALLE || finish520 == SPIEGEL_OHNE)
            codes(finish520.c_str(), finish520.c_str(), finish520.c_str());
        var2 = finish520;
        if ((!wide && finish520 == SPIEGEL_MITTE) ||
            (wide && (finish520 == SPIEGEL_LI || finish520 == SPIEGEL_RE)))
            var2 = SPIEGEL_OHNE;
    }
}
