/*
 * Answers catalogue lookups for scene objects: each method reads one table from the global Catalog
 * or its CatalogCache, falls back to the caller's default when the value is absent, and reports
 * arguments and result to the call log. Some lookups first consult the test hooks, which can throw
 * an injected failure. The only state is the current article stored by SetArtikel, which
 * ArtikelInfoBaseTabelGetString and ArtikelInfoGetPrice read, so SetArtikel must come first.
 * Direct Catalog lookups lower the manufacturer to match the keys AddRow stores; cache lookups get
 * it unchanged.
 */
#include "ZrCatalogTools/CZrInfoCenter.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrCatalogTools/CatalogCache.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <cmath>
#include <cstdlib>

using platform::Catalog;
using platform::GetCatalog;

namespace {

// Every lookup checks for an injected failure; with none armed (always, outside tests) the check
// must not cost a copy of the operation's name.
[[gnu::noinline, gnu::cold]] void ThrowIfArmed(const char* op) { platform::Hooks().MaybeThrow(op); }
inline void MaybeThrow(const char* op) {
    if (!platform::Hooks().throwing.empty()) [[unlikely]]
        ThrowIfArmed(op);
}

// The parameter lookups run dozens of times per object and recompute: the hooks are fetched once
// per lookup, and the records stay out of the lookups' own code, which then needs no frame for
// them.
const platform::CatalogCache::Parameter& CtpParameter(const platform::TestHooks& hooks,
                                                      const std::string& key,
                                                      const std::string& sel1,
                                                      const std::string& sel2) {
    // Same check as MaybeThrow on hooks already fetched; all three CtpTableGetInfoValue overloads
    // share this one name, so arming it fails every typed form.
    if (!hooks.throwing.empty()) [[unlikely]]
        ThrowIfArmed("CZrInfoCenter::CtpTableGetInfoValue");
    // The returned reference points into the cache; its text is null when no row exists for the
    // key.
    return platform::GetCatalogCache().Ctp(key, sel1, sel2);
}
// Only called when the call log is on; obj is used for display only.
[[gnu::noinline, gnu::cold]] void RecordCtp(const CPO_ZR* obj, const std::string& key,
                                            const std::string& def, const std::string& sel1,
                                            const std::string& sel2, bool flag,
                                            const std::string& r) {
    platform::Rec("CZrInfoCenter::CtpTableGetInfoValue", r, obj ? obj->I(false) : "null", key, def,
                  sel1, sel2, flag ? "true" : "false");
}

// Returns the value of the first matching row of the named table; vals holds n values tested
// against bounds a, b, c in turn, so n must not exceed the three bounds a RangeRow holds. Rows are
// in seq order once Catalog::Finish has run. Example: a row with a from 100 to 200 and b from 0 to
// 50 matches (150, 20) and, through the 1e-6 tolerance, (200.0000005, 20), but not (201, 20).
std::string RangeLookup(
    const platform::CatalogTable<std::map<std::string, std::vector<platform::RangeRow>>>& tables,
    CPO_ZR* obj, const std::string& table, const double* vals, int n) {
    auto it = tables.find(table);
    if (it == tables.end())
        return "";
    // The programme comes from global variable 10500; a null obj or an empty programme leaves only
    // the rows stored for every programme in play.
    const std::string prog = obj ? obj->GetStringGlobal(10500, "", 0) : std::string();
    auto match = [&](const platform::RangeRow& r) {
        for (int i = 0; i < n; ++i)
            if (!platform::InOptionalRange(r.min[i], r.max[i], vals[i]))
                return false;
        return true;
    };
    // Rows of the object's programme first, then rows stored for every programme.
    for (const auto& r : it->second)
        if (!prog.empty() && r.programme == prog && match(r))
            return r.value;
    for (const auto& r : it->second)
        if (r.programme.empty() && match(r))
            return r.value;
    return "";
}

// Null when the cache holds no rows for the article.
const std::vector<platform::ApValueRow>* ApRows(const std::string& m, const std::string& p,
                                                const std::string& a) {
    return platform::GetCatalogCache().ApRows(m, p, a);
}

// Linear scan for the first row, in load order, whose entry text and column both match. Entries
// compare as text, so "7" matches but "07" does not.
const std::string* ApCell(const std::string& m, const std::string& p, const std::string& a,
                          const std::string& entry, long col) {
    const auto* rows = ApRows(m, p, a);
    if (!rows)
        return nullptr;
    for (const auto& r : *rows)
        if (r.entry == entry && r.col == col)
            return &r.value;
    return nullptr;
}

// Reads the Catalog directly, not the cache; the numeric entry becomes text via Zr2String to match
// the stored entry, and the list is in seq order after Finish.
const std::vector<std::pair<long, std::string>>* ApList(const std::string& m, const std::string& p,
                                                        const std::string& a, long entry) {
    const auto& t = GetCatalog().apList;
    auto it = t.find({Catalog::Lower(m), p, a, Zr2String(entry)});
    return it == t.end() ? nullptr : &it->second;
}

bool EndsWith(const std::string& s, const std::string& suf) {
    return s.size() >= suf.size() && s.compare(s.size() - suf.size(), suf.size(), suf) == 0;
}

// True for an optional leading minus followed by at least one digit: "-12" and "0" pass, while
// "-", "+5", " 5" and "1.0" fail.
bool IsDecimalNumber(const std::string& s) {
    if (s.empty())
        return false;
    size_t i = (s[0] == '-') ? 1 : 0;
    if (i == s.size())
        return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

} // namespace

// One function-local instance, built on first call, so every caller shares the current article.
CZrInfoCenter* GetZrInfoCenter() {
    static CZrInfoCenter ic;
    return &ic;
}

std::string CZrInfoCenter::CtpTableGetInfoValue(CPO_ZR* obj, const std::string& key,
                                                const std::string& def, const std::string& sel1,
                                                const std::string& sel2, bool flag) {
    // The hooks are fetched once and serve both the failure check and the call-log test.
    const platform::TestHooks& hooks = platform::Hooks();
    const std::string* v = CtpParameter(hooks, key, sel1, sel2).text;
    // An empty stored text is returned as it is here, while the typed overloads treat it as
    // absent.
    std::string r = v ? *v : def;
    if (hooks.callLog) [[unlikely]]
        RecordCtp(obj, key, def, sel1, sel2, flag, r);
    return r;
}

double CZrInfoCenter::CtpTableGetInfoValue(CPO_ZR* obj, const std::string& key, double def,
                                           const std::string& sel1, const std::string& sel2,
                                           bool flag) {
    const platform::TestHooks& hooks = platform::Hooks();
    const auto& v = CtpParameter(hooks, key, sel1, sel2);
    // asDouble is parsed by the cache; an absent or empty text gives def, so a stored empty value
    // never overrides it.
    double r = (v.text && !v.text->empty()) ? v.asDouble : def;
    if (hooks.callLog) [[unlikely]]
        RecordCtp(obj, key, Zr2String(def), sel1, sel2, flag, Zr2String(r));
    return r;
}

long CZrInfoCenter::CtpTableGetInfoValue(CPO_ZR* obj, const std::string& key, long def,
                                         const std::string& sel1, const std::string& sel2,
                                         bool flag) {
    const platform::TestHooks& hooks = platform::Hooks();
    const auto& v = CtpParameter(hooks, key, sel1, sel2);
    // Same rule as the double form, with the cache's asLong.
    long r = (v.text && !v.text->empty()) ? v.asLong : def;
    if (hooks.callLog) [[unlikely]]
        RecordCtp(obj, key, Zr2String(def), sel1, sel2, flag, Zr2String(r));
    return r;
}

std::string CZrInfoCenter::ZweiBereicheTableGetInfoValue(CPO_ZR* obj, const std::string& suffix,
                                                         const std::string& table, double a,
                                                         double b) {
    // Only the two-range lookup consults the test hooks.
    MaybeThrow("CZrInfoCenter::ZweiBereicheTableGetInfoValue");
    double v[2] = {a, b};
    std::string r = RangeLookup(GetCatalog().range2, obj, table, v, 2);
    ZR_REC("CZrInfoCenter::ZweiBereicheTableGetInfoValue", r, obj ? obj->I(false) : "null", suffix,
           table, Zr2String(a), Zr2String(b));
    return r;
}

std::string CZrInfoCenter::DreiBereicheTableGetInfoValue(CPO_ZR* obj, const std::string& suffix,
                                                         const std::string& table, double a,
                                                         double b, double c) {
    // The third value is tested against the c bounds; no hook check happens here.
    double v[3] = {a, b, c};
    std::string r = RangeLookup(GetCatalog().range3, obj, table, v, 3);
    ZR_REC("CZrInfoCenter::DreiBereicheTableGetInfoValue", r, obj ? obj->I(false) : "null", suffix,
           table, Zr2String(a), Zr2String(b), Zr2String(c));
    return r;
}

std::string CZrInfoCenter::ApTableGetInfoValue(const std::string& m, const std::string& p,
                                               const std::string& a, const std::string&,
                                               const std::string& entry, const std::string& def,
                                               long col, long flag, CPO_ZR*, const std::string&,
                                               long) {
    MaybeThrow("CZrInfoCenter::ApTableGetInfoValue");
    const std::string* v = ApCell(m, p, a, entry, col);
    // The string form returns an empty cell as it is; the double form below treats it as absent.
    std::string r = v ? *v : def;
    ZR_REC("CZrInfoCenter::ApTableGetInfoValue", r, m, p, a, entry, def, Zr2String(col),
           Zr2String(flag));
    return r;
}

double CZrInfoCenter::ApTableGetInfoValue(const std::string& m, const std::string& p,
                                          const std::string& a, const std::string&, long entry,
                                          double def, long col, long flag, CPO_ZR*, long, long) {
    MaybeThrow("CZrInfoCenter::ApTableGetInfoValue");
    // The numeric entry is turned into text with Zr2String because AP rows store entries as text.
    const std::string* v = ApCell(m, p, a, Zr2String(entry), col);
    double r = (v && !v->empty()) ? platform::TextToDouble(*v) : def;
    ZR_REC("CZrInfoCenter::ApTableGetInfoValue", Zr2String(r), m, p, a, Zr2String(entry),
           Zr2String(def), Zr2String(col), Zr2String(flag));
    return r;
}

void CZrInfoCenter::ApTableGetInfoList(const std::string& m, const std::string& p,
                                       const std::string& a, const std::string&, long entry,
                                       CZrVectorDouble& out, long flag, CPO_ZR*) {
    // Cleared first, so an absent list leaves out empty; values are added in seq order.
    out.clear();
    if (const auto* l = ApList(m, p, a, entry))
        for (const auto& [seq, v] : *l)
            out.Add(platform::TextToDouble(v));
    ZR_REC("CZrInfoCenter::ApTableGetInfoList", Zr2String(static_cast<long>(out.size())), m, p, a,
           Zr2String(entry), Zr2String(flag));
}

void CZrInfoCenter::ApTableGetInfoList(const std::string& m, const std::string& p,
                                       const std::string& a, const std::string&, long entry,
                                       CZrVectorString& out, long flag, CPO_ZR*) {
    out.clear();
    if (const auto* l = ApList(m, p, a, entry))
        for (const auto& [seq, v] : *l)
            out.Add(v);
    ZR_REC("CZrInfoCenter::ApTableGetInfoList", Zr2String(static_cast<long>(out.size())), m, p, a,
           Zr2String(entry), Zr2String(flag));
}

void CZrInfoCenter::ApTableGetInfoList(const std::string& m, const std::string& p,
                                       const std::string& a, const std::string&, long entry,
                                       CZrVectorLong& out, long flag, CPO_ZR*) {
    out.clear();
    if (const auto* l = ApList(m, p, a, entry))
        for (const auto& [seq, v] : *l)
            out.Add(platform::TextToLong(v));
    ZR_REC("CZrInfoCenter::ApTableGetInfoList", Zr2String(static_cast<long>(out.size())), m, p, a,
           Zr2String(entry), Zr2String(flag));
}

// A null obj returns at once without a record. Manufacturer and programme come from globals 10499
// and 10500, the article from local 10501. Rows of other columns, and rows whose entry is neither
// a decimal number nor starts with "FN_", are skipped and not counted. Example: entry "120", type
// "D", value "2.5" calls AddDouble(120, 2.5); entry "FN_W_L" calls F_SL. Type letters are
// case-sensitive, so type "l" is stored as a string.
void CZrInfoCenter::ApTable_WriteInfoValuesToVariableIndex(CPO_ZR* obj, long col, long, long) {
    if (!obj)
        return;
    const std::string m = obj->GetStringGlobal(10499, "", 0);
    const std::string p = obj->GetStringGlobal(10500, "", 0);
    const std::string a = obj->GetStringLocal(10501, "");
    long n = 0;
    if (const auto* rows = ApRows(m, p, a)) {
        for (const auto& r : *rows) {
            if (r.col != col)
                continue;
            if (IsDecimalNumber(r.entry)) {
                long idx = platform::TextToLong(r.entry);
                // The copy status belongs to the platform; a catalogue row never overwrites it.
                if (idx == VAR_ZR_AP_KOPIE_STATUS_L)
                    continue;
                if (r.type == "L")
                    obj->AddLong(idx, platform::TextToLong(r.value), true);
                else if (r.type == "D")
                    obj->AddDouble(idx, platform::TextToDouble(r.value), true);
                else
                    obj->AddString(idx, r.value, true);
                ++n;
            } else if (r.entry.rfind("FN_", 0) == 0) {
                if (EndsWith(r.entry, "_L"))
                    obj->F_SL(r.entry, platform::TextToLong(r.value));
                else if (EndsWith(r.entry, "_D"))
                    obj->F_SD(r.entry, platform::TextToDouble(r.value));
                else
                    obj->F_SS(r.entry, r.value);
                ++n;
            }
        }
    }
    // n counts only rows written, excluding the skipped copy-status row.
    ZR_REC("CZrInfoCenter::ApTable_WriteInfoValuesToVariableIndex", Zr2String(n), obj->I(false), m,
           p, a, Zr2String(col));
}

std::string CZrInfoCenter::ProgInfoGetInfoValue(const std::string& m, const std::string& p,
                                                const std::string& key, const std::string& def,
                                                long) {
    const std::string* v = platform::GetCatalogCache().ProgInfo(m, p, key);
    std::string r = v ? *v : def;
    ZR_REC("CZrInfoCenter::ProgInfoGetInfoValue", r, m, p, key, def);
    return r;
}

long CZrInfoCenter::ProgInfoGetInfoValue(const std::string& m, const std::string& p,
                                         const std::string& key, long def, long) {
    const std::string* v = platform::GetCatalogCache().ProgInfo(m, p, key);
    // Unlike the string form, an empty stored text yields def.
    long r = (!v || v->empty()) ? def : platform::TextToLong(*v);
    ZR_REC("CZrInfoCenter::ProgInfoGetInfoValue", Zr2String(r), m, p, key, Zr2String(def));
    return r;
}

// Stores the article for the article-info lookups; the manufacturer is lowered at lookup time, and
// the fourth argument is ignored.
void CZrInfoCenter::SetArtikel(const std::string& m, const std::string& p, const std::string& a,
                               const std::string&) {
    m_curM = m;
    m_curP = p;
    m_curA = a;
    ZR_REC("CZrInfoCenter::SetArtikel", "", m, p, a);
}

std::string CZrInfoCenter::ArtikelInfoBaseTabelGetString(long col, const std::string& def) {
    const auto& t = GetCatalog().articleInfo;
    auto it = t.find({Catalog::Lower(m_curM), m_curP, m_curA, col});
    std::string r = it == t.end() ? def : it->second;
    ZR_REC("CZrInfoCenter::ArtikelInfoBaseTabelGetString", r, Zr2String(col), def);
    return r;
}

// Keyed by articleText, not the current article key; a missing row gives 0.0, which cannot be told
// apart from a stored price of zero.
double CZrInfoCenter::ArtikelInfoGetPrice(long, const std::string&, const std::string& articleText,
                                          const std::string&, void*, const std::string&) {
    const auto& t = GetCatalog().articlePrice;
    auto it = t.find({Catalog::Lower(m_curM), m_curP, articleText});
    double r = it == t.end() ? 0.0 : it->second;
    ZR_REC("CZrInfoCenter::ArtikelInfoGetPrice", Zr2String(r), articleText);
    return r;
}

// Tries the row for this name, then the row stored with an empty name for the same manufacturer,
// section and key; neither gives "".
std::string CZrInfoCenter::GetTextFromManufacturerDirectory(const std::string& name,
                                                            const std::string& key,
                                                            const std::string& section,
                                                            const std::string& m) {
    const auto& t = GetCatalog().manufacturerText;
    const std::string ml = Catalog::Lower(m);
    auto it = t.find({ml, name, section, key});
    if (it == t.end())
        it = t.find({ml, "", section, key});
    std::string r = it == t.end() ? "" : it->second;
    ZR_REC("CZrInfoCenter::GetTextFromManufacturerDirectory", r, name, key, section, m);
    return r;
}

// file and line only go to the record; the pointer refers to cache-held data and is null when
// absent.
const CQsStringDataTable* CZrInfoCenter::ProgTableGet(const std::string& name, const std::string& m,
                                                      long, const char* file, long line, bool,
                                                      const std::string&) {
    const CQsStringDataTable* r = platform::GetCatalogCache().NamedTable(m, name);
    ZR_REC("CZrInfoCenter::ProgTableGet", r ? "table" : "null", name, m, file ? file : "",
           Zr2String(line));
    return r;
}

double CZrInfoCenter::ProgTableGetInfoValue(const std::string& m, const std::string& p,
                                            const std::string& a, const std::string&, double def,
                                            long col, CPO_ZR*) {
    MaybeThrow("CZrInfoCenter::ProgTableGetInfoValue");
    const std::string* v = platform::GetCatalogCache().ProgTableCell(m, p, a, col);
    // An empty cell counts as absent here, but the string overload returns it.
    double r = (!v || v->empty()) ? def : platform::TextToDouble(*v);
    ZR_REC("CZrInfoCenter::ProgTableGetInfoValue", Zr2String(r), m, p, a, Zr2String(def),
           Zr2String(col));
    return r;
}

std::string CZrInfoCenter::ProgTableGetInfoValue(const std::string& m, const std::string& p,
                                                 const std::string& a, const std::string&,
                                                 const std::string& def, long col, CPO_ZR*, bool) {
    MaybeThrow("CZrInfoCenter::ProgTableGetInfoValue");
    const std::string* v = platform::GetCatalogCache().ProgTableCell(m, p, a, col);
    std::string r = v ? *v : def;
    ZR_REC("CZrInfoCenter::ProgTableGetInfoValue", r, m, p, a, def, Zr2String(col));
    return r;
}

double CZrInfoCenter::BgApDataTableGetInfoValue(CPO_ZR* obj, const std::string& name, double def,
                                                long) {
    // The assembly comes from global 14099; it is not lowered, and a null obj looks up an empty
    // assembly name.
    std::string assembly = obj ? obj->GetStringGlobal(14099, "", 0) : std::string();
    const auto& t = GetCatalog().assemblyApData;
    auto it = t.find({assembly, name});
    double r = (it == t.end() || it->second.empty()) ? def : platform::TextToDouble(it->second);
    ZR_REC("CZrInfoCenter::BgApDataTableGetInfoValue", Zr2String(r), assembly, name,
           Zr2String(def));
    return r;
}

std::string CZrInfoCenter::TulmDealerInfoGetPriceListInternalName(const std::string& m,
                                                                  const std::string&,
                                                                  const std::string&, long) {
    const auto& t = GetCatalog().dealerInfo;
    // Only the lowered manufacturer selects the row; the other arguments are ignored.
    auto it = t.find(Catalog::Lower(m));
    std::string r = it == t.end() ? "" : it->second;
    ZR_REC("CZrInfoCenter::TulmDealerInfoGetPriceListInternalName", r, m);
    return r;
}
