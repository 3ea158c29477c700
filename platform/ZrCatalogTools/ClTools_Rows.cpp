// The row tools of ClTools: basic and add-on units, the row article, single-front hinges and
// the range-in registration of wardrobe rows.
#include "ZrCatalogTools/ClTools.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CRangeInList.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <vector>

namespace {

// Label of obj in records: its I(false) text, or "null", so a call on a null object still records.
std::string Who(const CPO_ZR* obj) { return obj ? obj->I(false) : "null"; }

// The text a test scripted under op's full name, or null when none is scripted. The pointer refers
// into the hooks' map and lives only as long as that entry.
const std::string* ScriptedText(const std::string& op) {
    const auto& s = platform::TestHooks::Get().scriptedStrings;
    auto it = s.find(op);
    return it == s.end() ? nullptr : &it->second;
}

// The planning object met by a filter-10 ray from (0, DY/2, DZ/2) of obj along -x within dist.
// The filter belongs to the caller: it is restored afterwards.
CPO_ZR* LeftNeighbour(CZrMc& mc, CPO_ZR* obj, double dist) {
    double start[3] = {0.0, obj->GetDimY() / 2, obj->GetDimZ() / 2};
    double dir[3] = {-1.0, 0.0, 0.0};
    double hit[3] = {0.0, 0.0, 0.0};
    double len = dist;
    // The caller's whole filter list is copied before the probe narrows it to planning objects,
    // then restored afterwards. A caller's later touch queries see their own filter again.
    const std::vector<long> callerFilter = mc.TouchInfoGetFilter();
    mc.TouchInfoSetFilter(FILTER_ZR_PLANUNGSOBJEKTE, 0L);
    // Starts at x = 0 and half of obj's y and z dimensions: DY 600 and DZ 2000 give (0, 300,
    // 1000). Only something within dist along -x is found.
    CPO_ZR* left = mc.TouchInfoGetIntersectionLineWithPoly(obj, start, dir, hit, len, 1L, "");
    mc.TouchInfoSetFilterList(callerFilter.data(), callerFilter.size());
    return left;
}

} // namespace

// Changes nothing; only the call and the object reach the record.
void ClTools::GA_SetDist4VerschiebungUmSeitendicke(CPO_ZR* obj) {
    ZR_REC("ClTools::GA_SetDist4VerschiebungUmSeitendicke", "", Who(obj));
}

void ClTools::GA_SetGrundAnbauMitNachbarFindung(CPO_ZR* obj, const std::string& gaTyp,
                                                double middle, double dzMin, long n, double dist,
                                                bool flag) {
    // op is both the key of the scripted text and the record's name, so a test scripts this call
    // under the name it is recorded with.
    const std::string op = "ClTools::GA_SetGrundAnbauMitNachbarFindung";
    std::string marker;
    if (obj) {
        // A scripted text replaces the probe, so the marker can be any text a test sets, not only
        // "A" or "G".
        if (const std::string* scripted = ScriptedText(op)) {
            marker = *scripted;
        } else {
            // Without a controller no neighbour is found and the unit is basic.
            CPO_ZR* left = GetZrMc() ? LeftNeighbour(*GetZrMc(), obj, dist) : nullptr;
            const std::string own = obj->GetStringLocal(VAR_ZR_GA_TYP_S, "");
            // Both sides default to "", so a neighbour and obj that both lack the type also match.
            // Example: own "X", left "X" gives "A"; left "Y" or no hit gives "G".
            marker = left && left->GetStringLocal(VAR_ZR_GA_TYP_S, "") == own ? "A" : "G";
        }
        // A null obj writes nothing and records an empty marker.
        obj->AddString(VAR_ZR_GRUNDANBAU_S, marker, true);
    }
    ZR_REC(op, marker, Who(obj), gaTyp, Zr2String(middle), Zr2String(dzMin), Zr2String(n),
           Zr2String(dist), flag ? "true" : "false");
}

