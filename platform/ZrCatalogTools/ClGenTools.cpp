/*
 * Adds a generated line, keyed by a text, along an object's points, and gives the company data
 * path, taken from the controller when there is one.
 */
#include "ZrCatalogTools/ClGenTools.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CZrMc.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrNumbers.h"

void ClGenTools::AddGenlineByKey(CPO_ZR* obj, const std::string& key, const std::string&) {
    ZR_REC("ClGenTools::AddGenlineByKey", "", obj ? obj->I(false) : "null", key);
    // The call is recorded first; a null object then adds nothing.
    if (!obj)
        return;
    CGenLine l;
    CZrMath3D::PCopy(l.A, obj->GetP5());
    CZrMath3D::PCopy(l.B, obj->GetP6());
    CZrMath3D::PCopy(l.C, obj->GetP8());
    l.m_pOwner = obj;
    l.m_lClassId = 0;
    l.m_lKind = 0;
    l.SetPolyIdGuid(key);
    l.SetManufacturer(obj->GetStringGlobal(VAR_ZR_HERSTELLER_S, "", 0));
    obj->GetGenLines().Add(l);
}

std::string CZrEnviromentInfo::PathCompanyDataGet() {
    const CZrMc* mc = GetZrMc();
    // Without a controller, the platform's default path is returned.
    return mc ? mc->GetPathCompanyData() : std::string(platform::kDefaultCompanyDataPath);
}
