#include "ZrCatalogTools/ClTools.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/Catalog.h"
#include "ZrCatalogTools/CatalogCache.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"
#include "ZrSceneLib/ZrPendingDeletes.h"

namespace {

// The programme-properties table `name` of manufacturer m (any case); null when absent.
const CQsStringDataTable* ProgProperties(const std::string& m, const std::string& name) {
    return platform::GetCatalogCache().NamedTable(m, name);
}

long FinishIndexIn(const CQsStringDataTable* t, long n) {
    if (!t)
        return 0;
    // Every recompute asks for many finishes: compare the cells in place, without copies.
    const std::string key = Zr2String(n);
    for (long r = 0; r < t->GetRowCount(); ++r) {
        const std::string* cell = t->Cell(0, r);
        if (cell && *cell == key)
            return t->GetLong(2, r, 0);
    }
    return -1; // no row
}

// The manufacturer and the programme as obj sees them (each its own, else the nearest
// ancestor's), as GetStringGlobal(i, "") gives them but without copies: a finish lookup reads
// both on every call. The programme's index follows the manufacturer's and an object's
// strings stand in index order, so where the manufacturer is found the programme, when the
// object holds it, is the next entry.
const platform::HeldText NO_TEXT;

struct MakerAndProgramme {
    const platform::HeldText* m = nullptr;
    const platform::HeldText* p = nullptr;
};
MakerAndProgramme MakerAndProgrammeOf(const CPO_ZR* obj) {
    static_assert(VAR_ZR_PROGRAMM_S == VAR_ZR_HERSTELLER_S + 1);
    MakerAndProgramme r;
    for (const CPO_ZR* o = obj; o && !(r.m && r.p); o = o->GetParentLO()) {
        const auto& strings = o->Strings();
        if (!r.m) {
            auto it = strings.find(VAR_ZR_HERSTELLER_S);
            if (it != strings.end()) {
                r.m = &it->second;
                if (!r.p && ++it != strings.end() && it->first == VAR_ZR_PROGRAMM_S)
                    r.p = &it->second;
                continue;
            }
        }
        if (!r.p)
            r.p = strings.Find(VAR_ZR_PROGRAMM_S);
    }
    if (!r.m)
        r.m = &NO_TEXT;
    if (!r.p)
        r.p = &NO_TEXT;
    return r;
}

// Finish n's index in the programme-properties tables of m and p (a kept answer's miss).
long FinishIndex(const std::string& m, const std::string& p, long n) {
    // A programme without a table of its own, like one whose table lacks the finish, goes on to
    // the table shared by every programme.
    const CQsStringDataTable* own = ProgProperties(m, p + "-progproperties");
    long idx = own ? FinishIndexIn(own, n) : -1;
    if (idx < 0)
        idx = FinishIndexIn(ProgProperties(m, "*-progproperties"), n);
    return idx > 0 ? idx : 0;
}

} // namespace

ClTools* GetClTools() {
    static ClTools tools;
    return &tools;
}

namespace {
// Finish lookups run dozens of times per object and recompute: the record and the miss stay out
// of the lookup's own code, which then needs no frame for them.
[[gnu::noinline, gnu::cold]] void RecordFinishKey(const CPO_ZR* obj, long n, long r) {
    platform::Rec("ClTools::GetAusfKey_Von_VI_Mit_DaModellNr", Zr2String(r),
                  obj ? obj->I(false) : "null", Zr2String(n));
}
// A finish not kept yet: out of the kept answer's way, which then needs no frame of its own.
[[gnu::noinline]] long KeepFinishKey(const std::string& m, const std::string& p, long n) {
    const long index = FinishIndex(m, p, n);
    platform::GetCatalogCache().KeepFinish(m, p, n, index);
    return index;
}

// The answer depends on the catalogue, the manufacturer, the programme and n only.
long FinishKey(const CPO_ZR* obj, long n) {
    const MakerAndProgramme mp = MakerAndProgrammeOf(obj);
    if (const long* kept = platform::GetCatalogCache().FindFinish(mp.m->View(), mp.p->View(), n))
        [[likely]]
        return *kept;
    return KeepFinishKey(mp.m->Str(), mp.p->Str(), n);
}
} // namespace

