/*
 * Finds the programme-table article of the console assembly in three stages, and each stage may
 * replace the article passed in. First a mode from the parameter table chooses Var1 and how the
 * type group is used. Then each scheme whose name matches the by-construction-type or by-class
 * parameter runs a search and its follow-up alternative. Last, one general alternative is looked
 * up by the resulting article. Search bundles the two catalogue calls, taking sizes, manufacturer
 * and programme from the inputs and a fixed class id. TakeAnswer keeps the rule that an empty
 * answer never overwrites the article.
 */
#include "BrakvelConsoleArticle.h"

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
// This name is also the second selector of the lookup for alternative C.
constexpr char SCHEMA_515_548[] = "515Var1_548Var2";
// Every type group.
constexpr long TYPGRUPPE_ALLE = -1;

// The values a scheme puts into the variant fields.
// (Empty first: the fields a row leaves out are empty.)
enum class Field {
    Empty,
    Finish513,
    Finish515,
    Finish530,
    Finish532,
    Finish533,
    Finish534,
    Finish538,
    Finish545,
    Finish548,
    Family528,
    Family533,
    Var3,
    Var4
};
// What follows a scheme's search.
enum class Followup { None, AlternativeA, AlternativeB, AlternativeC, AgainWithoutVar1 };
enum class SchemeKey { ByConstructionType, ByClass };

// A row matches when the parameter picked by key equals name exactly. The fields fill Var1 to Var4
// in order.
struct Scheme {
    SchemeKey key;
    const char* name;
    Field fields[4];
    bool byTypeGroup; // the type group, else every type group
    Followup then;
};

using F = Field;
using D = Followup;
constexpr SchemeKey BY_CT = SchemeKey::ByConstructionType;
constexpr SchemeKey BY_CLASS = SchemeKey::ByClass;
// In table order; fields not named are empty.
constexpr Scheme SCHEMATA[] = {
    {BY_CT, "530Var1_513Var2_545Var3", {F::Finish530, F::Finish513, F::Finish545}, true, D::None},
    {BY_CT, "530Var1_515Var2_545Var3", {F::Finish530, F::Finish515, F::Finish545}, true, D::None},
    {BY_CT, "530Var1_545Var3", {F::Finish530, F::Empty, F::Finish545}, true, D::None},
    {BY_CT, "513Var1", {F::Finish513}, true, D::AlternativeA},
    {BY_CT, "534Var1_533Var2", {F::Finish534, F::Finish533}, true, D::None},
    {BY_CT, "534Var1_533famVar2", {F::Finish534, F::Family533}, true, D::None},
    {BY_CT, "534Var1", {F::Finish534}, true, D::None},
    {BY_CT, "534Var1_515Var2", {F::Finish534, F::Finish515}, true, D::None},
    {BY_CT, "534Var1_513Var2", {F::Finish534, F::Finish513}, true, D::None},
    {BY_CT, "548Var1", {F::Finish548}, true, D::None},
    {BY_CT, "515Var1", {F::Finish515}, true, D::AlternativeB},
    {BY_CT, "530Var1", {F::Finish530}, true, D::None},
    {BY_CT, "515Var1_533Var2", {F::Finish515, F::Finish533}, true, D::AgainWithoutVar1},
    {BY_CT,
     "515Var1_533Var2_534Var3",
     {F::Finish515, F::Finish533, F::Finish534},
     true,
     D::AgainWithoutVar1},
    {BY_CLASS, SCHEMA_515_548, {F::Finish515, F::Finish548}, true, D::AlternativeC},
    {BY_CLASS, "533Var2", {F::Empty, F::Family533}, true, D::None},
    {BY_CLASS, "530Var1", {F::Finish530}, true, D::None},
    {BY_CLASS, "532Var1", {F::Finish532}, true, D::None},
    {BY_CLASS, "528Var1_Fam", {F::Family528}, true, D::None},
    {BY_CLASS,
     "515Var1_538Var2_Var3_Var4",
     {F::Finish515, F::Finish538, F::Var3, F::Var4},
     false,
     D::None},
    {BY_CLASS, "533Var2_532Var3", {F::Empty, F::Finish533, F::Finish532}, true, D::None},
};

