#include "ZrCatalogTools/CClPolygonHelper.h"

#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/TestHooks.h"
#include "ZrSceneLib/ZrHelpers.h"

void CClPolygonHelper::PPQuader11(CPO_ZR* obj, double x, double y, double z, double dx, double dy,
                                  double dz, long var, long, bool, long, long) {
    if (!obj)
        return;
    platform::PickBox b;
    b.var = var;
    double box[6] = {x, y, z, dx, dy, dz};
    for (int i = 0; i < 6; ++i)
        b.box[i] = box[i];
    obj->GetPickBoxes().push_back(b);
    platform::Rec("CClPolygonHelper::PPQuader11", "", obj->I(false), Zr2String(var), Zr2String(x),
                  Zr2String(y), Zr2String(z), Zr2String(dx), Zr2String(dy), Zr2String(dz));
}

void CClPolygonHelper::PPQuader11(CPO_ZR* obj, long var, long, bool, long, long) {
    if (!obj)
        return;
    platform::PickBox b;
    b.var = var;
    b.whole = true;
    obj->GetPickBoxes().push_back(b);
    platform::Rec("CClPolygonHelper::PPQuader11", "", obj->I(false), Zr2String(var), "whole");
}

void CClPolygonHelper::MakeContactpolyQuader11(CPO_ZR* obj, double x, double y, double z,
                                               double dx, double dy, double dz, long key, long,
                                               bool flag, bool) {
    if (!obj)
        return;
    auto& boxes = obj->GetContactBoxes();
    platform::ContactBox* target = nullptr;
    for (auto& b : boxes)
        if (b.key == key)
            target = &b;
    if (!target) {
        boxes.push_back({});
        target = &boxes.back();
    }
    target->key = key;
    target->flag = flag;
    double box[6] = {x, y, z, dx, dy, dz};
    for (int i = 0; i < 6; ++i)
        target->box[i] = box[i];
    CPO_ZR::TouchGeometry();
    platform::Rec("CClPolygonHelper::MakeContactpolyQuader11", "", obj->I(false), Zr2String(key),
                  Zr2String(x), Zr2String(y), Zr2String(z), Zr2String(dx), Zr2String(dy),
                  Zr2String(dz), flag ? "true" : "false");
}
