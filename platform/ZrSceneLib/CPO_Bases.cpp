/*
 * Gives each base class its recompute. The component, planning-object and fitting bases count the
 * run and then call the test hooks' MaybeThrow with the method's name. The generic objects count
 * the run and request their children's recompute.
 */
#include "ZrSceneLib/CPO_Bases.h"

#include "ZrSceneLib/TestHooks.h"

void CPO_CL::Run() {
    CountBaseRun();
    platform::TestHooks::Get().MaybeThrow("CPO_CL::Run");
}

void CPO_MASTERPO::Run() {
    CountBaseRun();
    platform::TestHooks::Get().MaybeThrow("CPO_MASTERPO::Run");
}

void CQ_FITTING_MASTER::Run() {
    CountBaseRun();
    platform::TestHooks::Get().MaybeThrow("CQ_FITTING_MASTER::Run");
}

CPO_GENERIC::CPO_GENERIC(long classId) {
    m_isGenericObject = true;
    m_ClassId = classId;
    // A class id of 0 adds no key.
    if (classId != 0)
        AddKey(classId);
}

void CPO_GENERIC::Run() {
    CountBaseRun();
    ChildRun(0);
}

CPO_GENERIC_MASTERPO::CPO_GENERIC_MASTERPO(long classId) {
    m_isGenericObject = true;
    m_ClassId = classId;
    if (classId != 0)
        AddKey(classId);
}

void CPO_GENERIC_MASTERPO::Run() {
    CountBaseRun();
    ChildRun(0);
}