std::string ClTools::GA_Artikelfindung(CPO_ZR* obj, long a, const std::string& s,
                                       const std::string& hinge, long tg, const std::string& var1,
                                       const std::string& var2, const std::string& var3,
                                       const std::string& var4, const std::string& var5,
                                       const std::string& param, const std::string& t, double d1,
                                       double d2, double d3, long l1, long l2, bool f, long l3,
                                       long l4, long l5, long l6) {
    // Every argument is recorded in order, with booleans as "true" or "false"; no article is
    // looked up.
    ZR_REC("ClTools::GA_Artikelfindung", "", Who(obj), Zr2String(a), s, hinge, Zr2String(tg), var1,
           var2, var3, var4, var5, param, t, Zr2String(d1), Zr2String(d2), Zr2String(d3),
           Zr2String(l1), Zr2String(l2), f ? "true" : "false", Zr2String(l3), Zr2String(l4),
           Zr2String(l5), Zr2String(l6));
    return "";
}

void ClTools::FrontAnschlagWechselEinzelFront(CPO_ZR* obj, long n) {
    const std::string op = "ClTools::FrontAnschlagWechselEinzelFront";
    std::string hinge;
    if (obj) {
        // A scripted hinge is written even when empty, replacing whatever obj held.
        if (const std::string* scripted = ScriptedText(op)) {
            hinge = *scripted;
            obj->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
        } else {
            hinge = obj->GetStringLocal(VAR_ZR_ANSCHLAG_S, "");
            // Only an empty hinge is set to "L"; any other stored value stays and is just
            // recorded.
            if (hinge.empty()) {
                hinge = "L";
                obj->AddString(VAR_ZR_ANSCHLAG_S, hinge, true);
            }
        }
    }
    ZR_REC(op, hinge, Who(obj), Zr2String(n));
}

bool ClTools::GA_SetNewRangeInInstanz(CPO_ZR* obj, bool flag, const char* caller, long line,
                                      const std::string& id, double tolX, double tolY) {
    CZrMc* mc = GetZrMc();
    // A missing controller gives false without touching obj.
    const bool ok = mc && mc->RangeInRegister(obj, id, tolX, tolY);
    ZR_REC("ClTools::GA_SetNewRangeInInstanz", ok ? "true" : "false", Who(obj),
           flag ? "true" : "false", caller ? caller : "", Zr2String(line), id, Zr2String(tolX),
           Zr2String(tolY));
    return ok;
}

long ClTools::GA_SetRangeIn_MemberGuids_InGuidListe(CPO_ZR* obj, CZrVectorString& list, long n,
                                                    const std::string& id, bool flag,
                                                    const char* caller, long line,
                                                    const std::string& gaTyp, long m) {
    // Cleared first, so list is empty on every path without a range-in list or members.
    list.clear();
    CZrMc* mc = GetZrMc();
    if (CRangeInList* rl = mc ? mc->GetRangeInList(id) : nullptr) {
        // Groups are built and sorted before members are read, so list follows the group order of
        // this moment.
        rl->RangeInCreate();
        rl->SortByGroup();
        CSearchLOList members;
        rl->GetMembersOfMasterGroup(obj, members);
        for (long i = 0; i < members.GetLOCount(); ++i) {
            CPO_ZR* member = members.GetLOViaGuid(i);
            // A member the search list cannot resolve still takes a slot as an empty GUID, so the
            // count matches the member count.
            list.Add(member ? member->GetGUID() : std::string());
        }
    }
    // Joined only for the record, for example "g1;g2".
    std::string guids;
    for (const auto& g : list)
        guids += (guids.empty() ? "" : ";") + g;
    ZR_REC("ClTools::GA_SetRangeIn_MemberGuids_InGuidListe", guids, Who(obj), Zr2String(n), id,
           flag ? "true" : "false", caller ? caller : "", Zr2String(line), gaTyp, Zr2String(m));
    return static_cast<long>(list.size());
}
