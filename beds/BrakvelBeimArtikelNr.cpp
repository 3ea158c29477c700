/*
 * Finds the article number of a solo console assembly through a chain of programme-table searches,
 * each of which may replace the article passed in. First a mode, read from the CTP table by
 * construction type, picks the first variant field and whether the type group takes part. Then
 * every scheme whose key matches the construction-type or class selector runs its search and its
 * follow-up. Last, an alternative lookup is keyed by the article as it stands. A Suche object
 * bundles the object and inputs for these calls, and Wert maps a scheme's fields to input values.
 */
#include "BrakvelBeimArtikelNr.h"

#include "BrakvelBedKeys.h"
#include "BrakvelBedNumbers.h"
#include "BrakvelClassIds.h"
#include "BrakvelKeys.h"

#include "ZrCatalogTools/CZRArtikelTools.h"
#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrHelpers.h"

#include <iterator>

namespace brakvel_da {

namespace {

// Modes of CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S.
constexpr char MODUS_FRONT_TYPGR[] = "Ausf_Front_Typgr";
constexpr char MODUS_BEIM_FAM[] = "Ausf_Front_Beim_Fam";
constexpr char MODUS_BEIM_FAM_TYPGR[] = "Ausf_Front_Beim_Fam_Typgr";

// Programme KZ40 searches two families under the names of their successors.
constexpr const char* FAMILIE_KZ40[][2] = {{"fghavanna", "fgkieselgrau"},
                                           {"fhavanna", "fkieselgrau"}};
// Second selector of the last alternative and of the one of scheme "515Var1_548Var2".
constexpr char ALTERNATIV_LETZTE[] = "ArtikelNrAlternativ";
// Serves both as a scheme's selector value and as the second selector of its alternative lookup.
constexpr char SCHEMA_515_548[] = "515Var1_548Var2";
// Every type group.
constexpr long TYPGRUPPE_ALLE = -1;

// The values a scheme puts into the variant fields.
// (Leer first: the fields a row leaves out are empty.)
enum class Feld {
    Leer,
    V513,
    V515,
    V530,
    V532,
    V533,
    V534,
    V538,
    V545,
    V548,
    Fam528,
    Fam533,
    Var3,
    Var4
};
// What follows a scheme's search.
enum class Danach { Nichts, AlternativA, AlternativB, AlternativC, OhneVar1Nochmal };
// Picks which selector string, by construction type or by class, a scheme's value is compared
// with.
enum class Schluessel { NachKonstruktion, NachKlasse };

struct Schema {
    Schluessel schluessel;
    const char* wert;
    // The four slots become Var1 to Var4 of the search, through Wert.
    Feld var[4];
    bool typgruppe; // the type group, else every type group
    Danach danach;
};

using F = Feld;
using D = Danach;
constexpr Schluessel KON = Schluessel::NachKonstruktion;
constexpr Schluessel KLA = Schluessel::NachKlasse;
// In table order; fields not named are empty.
constexpr Schema SCHEMATA[] = {
    {KON, "530Var1_513Var2_545Var3", {F::V530, F::V513, F::V545}, true, D::Nichts},
    {KON, "530Var1_515Var2_545Var3", {F::V530, F::V515, F::V545}, true, D::Nichts},
    {KON, "530Var1_545Var3", {F::V530, F::Leer, F::V545}, true, D::Nichts},
    {KON, "513Var1", {F::V513}, true, D::AlternativA},
    {KON, "534Var1_533Var2", {F::V534, F::V533}, true, D::Nichts},
    {KON, "534Var1_533famVar2", {F::V534, F::Fam533}, true, D::Nichts},
    {KON, "534Var1", {F::V534}, true, D::Nichts},
    {KON, "534Var1_515Var2", {F::V534, F::V515}, true, D::Nichts},
    {KON, "534Var1_513Var2", {F::V534, F::V513}, true, D::Nichts},
    {KON, "548Var1", {F::V548}, true, D::Nichts},
    {KON, "515Var1", {F::V515}, true, D::AlternativB},
    {KON, "530Var1", {F::V530}, true, D::Nichts},
    {KON, "515Var1_533Var2", {F::V515, F::V533}, true, D::OhneVar1Nochmal},
    {KON, "515Var1_533Var2_534Var3", {F::V515, F::V533, F::V534}, true, D::OhneVar1Nochmal},
    {KLA, SCHEMA_515_548, {F::V515, F::V548}, true, D::AlternativC},
    {KLA, "533Var2", {F::Leer, F::Fam533}, true, D::Nichts},
    {KLA, "530Var1", {F::V530}, true, D::Nichts},
    {KLA, "532Var1", {F::V532}, true, D::Nichts},
    {KLA, "528Var1_Fam", {F::Fam528}, true, D::Nichts},
    {KLA, "515Var1_538Var2_Var3_Var4", {F::V515, F::V538, F::Var3, F::Var4}, false, D::Nichts},
    {KLA, "533Var2_532Var3", {F::Leer, F::V533, F::V532}, true, D::Nichts},
};

// Returns a reference, so the empty case needs a static string that outlives the call.
const std::string& Wert(const BeimArtikelNrEingaben& in, Feld f) {
    static const std::string leer;
    switch (f) {
    case Feld::V513:
        return in.v513;
    case Feld::V515:
        return in.v515;
    case Feld::V530:
        return in.v530;
    case Feld::V532:
        return in.v532;
    case Feld::V533:
        return in.v533;
    case Feld::V534:
        return in.v534;
    case Feld::V538:
        return in.v538;
    case Feld::V545:
        return in.v545;
    case Feld::V548:
        return in.v548;
    case Feld::Fam528:
        return in.fam528;
    case Feld::Fam533:
        return in.fam533;
    case Feld::Var3:
        return in.var3;
    case Feld::Var4:
        return in.var4;
    case Feld::Leer:
        break;
    }
    return leer;
}

class Suche {
public:
    // Keeps a reference to the inputs, so a Suche must not outlive them.
    Suche(CPO_ZR* obj, const BeimArtikelNrEingaben& in) : m_obj(obj), m_in(in) {}

