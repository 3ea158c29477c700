// Panel top: a wall panel that stands on a console assembly or hangs above it, with an LED
// structure insert, two panel options, a panel light and a further panel article. Dropped on a
// console it places itself on it, or beside it at the side the user picked.
#pragma once

#include "C_BRAKVEL_MASTERPO.h"

class C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO : public C_BRAKVEL_MASTERPO {
public:
    C_BRAKVEL_BEIM_AUFSATZ_PANEELE_PO();

    void Run() override;
    bool SetAlignByDrop(long mode, double m[4][4]) override;

private:
    // What one recompute reads once and hands from step to step.
    struct Recompute;

    void ReadFinishes(Recompute& r);
    void BuildAssembly(Recompute& r);
    void CheckConsoleWidth(const Recompute& r);
    void BuildLedInsert(const Recompute& r);
    void BuildOptions(const Recompute& r);
    void BuildLight(const Recompute& r);
    void BuildFurtherArticle(const Recompute& r);
    void FindArticle(Recompute& r);

    // Places the panel on the console it was dropped on (or beside it); m is the drop matrix.
    void PlaceOnConsole(CPO_ZR* console, double m[4][4]);
};
