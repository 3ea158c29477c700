// The general tool singleton of the catalogue tools: finish lookups over the programme
// properties, programme and manufacturer of an object, the owning planning object, ERP texts,
// and the row tools of wardrobes.
#pragma once

#include "ZrContainers/ZrContainers.h"

#include <string>
#include <vector>

class CPO_ZR;

class ClTools {
public:
    // Index of the string variable holding finish n: column 2 of the first row with column 0 = n
    // in the programme-properties table of obj's programme (P + "-progproperties", P = global
    // 10500 as stored), else of the table "*-progproperties". 0 when the finish is not defined.
    long GetAusfKey_Von_VI_Mit_DaModellNr(CPO_ZR* obj, long n, bool, bool);
    long GetAusfKey_With_DaModellNr(CPO_ZR* obj, long n);
    // Column 1 of the first row with column 2 = idx and column 4 = obj's value of idx; "" when
    // idx <= 0 or no row.
    std::string GetAusfFamilie_VonProgproperties(CPO_ZR* obj, long idx, long, bool);
    std::string GetProgrammFromLo(CPO_ZR* obj);
    std::string GetManufacturerFromLo(CPO_ZR* obj, long = 0);
    // From obj upwards, the last (topmost) planning object met; null when none.
    CPO_ZR* SearchHighestPo(CPO_ZR* obj, long, long, long, bool);
    void ErpVortikPutAdditonalArticleText(CPO_ZR* obj, const std::string& text, void*);
    // Removes obj from the scene at once; the host destroys it after the current top-level
    // recompute returns.
    void VzDelete(CPO_ZR* obj, const std::string&, long, bool, bool);
    void SetElementRelevantToPropTransfer(CPO_ZR* obj, long classId, long var);
    CPO_ZR* GetFittingMasterInsertPointer(CPO_ZR* insert);
};

ClTools* GetClTools();

namespace platform {
// Objects removed by VzDelete, waiting for the host to destroy them.
std::vector<CPO_ZR*>& PendingVzDeletes();
} // namespace platform
