// Lighting sets: the LED lights of one wardrobe row are sold as sets, one article for up to ten
// lights and a second for the lights beyond. Every wardrobe of the row runs the evaluation in
// its own recompute; only the designated member of the row carries the set positions.
#include "BrakvelText.h"
#include "BrakvelUtil.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelKeys.h"
#include "BrakvelNumbers.h"

#include "ZrCatalogTools/CZrInfoCenter.h"
#include "ZrCatalogTools/ClTools.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CRangeInList.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

#include <algorithm>

namespace {

// Writes the set position for lights at slot. A position this evaluation does not write is not
// asked for, so it goes when the object's recompute ends.
void SetPosition(CPO_ZR* member, ChildSlot slot, long lights, bool write) {
    const std::string article =
        write ? GetZrInfoCenter()->CtpTableGetInfoValue(member, CTP_BRAKVEL_ARTNR_BEL_SET_S, "",
                                                        SEL_PROGINFO, Zr2String(lights), true)
              : std::string();
    if (article.empty())
        return;
    CPO_ZR* pos = brakvel_da::ChildLO(member, slot, CLASSID_ZR_ARTIKELPOSITION);
    if (!pos)
        return;
    pos->SetDim(1, 1, 1);
    pos->SetPos(0, 0, 0);
    pos->SetRot(0, 0, 0);
    pos->AddStringTemp(TMP_ZR_POS_TEXT_S, brakvel_da::FinishValueOf(member, VI_KORPUS) + article);
    pos->AddLongTemp(TMP_ZR_POS_MENGE_L, 1);
}

// The member that carries the row's set: the first lit cornice member with a lit part below it;
// else the last member of the row.
CPO_ZR* Designated(const CSearchLOList& members) {
    const long n = members.GetLOCount();
    for (long i = 0; i < n; ++i) {
        CPO_ZR* m = members.GetLOViaGuid(i);
        if (!m || m->GetClassId() == CLASSID_ZR_ARTIKELPOSITION)
            continue;
        if (brakvel_da::FinishValueOf(m, VI_KRANZ_TYP) != KRANZ_TYP_LED)
            continue;
        CSearchLOList lit;
        lit.SearchKeyRecursivDown(KEY_BRAKVEL_BEL_SET, m, false, false);
        for (long j = 0; j < lit.GetLOCount(); ++j)
            if (lit.GetLO(j))
                return m;
    }
    return n > 0 ? members.GetLOViaGuid(n - 1) : nullptr;
}

} // namespace

void BrakvelUtil::BelSetAusWerten(CPO_ZR* object) {
    if (!object)
        return;
    const std::string m = brakvel_da::Upper(GetClTools()->GetManufacturerFromLo(object, 0));
    const std::string p = brakvel_da::Upper(object->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0));
    const std::string switchedOn = GetZrInfoCenter()->CtpTableGetInfoValue(
        object, CTP_BRAKVEL_BEL_SET_AUSWERTEN_S, "", SEL_PROGINFO, p, true);

    CSearchLOList members;
    if (CZrMc* mc = GetZrMc())
        if (CRangeInList* row = mc->GetRangeInList(RANGEIN_ID_PRAEFIX + m)) {
            row->RangeInCreate();
            row->SortByGroup();
            row->GetMembersOfMasterGroup(object, members);
        }

    long total = 0;
    for (long i = 0; i < members.GetLOCount(); ++i) {
        const CPO_ZR* member = members.GetLOViaGuid(i);
        if (!member || !member->IfIsKey(KEY_BRAKVEL_BEL_SET))
            continue;
        const long lights = member->GetLongLocal(VAR_BRAKVEL_LED_ANZAHL_L, -1);
        if (lights > 0)
            total += lights;
    }
    const long first = std::min(total, BEL_SET_MAX_LEUCHTEN);
    const long rest = total > BEL_SET_MAX_LEUCHTEN ? total - BEL_SET_MAX_LEUCHTEN : 0;

    // Only the designated member writes, and only in its own evaluation; every position this
    // evaluation does not write is removed, so a light taken away is no longer ordered.
    const CPO_ZR* designated = Designated(members);
    const bool writes =
        designated && designated->GetGUID() == object->GetGUID() && switchedOn == SCHALTER_JA;
    SetPosition(object, AUFRUF_POS_BEL_SET, first, writes);
    SetPosition(object, AUFRUF_POS_BEL_SET_REST, rest, writes && rest > 0);
}