// The result is a reference into in, so it must not outlive in. Empty returns a function-static
// empty string, so the reference is valid in every case.
const std::string& FieldValue(const ConsoleArticleInputs& in, Field f) {
    static const std::string empty;
    switch (f) {
    case Field::Finish513:
        return in.finish513;
    case Field::Finish515:
        return in.finish515;
    case Field::Finish530:
        return in.finish530;
    case Field::Finish532:
        return in.finish532;
    case Field::Finish533:
        return in.finish533;
    case Field::Finish534:
        return in.finish534;
    case Field::Finish538:
        return in.finish538;
    case Field::Finish545:
        return in.finish545;
    case Field::Finish548:
        return in.finish548;
    case Field::Family528:
        return in.finish528Family;
    case Field::Family533:
        return in.finish533Family;
    case Field::Var3:
        return in.var3;
    case Field::Var4:
        return in.var4;
    case Field::Empty:
        break;
    }
    return empty;
}

// Search holds a reference to the inputs, so it must not outlive the ConsoleArticleInputs it was
// made with.
class Search {
public:
    Search(CPO_ZR* obj, const ConsoleArticleInputs& in) : m_obj(obj), m_in(in) {}

    // One search of the programme table; Var5 and every field not given stay empty.
    std::string Article(const std::string& var1, const std::string& var2, const std::string& var3,
                        const std::string& var4, long typeGroup) const {
        return GetArtikelTools()->GetArtikelNrFromProgTable(
            m_in.manufacturer, m_in.programme, m_in.dx, m_in.dy, m_in.dz,
            CLASSID_BRAKVEL_BEIM_SOLO_BG_PO, var1, var2, var3, var4, "", typeGroup, "", nullptr, "",
            "", "", "", "");
    }
    // A parameter-table lookup by key and two selectors, with an empty default.
    std::string Ctp(const char* key, const std::string& s1, const std::string& s2) const {
        return GetZrInfoCenter()->CtpTableGetInfoValue(m_obj, key, "", s1, s2, true);
    }

private:
    CPO_ZR* m_obj;
    const ConsoleArticleInputs& m_in;
};

// A non-empty answer replaces the article.
void TakeAnswer(std::string& article, const std::string& answer) {
    if (!answer.empty())
        article = answer;
}

} // namespace

