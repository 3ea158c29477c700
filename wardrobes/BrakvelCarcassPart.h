// The carcass parts of a wardrobe that build nothing but the assembly the host named for them
// (top and plinth board, hinged-door front, left and right side): one recompute for all of
// them, each part giving its class id and type text. The back panel and the middle side have
// rules of their own.
#pragma once

#include "C_BRAKVEL_CL.h"

class BrakvelCarcassPart : public C_BRAKVEL_CL {
public:
    // Builds the assembly the host named for the part (see BuildPartAssembly), then its children.
    void Run() override;

protected:
    BrakvelCarcassPart(long classId, const char* typeText);

    // The recompute's name in the trace ("<type text>::Run"), a string literal. Each part's
    // class gives it: a pass recomputes thousands of parts, and a name kept in the object would
    // cost a read of one more of its cache lines each time.
    virtual const char* RunName() const = 0;
};