long ClTools::GetAusfKey_Von_VI_Mit_DaModellNr(CPO_ZR* obj, long n, bool, bool) {
    const long r = obj ? FinishKey(obj, n) : 0;
    if (platform::Hooks().callLog) [[unlikely]]
        RecordFinishKey(obj, n, r);
    return r;
}

long ClTools::GetAusfKey_With_DaModellNr(CPO_ZR* obj, long n) {
    return GetAusfKey_Von_VI_Mit_DaModellNr(obj, n, false, false);
}

std::string ClTools::GetAusfFamilie_VonProgproperties(CPO_ZR* obj, long idx, long, bool) {
    std::string r;
    if (obj && idx > 0) {
        const std::string v = obj->GetStringGlobal(idx, "", 0);
        const std::string key = Zr2String(idx);
        const std::string m = obj->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string p = obj->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        for (const char* name : {"", "*"}) {
            const CQsStringDataTable* t =
                ProgProperties(m, (*name ? std::string(name) : p) + "-progproperties");
            if (!t)
                continue;
            bool found = false;
            for (long row = 0; row < t->GetRowCount(); ++row)
                if (t->GetString(2, row, "") == key && t->GetString(4, row, "") == v) {
                    r = t->GetString(1, row, "");
                    found = true;
                    break;
                }
            if (found)
                break;
        }
    }
    ZR_REC("ClTools::GetAusfFamilie_VonProgproperties", r, obj ? obj->I(false) : "null",
           Zr2String(idx));
    return r;
}

std::string ClTools::GetProgrammFromLo(CPO_ZR* obj) {
    return obj ? obj->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0) : std::string();
}

std::string ClTools::GetManufacturerFromLo(CPO_ZR* obj, long) {
    return obj ? obj->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0) : std::string();
}

CPO_ZR* ClTools::SearchHighestPo(CPO_ZR* obj, long, long, long, bool) {
    CPO_ZR* highest = nullptr;
    for (CPO_ZR* o = obj; o; o = o->GetParentLO())
        if (o->IsPlanningObject())
            highest = o;
    return highest;
}

void ClTools::ErpVortikPutAdditonalArticleText(CPO_ZR* obj, const std::string& text, void*) {
    if (obj)
        obj->GetErpTexts().push_back(text);
    ZR_REC("ClTools::ErpVortikPutAdditonalArticleText", "", obj ? obj->I(false) : "null", text);
}

void ClTools::VzDelete(CPO_ZR* obj, const std::string&, long, bool, bool) {
    ZR_REC("ClTools::VzDelete", "", obj ? obj->I(false) : "null");
    if (!obj || obj->IsRemoved())
        return;
    obj->SetRemoved(true);
    CPO_ZR::TouchGeometry(obj);
    platform::PendingVzDeletes().push_back(obj);
}

void ClTools::SetElementRelevantToPropTransfer(CPO_ZR* obj, long classId, long var) {
    ZR_REC("ClTools::SetElementRelevantToPropTransfer", "", obj ? obj->I(false) : "null",
           Zr2String(classId), Zr2String(var));
}

CPO_ZR* ClTools::GetFittingMasterInsertPointer(CPO_ZR* insert) {
    auto& h = platform::TestHooks::Get();
    CPO_ZR* r = insert;
    if (h.nullFittingMaster)
        r = nullptr;
    else if (CZrMc* mc = GetZrMc())
        if (auto master = mc->FittingMasterLinkOf(insert))
            r = *master;
    ZR_REC("ClTools::GetFittingMasterInsertPointer", r ? r->I(false) : "null",
           insert ? insert->I(false) : "null");
    return r;
}