    // One search of the programme table; Var5 and every field not given stay empty.
    std::string Artikel(const std::string& var1, const std::string& var2, const std::string& var3,
                        const std::string& var4, long typgruppe) const {
        return GetArtikelTools()->GetArtikelNrFromProgTable(
            m_in.manu, m_in.prog, m_in.dx, m_in.dy, m_in.dz, CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, var1,
            var2, var3, var4, "", typgruppe, "", nullptr, "", "", "", "", "");
    }
    std::string Ctp(const char* key, const std::string& s1, const std::string& s2) const {
        // Returns "" when the table has no entry for the two selectors.
        return GetZrInfoCenter()->CtpTableGetInfoValue(m_obj, key, "", s1, s2, true);
    }

private:
    CPO_ZR* m_obj;
    const BeimArtikelNrEingaben& m_in;
};

// A non-empty answer replaces the article.
void Uebernehmen(std::string& art, const std::string& antwort) {
    if (!antwort.empty())
        art = antwort;
}

} // namespace

// The article is taken by value and returned unchanged when no search answers.
std::string BeimSoloBgArtikelNr(CPO_ZR* obj, std::string art, const BeimArtikelNrEingaben& in) {
    const Suche suche(obj, in);

    // The mode: the first variant field and whether the type group takes part.
    std::string var1 = in.v510;
    // The mode is selected by construction type together with SEL_PROGSCHALTER; any other
    // non-empty mode keeps v510 as the first field.
    const std::string modus = suche.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, in.ct, SEL_PROGSCHALTER);
    if (modus == MODUS_AUSF_FRONT || modus == MODUS_FRONT_TYPGR)
        var1 = in.v513;
    else if (modus == MODUS_BEIM_FAM)
        var1 = in.fam515;
    // An empty mode skips this first search entirely.
    if (!modus.empty()) {
        std::string antwort;
        if (modus == MODUS_BEIM_FAM_TYPGR) {
            var1 = in.fam515;
            // In KZ40 a family named in the table's first column is searched under its successor:
            // "fhavanna" becomes "fkieselgrau".
            if (in.prog == PROG_KZ40)
                for (const auto& [alt, neu] : FAMILIE_KZ40)
                    if (var1 == alt) {
                        var1 = neu;
                        break;
                    }
            antwort = suche.Artikel(var1, "", "", "", in.tg);
            // The front value is stored even when the search finds nothing: v500 when family 515
            // is AUSF_WIE_KORPUS, else v515.
            obj->AddString(VAR_BRAKVEL_BEIM_AUSF515_S,
                           in.fam515 == AUSF_WIE_KORPUS ? in.v500 : in.v515, true);
        } else {
            antwort = suche.Artikel(var1, "", "", "", TYPGRUPPE_ALLE);
            // With the type group the second answer stands, even an empty one.
            if (modus == MODUS_FRONT_TYPGR)
                antwort = suche.Artikel(var1, "", "", "", in.tg);
        }
        Uebernehmen(art, antwort);
    }

