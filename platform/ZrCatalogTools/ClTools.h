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
    // The master insert the planning links to insert; the insert itself when it has no link;
    // null when its link names no master or its master was removed or destroyed since (null
    // by script too).
    CPO_ZR* GetFittingMasterInsertPointer(CPO_ZR* insert);

    // ---- row tools of wardrobes (ClTools_Rows.cpp)
    // Recorded only.
    void GA_SetDist4VerschiebungUmSeitendicke(CPO_ZR* obj);
    // Writes local string 10512: "A" (add-on unit) when a filter-10 ray from (0, DY/2, DZ/2)
    // along -x within dist hits a planning object whose local 10901 equals obj's, else "G"
    // (basic unit). The probe filter is left set to 10. A scripted text (tests) is written
    // instead. Recorded.
    void GA_SetGrundAnbauMitNachbarFindung(CPO_ZR* obj, const std::string& gaTyp, double middle,
                                           double dzMin, long, double dist, bool);
    // Recorded only; returns "".
    std::string GA_Artikelfindung(CPO_ZR* obj, long, const std::string&, const std::string& hinge,
                                  long tg, const std::string& var1, const std::string& var2,
                                  const std::string& var3, const std::string& var4,
                                  const std::string& var5, const std::string& param,
                                  const std::string&, double, double, double, long, long, bool,
                                  long, long, long, long);
    // Local 10503 := "L" when empty, otherwise unchanged; a scripted hinge (tests) is written
    // instead. Recorded.
    void FrontAnschlagWechselEinzelFront(CPO_ZR* obj, long);
    // Registers obj's GUID in range-in list id (created when absent) with the tolerances.
    // False for a null object, an empty id or without a controller. Recorded.
    bool GA_SetNewRangeInInstanz(CPO_ZR* obj, bool, const char* caller, long line,
                                 const std::string& id, double tolX, double tolY);
    // Clears list and fills it with the GUIDs of obj's group under id, in group order (builds
    // and sorts the groups first); an injected null entry (tests) gives an empty GUID. Returns
    // the number of entries. Recorded.
    long GA_SetRangeIn_MemberGuids_InGuidListe(CPO_ZR* obj, CZrVectorString& list, long,
                                               const std::string& id, bool, const char* caller,
                                               long line, const std::string& gaTyp, long);
};

ClTools* GetClTools();
