// Bed of the BB form: the modular bed with its side height from the AP table, its total
// standing depth printed into the plan, and its placement by the bed align mode.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BETT_BB_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BETT_BB_PO();

    void Run() override;
    // In the plan view (10), when something stands behind the bed within its depth: the total
    // standing depth from the catalogue as a text in front of the bed. Then the platform's print.
    long EvaluateData4Print(CZrExportViewData& view, double m[4][4]) override;
    // Placed by the programme's align table in the bed align mode, else at the drop point.
    bool SetAlignByDrop(long mode, double m[4][4]) override;
};