// article is taken by value and refined in place. It comes back unchanged when every lookup is
// empty.
std::string ConsoleArticleNumber(CPO_ZR* obj, std::string article, const ConsoleArticleInputs& in) {
    const Search search(obj, in);

    // The mode: the first variant field and whether the type group takes part.
    std::string var1 = in.finish510;
    // The mode uses the selectors in the order construction type, then SEL_PROGSCHALTER. The
    // scheme parameters below reverse that order.
    const std::string mode = search.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_S, in.ct, SEL_PROGSCHALTER);
    // Var1 starts as finish 510. The front-finish modes switch it to finish 513 and the family
    // mode to the family of 515. Any other non-empty mode keeps 510.
    if (mode == MODUS_AUSF_FRONT || mode == MODUS_FRONT_TYPGR)
        var1 = in.finish513;
    else if (mode == MODUS_BEIM_FAM)
        var1 = in.finish515Family;
    if (!mode.empty()) {
        std::string answer;
        // This mode sets Var1 itself and searches with the type group. It also writes variable
        // 515: the carcass finish when the 515 family is the as-carcass value, else finish 515.
        if (mode == MODUS_BEIM_FAM_TYPGR) {
            var1 = in.finish515Family;
            // For KZ40 the family is renamed through the pairs table. A name not in the table goes
            // on unchanged.
            if (in.programme == PROG_KZ40)
                for (const auto& [former, successor] : FAMILIE_KZ40)
                    if (var1 == former) {
                        var1 = successor;
                        break;
                    }
            answer = search.Article(var1, "", "", "", in.typeGroup);
            obj->AddString(VAR_BRAKVEL_BEIM_AUSF515_S,
                           in.finish515Family == AUSF_WIE_KORPUS ? in.carcassFinish : in.finish515,
                           true);
        } else {
            // For example, an answer "K1" over all type groups followed by an empty answer with
            // the type group leaves the answer empty, so the article stays as passed.
            answer = search.Article(var1, "", "", "", TYPGRUPPE_ALLE);
            // With the type group the second answer stands, even an empty one.
            if (mode == MODUS_FRONT_TYPGR)
                answer = search.Article(var1, "", "", "", in.typeGroup);
        }
        TakeAnswer(article, answer);
    }

    // The schemes by construction type and by class; a later answer replaces an earlier one.
    const std::string byConstructionType =
        search.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER, in.ct);
    const std::string byClass = search.Ctp(CTP_BRAKVEL_ARTNR_AUS_PROGTABLE_KEY_S, SEL_PROGSCHALTER,
                                           SEL_KLASSE_BEIM_SOLO_BG_PO);
    // Every row is checked, not only the first match. If both parameters read "530Var1", the
    // by-class row runs last, and a non-empty answer from it wins.
    for (const Scheme& s : SCHEMATA) {
        const std::string& chosen =
            s.key == SchemeKey::ByConstructionType ? byConstructionType : byClass;
        if (chosen != s.name)
            continue;
        // Only "515Var1_538Var2_Var3_Var4" searches across every type group.
        const long typeGroup = s.byTypeGroup ? in.typeGroup : TYPGRUPPE_ALLE;
        const std::string answer =
            search.Article(FieldValue(in, s.fields[0]), FieldValue(in, s.fields[1]),
                           FieldValue(in, s.fields[2]), FieldValue(in, s.fields[3]), typeGroup);
        TakeAnswer(article, answer);
        switch (s.then) {
        case Followup::AlternativeA: {
            // For ZOQP the alternative is keyed by the current article, otherwise by the type
            // group as text. Finish 513 is the second selector in both cases.
            const bool zoqp = in.programme == PROG_ZOQP;
            const std::string alt =
                search.Ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, zoqp ? article : Zr2String(in.typeGroup),
                           in.finish513);
            TakeAnswer(article, alt);
            // The message is posted only for ZOQP, and only when both the scheme search and the
            // alternative came back empty. The article may still hold the value passed in.
            if (zoqp && answer.empty() && alt.empty())
                obj->RedBoxAddEntry(RB_NICHT_IN_AUSF_LIEFERBAR);
            break;
        }
        case Followup::AlternativeB:
            // The lookup is keyed by the article as replaced so far and by finish 515.
            TakeAnswer(article, search.Ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, article, in.finish515));
            break;
        case Followup::AlternativeC: {
            const std::string alt =
                search.Ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, article, SCHEMA_515_548);
            // The lookup is always made, but its answer is used only when both 515 and 548 hold
            // the as-carcass value.
            if (in.finish515 == AUSF_WIE_KORPUS && in.finish548 == AUSF_WIE_KORPUS)
                TakeAnswer(article, alt);
            break;
        }
        case Followup::AgainWithoutVar1:
            // The retry runs only after an empty first search. Finish 533 moves to Var2 and Var1
            // stays empty, with the type group kept.
            if (answer.empty())
                TakeAnswer(article, search.Article("", in.finish533, "", "", in.typeGroup));
            break;
        case Followup::None:
            break;
        }
    }

    // This last alternative is keyed by the article as it now stands. It runs whether or not any
    // mode or scheme matched.
    TakeAnswer(article, search.Ctp(CTP_BRAKVEL_ARTNR_ALTERNATIV_S, article, ALTERNATIV_LETZTE));
    return article;
}

} // namespace brakvel_da
