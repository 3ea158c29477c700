// Catalogue-table access. M = manufacturer (case-insensitive), P = programme (exact),
// A = article key. Every lookup is recorded when the call log is on.
#pragma once

#include "ZrContainers/ZrContainers.h"
#include "ZrSceneLib/ZrTables.h"

#include <string>

class CPO_ZR;

class CZrInfoCenter {
public:
    // Per-object parameter table: the value under (key, sel1, sel2), else def. The object does
    // not scope the lookup. Typed forms parse the text; an empty text gives def.
    std::string CtpTableGetInfoValue(CPO_ZR* obj, const std::string& key, const std::string& def,
                                     const std::string& sel1, const std::string& sel2, bool flag);
    std::string CtpTableGetInfoValue(CPO_ZR* obj, const std::string& key, const char* def,
                                     const std::string& sel1, const std::string& sel2, bool flag) {
        return CtpTableGetInfoValue(obj, key, std::string(def), sel1, sel2, flag);
    }
    double CtpTableGetInfoValue(CPO_ZR* obj, const std::string& key, double def,
                                const std::string& sel1, const std::string& sel2, bool flag);
    long CtpTableGetInfoValue(CPO_ZR* obj, const std::string& key, long def,
                              const std::string& sel1, const std::string& sel2, bool flag);

    // Range tables: the first row (stored order) whose ranges hold the values; rows of the
    // object's programme first, then rows for every programme; "" when none. The two-range
    // lookup can be made to throw (test hooks, "CZrInfoCenter::ZweiBereicheTableGetInfoValue").
    std::string ZweiBereicheTableGetInfoValue(CPO_ZR* obj, const std::string& suffix,
                                              const std::string& table, double a, double b);
    std::string DreiBereicheTableGetInfoValue(CPO_ZR* obj, const std::string& suffix,
                                              const std::string& table, double a, double b,
                                              double c);

    // AP table. The cell lookups can be made to throw (test hooks,
    // "CZrInfoCenter::ApTableGetInfoValue").
    std::string ApTableGetInfoValue(const std::string& m, const std::string& p,
                                    const std::string& a, const std::string&,
                                    const std::string& entry, const std::string& def, long col,
                                    long flag, CPO_ZR* obj, const std::string&, long);
    double ApTableGetInfoValue(const std::string& m, const std::string& p, const std::string& a,
                               const std::string&, long entry, double def, long col, long flag,
                               CPO_ZR* obj, long, long);
    void ApTableGetInfoList(const std::string& m, const std::string& p, const std::string& a,
                            const std::string&, long entry, CZrVectorDouble& out, long flag,
                            CPO_ZR* obj);
    void ApTableGetInfoList(const std::string& m, const std::string& p, const std::string& a,
                            const std::string&, long entry, CZrVectorString& out, long flag,
                            CPO_ZR* obj);
    void ApTableGetInfoList(const std::string& m, const std::string& p, const std::string& a,
                            const std::string&, long entry, CZrVectorLong& out, long flag,
                            CPO_ZR* obj);
    // For the object's article: every AP row whose entry is a number n sets variable n (type
    // from the row's type, default string); an entry starting with "FN_" sets that feature
    // (type by the name's suffix). Local 10541 is not changed.
    void ApTable_WriteInfoValuesToVariableIndex(CPO_ZR* obj, long col, long, long);

    // Programme settings.
    std::string ProgInfoGetInfoValue(const std::string& m, const std::string& p,
                                     const std::string& key, const std::string& def, long);
    std::string ProgInfoGetInfoValue(const std::string& m, const std::string& p,
                                     const std::string& key, const char* def, long x) {
        return ProgInfoGetInfoValue(m, p, key, std::string(def), x);
    }
    long ProgInfoGetInfoValue(const std::string& m, const std::string& p, const std::string& key,
                              long def, long);

    // Current article and its info row.
    void SetArtikel(const std::string& m, const std::string& p, const std::string& a,
                    const std::string&);
    std::string ArtikelInfoBaseTabelGetString(long col, const std::string& def);
    double ArtikelInfoGetPrice(long, const std::string&, const std::string& articleText,
                               const std::string&, void*, const std::string&);

    std::string GetTextFromManufacturerDirectory(const std::string& name, const std::string& key,
                                                 const std::string& section, const std::string& m);

    // The named catalogue table, read-only; null when absent.
    const CQsStringDataTable* ProgTableGet(const std::string& name, const std::string& m, long,
                                           const char* file, long line, bool, const std::string&);
    double ProgTableGetInfoValue(const std::string& m, const std::string& p, const std::string& a,
                                 const std::string&, double def, long col, CPO_ZR* obj);
    std::string ProgTableGetInfoValue(const std::string& m, const std::string& p,
                                      const std::string& a, const std::string&,
                                      const std::string& def, long col, CPO_ZR* obj, bool);
    double BgApDataTableGetInfoValue(CPO_ZR* obj, const std::string& name, double def, long);
    std::string TulmDealerInfoGetPriceListInternalName(const std::string& m, const std::string&,
                                                       const std::string&, long);

private:
    std::string m_curM, m_curP, m_curA;
};

CZrInfoCenter* GetZrInfoCenter();

// Programme-table columns.
constexpr long PROG_ZR_SPALTE_DX_MIN = 8;
constexpr long PROG_ZR_SPALTE_DX = 9;
constexpr long PROG_ZR_SPALTE_DZ = 11;
constexpr long PROG_ZR_SPALTE_DY = 13;
constexpr long PROG_ZR_SPALTE_VERBAND = 27;
constexpr long AP_ZR_WERT_SPALTE = 5;
