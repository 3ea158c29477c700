// What the shared wardrobe parts (light, passe-partout frame, handle, carcass parts) read and ask
// for alike: their owning planning object, the carcass modules above them, the frame or cornice
// kind of their wardrobe and keep-apart bodies.
#pragma once

#include "BrakvelChildSlots.h"

#include <string>
#include <vector>

class CPO_ZR;
struct ChildSlot;

namespace brakvel_da {

// The planning object that owns a component (as C_BRAKVEL_CL::RunInPlanningObject gives it), read
// without a test at every use: a component outside every planning object (a loose part in a
// planning file) reads the defaults and writes nothing there.
class OwnerPo {
public:
    explicit OwnerPo(CPO_ZR* owner) : m_po(owner) {}

    CPO_ZR* get() const { return m_po; }
    explicit operator bool() const { return m_po != nullptr; }

    std::string StringGlobal(long i) const;
    std::string StringLocal(long i) const;
    long LongLocal(long i, long def) const;
    double DoubleLocal(long i, double def) const;
    double DoubleGlobal(long i, double def) const;
    std::string Feature(const std::string& name) const;
    double DimX() const;
    double DimY() const;
    double DimZ() const;
    long ClassId() const;
    // The value of finish n, index and value both taken on the owner.
    std::string Finish(long n) const;

private:
    CPO_ZR* m_po;
};

// The carcass modules (key CLASSID_BRAKVEL_MSCHRANK_CL_MODUL_SCHRANK) above obj, nearest first;
// null entries of the search are skipped.
std::vector<CPO_ZR*> ModulesAbove(CPO_ZR* obj);

// The frame or cornice kind of a wardrobe: its VAR_BRAKVEL_PP_KRANZ_TYP_S, replaced in turn by
// the value of VI_PP_KRANZ_TYP (read on frameReader), of VI_KRANZ_TYP and of VI_PP_TYP_STS (read
// on the owner) whenever that value is neither empty nor "ohne".
std::string FrameOrCorniceKind(const OwnerPo& po, CPO_ZR* frameReader);

// A collision body at slot under owner that keeps other objects from standing beside it: the
// sizes and position given, no rotation, the keep-apart collision kind. Null when the scene
// controller gives none.
CPO_ZR* AskKeepApartBody(CPO_ZR& owner, const ChildSlot& slot, double dx, double dy, double dz,
                         double px, double py, double pz);

} // namespace brakvel_da
