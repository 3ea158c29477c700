/*
 * Adds the catalogue's property keys to a scene object and creates surcharge article positions
 * under a parent, passing each call's arguments and outcome to ZR_REC. The two static functions
 * share no state; they read the global catalogue and the scene manager from GetZrMc.
 */
#include "ZrCatalogTools/CZRBasicTools.h"

#include "ZrCatalogTools/Catalog.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"
#include "ZrSceneLib/ZrNumbers.h"

void CZRBasicTools::SetPropertyKeysViaAusfBit(CPO_ZR* obj, const std::string& article, bool) {
    long n = 0;
    if (obj) {
        const std::string m = obj->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0);
        const std::string p = obj->GetStringGlobal(VAR_ZR_PROGRAMM_S, "", 0);
        const auto& t = platform::GetCatalog().articlePropertyKeys;
        // The manufacturer is lowered to match the catalogue keys, which AddRow stores lowered;
        // programme and article must match exactly.
        auto it = t.find({platform::Catalog::Lower(m), p, article});
        if (it != t.end())
            for (long k : it->second) {
                obj->AddKey(k);
                ++n;
            }
    }
    // Recorded even for a null obj, with n left at 0.
    ZR_REC("CZRBasicTools::SetPropertyKeysViaAusfBit", Zr2String(n), obj ? obj->I(false) : "null",
           article);
}

CPO_ZR* CZRBasicTools::ErzeugeAufpreis(CPO_ZR* parent, const std::string& article, long main,
                                       long index, double d, long n, bool f,
                                       const std::string& guid, bool) {
    auto& h = platform::TestHooks::Get();
    h.MaybeThrow("CZRBasicTools::ErzeugeAufpreis");
    CPO_ZR* pos = nullptr;
    // A null parent, the test hook nullErzeugeAufpreis or a missing scene manager each leave pos
    // null, and the function then returns null after recording.
    if (parent && !h.nullErzeugeAufpreis && GetZrMc())
        pos = GetZrMc()->CreateOrGetChildLO(main, index, parent, CLASSID_ZR_ARTIKELPOSITION,
                                            NAME_ZR_GLOBAL, nullptr);
    if (pos) {
        pos->SetDim(parent->GetDimX(), parent->GetDimY(), parent->GetDimZ());
        pos->SetPos(0, 0, 0);
        pos->SetRot(0, 0, 0);
        pos->AddStringTemp(TMP_ZR_POS_TEXT_S, article);
        pos->AddLongTemp(TMP_ZR_POS_MENGE_L, n);
        // A zero d writes no price variable.
        if (d != 0.0)
            pos->AddDouble(VAR_ZR_POS_PREIS_D, d, true);
        pos->AddString(VAR_ZR_EIGNER_GUID_S, guid, true);
    }
    ZR_REC("CZRBasicTools::ErzeugeAufpreis", pos ? pos->I(false) : "null",
           parent ? parent->I(false) : "null", article, Zr2String(main), Zr2String(index),
           Zr2String(d), Zr2String(n), f ? "true" : "false", guid);
    return pos;
}
