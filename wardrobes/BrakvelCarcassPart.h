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
    // runName names the recompute in the trace ("<type text>::Run"); a string literal.
    BrakvelCarcassPart(long classId, const char* typeText, const char* runName);

private:
    const char* m_runName;
};
