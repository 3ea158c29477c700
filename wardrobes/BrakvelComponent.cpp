/*
 * OwnerPo wraps a possibly null owner so that each read falls back to its default, an empty string
 * or zero. FrameOrCorniceKind reads through it and through a separate frame reader. ModulesAbove
 * collects the modules among an object's ancestors. AskKeepApartBody asks for a collision child
 * and marks it as the keep-apart kind.
 */
#include "BrakvelComponent.h"

#include "BrakvelChild.h"
#include "BrakvelChildSlots.h"
#include "BrakvelClassIds.h"
#include "BrakvelComponentCodes.h"
#include "BrakvelCorniceCodes.h"
#include "BrakvelFinish.h"
#include "BrakvelFinishNumbers.h"
#include "BrakvelOwner.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/CSearchLOList.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

std::string OwnerPo::StringGlobal(long i) const {
    return m_po ? m_po->GetStringGlobal(i, "", 0) : std::string();
}

std::string OwnerPo::StringLocal(long i) const {
    return m_po ? m_po->GetStringLocal(i, "") : std::string();
}

long OwnerPo::LongLocal(long i, long def) const { return m_po ? m_po->GetLongLocal(i, def) : def; }

double OwnerPo::DoubleLocal(long i, double def) const {
    return m_po ? m_po->GetDoubleLocal(i, def) : def;
}

double OwnerPo::DoubleGlobal(long i, double def) const {
    return m_po ? m_po->GetDoubleGlobal(i, def, 0) : def;
}

std::string OwnerPo::Feature(const std::string& name) const {
    return m_po ? m_po->F_GS(name, "", 0, false, false) : std::string();
}

double OwnerPo::DimX() const { return m_po ? m_po->GetDimX() : 0.0; }
double OwnerPo::DimY() const { return m_po ? m_po->GetDimY() : 0.0; }
double OwnerPo::DimZ() const { return m_po ? m_po->GetDimZ() : 0.0; }
long OwnerPo::ClassId() const { return m_po ? m_po->GetClassId() : 0; }

// A null owner gives an empty finish without calling FinishValueOf.
std::string OwnerPo::Finish(long n) const { return m_po ? FinishValueOf(m_po, n) : std::string(); }

std::vector<CPO_ZR*> ModulesAbove(CPO_ZR* obj) {
    std::vector<CPO_ZR*> modules;
    if (!obj)
        return modules;
    CSearchLOList list;
    // Searches the ancestors (SUCHMODUS_ZR_VORFAHREN) of obj for objects with the module key.
    list.SearchKey(obj, CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK, SUCHMODUS_ZR_VORFAHREN);
    for (long i = 0; i < list.GetLOCount(); ++i)
        if (CPO_ZR* module = list.GetLO(i))
            modules.push_back(module);
    return modules;
}

std::string FrameOrCorniceKind(const OwnerPo& po, CPO_ZR* frameReader) {
    std::string kind = po.StringGlobal(VAR_BRAKVEL_PP_KRANZ_TYP_S);
    // Later sources win: with global "pprahmen_dt", frame value "ohne", cornice "kranz_1" and an
    // empty sts type, the loop skips "ohne" and the empty value and returns "kranz_1".
    for (const std::string& chosen : {FinishValueOf(frameReader, VI_PP_KRANZ_TYP),
                                      po.Finish(VI_KRANZ_TYP), po.Finish(VI_PP_TYP_STS)})
        if (!chosen.empty() && chosen != PP_KRANZ_OHNE)
            kind = chosen;
    return kind;
}

CPO_ZR* AskKeepApartBody(CPO_ZR& owner, const ChildSlot& slot, double dx, double dy, double dz,
                         double px, double py, double pz) {
    CPO_ZR* body = AskChild(owner, slot, CLASSID_ZR_KOLLISIONSKOERPER, dx, dy, dz, px, py, pz);
    // The collision kind is set only on a body the controller gave; a null is returned unchanged.
    if (body)
        body->AddLong(VAR_ZR_KOLLISION_TYP_L, KOLLISION_ZR_TYP_ABSTAND, true);
    return body;
}

} // namespace brakvel_da
