// Base of every component object of the library (all but the two fitting inserts): a platform
// component that carries the manufacturer's name, and the base recompute every component
// runs before its own work.
#pragma once

#include "BrakvelIdentity.h"
#include "ZrSceneLib/CPO_Bases.h"

class C_BRAKVEL_CL : public CPO_CL {
public:
    C_BRAKVEL_CL();
    // The manufacturer, then the concrete class's identity (BrakvelIdentity.h): what every
    // component's constructor starts with.
    C_BRAKVEL_CL(long classId, const char* typeText,
                 brakvel_da::ClassKey key = brakvel_da::ClassKey::Add);
    ~C_BRAKVEL_CL() override;

    // The platform's component recompute inside the trace frame, nothing else: a failure of
    // the platform is reported and the component goes on with its own work.
    void Run() override;

protected:
    // The start of a component's own recompute: the base recompute above, then the planning
    // object this component belongs to (its wardrobe, bed or piece, never a planning group above
    // it; BrakvelOwner.h), null when it stands in none. The caller's progress marker stands right
    // before the call.
    CPO_ZR* RunInPlanningObject();
};
