// The platform's base classes of catalogue objects: components (CPO_CL), planning objects
// (CPO_MASTERPO) and fitting inserts (CQ_FITTING_MASTER), plus the generic objects that stand
// for every "_global" child and every planning-file object of a class the plug-in does not own.
#pragma once

#include "ZrSceneLib/CPO_ZR.h"

class CPO_CL : public CPO_ZR {
public:
    CPO_CL() = default;
    // The platform's component recompute: counts the call, does nothing else (no ChildRun).
    void Run() override;
};

class CPO_MASTERPO : public CPO_CL {
public:
    CPO_MASTERPO() { m_isPlanningObject = true; }
    // The platform's planning-object recompute: counts the call, does nothing else.
    void Run() override;
};

class CQ_FITTING_MASTER : public CPO_CL {
public:
    CQ_FITTING_MASTER() = default;
    void Run() override;
};

// Generic platform object of any class id; its recompute requests its children.
class CPO_GENERIC : public CPO_CL {
public:
    explicit CPO_GENERIC(long classId);
    void Run() override;
};

// Generic object flagged as planning object (walls, groups, neighbours from a planning file,
// line containers).
class CPO_GENERIC_MASTERPO : public CPO_MASTERPO {
public:
    explicit CPO_GENERIC_MASTERPO(long classId);
    void Run() override;
};