    // The schemes by construction type and by class; a later answer replaces an earlier one.
    const std::string nachKonstruktion =
        suche.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, in.ct);
    const std::string nachKlasse = suche.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S,
                                             SEL_PROGSCHALTER, SEL_KLASSE_BEIM_SOLO_BG_PO);
    // Within each key the scheme values are distinct, so at most one construction-type scheme and
    // one class scheme match. Class schemes come later in the table, so their answer overrides.
    for (const Schema& s : SCHEMATA) {
        const std::string& gewaehlt =
            s.schluessel == Schluessel::NachKonstruktion ? nachKonstruktion : nachKlasse;
        if (gewaehlt != s.wert)
            continue;
        const long tg = s.typgruppe ? in.tg : TYPGRUPPE_ALLE;
        const std::string antwort = suche.Artikel(Wert(in, s.var[0]), Wert(in, s.var[1]),
                                                  Wert(in, s.var[2]), Wert(in, s.var[3]), tg);
        Uebernehmen(art, antwort);
        switch (s.danach) {
        case Danach::AlternativA: {
            // ZOQP keys the alternative by the article found so far; every other programme keys it
            // by the type group as text.
            const bool zoqp = in.prog == PROG_ZOQP;
            const std::string alt =
                suche.Ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, zoqp ? art : Zr2String(in.tg), in.v513);
            Uebernehmen(art, alt);
            // The message is posted only in ZOQP, and only when neither the search nor the
            // alternative answered.
            if (zoqp && antwort.empty() && alt.empty())
                obj->RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
            break;
        }
        case Danach::AlternativB:
            Uebernehmen(art, suche.Ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, art, in.v515));
            break;
        case Danach::AlternativC: {
            // The alternative is read in every case but only taken when both finish 515 and finish
            // 548 are AUSF_WIE_KORPUS.
            const std::string alt = suche.Ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, art, SCHEMA_515_548);
            if (in.v515 == AUSF_WIE_KORPUS && in.v548 == AUSF_WIE_KORPUS)
                Uebernehmen(art, alt);
            break;
        }
        case Danach::OhneVar1Nochmal:
            // Only after an empty answer is the search repeated with Var1 left empty and finish
            // 533 as Var2, across the type group.
            if (antwort.empty())
                Uebernehmen(art, suche.Artikel("", in.v533, "", "", in.tg));
            break;
        case Danach::Nichts:
            break;
        }
    }

    // Keyed by the final article, so it can replace any answer from above.
    Uebernehmen(art, suche.Ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, art, ALTERNATIV_LETZTE));
    return art;
}

} // namespace brakvel_da
