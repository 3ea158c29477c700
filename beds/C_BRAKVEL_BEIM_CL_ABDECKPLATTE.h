// Cover plate laid over a row of consoles: a part the host builds from a cover-plate generated
// line. It finds the planning object that registered the line through its owner table, takes
// the plate type and finish from it, orders its assembly and article, and marks the ends that do
// not rest on a console.
#pragma once

#include "C_BRAKVEL_CL.h"

class C_BRAKVEL_BEIM_CL_ABDECKPLATTE : public C_BRAKVEL_CL {
public:
    C_BRAKVEL_BEIM_CL_ABDECKPLATTE();

    void Run() override;
    long EvaluateData4Print(CZrExportViewData& view, double m[4][4]) override;
};
