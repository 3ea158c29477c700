// The library's utility class: stateless, one shared instance (GetBrakvelUtil()), its
// members called by class code and by the host. Each group of members lives in its own source
// file, BrakvelUtil_<topic>.cpp.
#pragma once

#include <string>

class CPO_ZR;
class CQsStringDataTable;
class CZrVectorString;

class BrakvelUtil {
public:
    BrakvelUtil();
    BrakvelUtil(const BrakvelUtil&) = default;
    ~BrakvelUtil();
    BrakvelUtil& operator=(const BrakvelUtil& other);

    // Nothing to reset: the class keeps no state.
    void Reset();

    // Module division of a wardrobe into carcass modules with their module records.
    bool AufTeilungsModul(CPO_ZR* wardrobe);
    // Lighting-set evaluation over the object's row.
    void BelSetAusWerten(CPO_ZR* object);
    // A surcharge article below parent at the child slot (mainSlot, indexSlot), with its price
    // (0: none), quantity, the platform's flag and the owner's GUID; with setKeys its finish-bit
    // property keys too.
    CPO_ZR* ErzeugeAufpreis(CPO_ZR* parent, std::string article, long mainSlot, long indexSlot,
                            double price, long quantity, bool flag, const std::string& guid,
                            bool setKeys);
    // The cornice generated line of a wardrobe at height z.
    void ErzeugeGenlinesKranz(CPO_ZR* wardrobe, double z, const std::string& kranzType);
    // The minimum width of a door or carcass module, else the width given.
    double GetDxMinValue(CPO_ZR* object, double width);
    // Soll/Ist comparison of the article positions with the given text.
    bool IstImSollIst(CPO_ZR* position, const std::string& text);
    bool PruefeAusfFuerKuerzungErlaubt(CPO_ZR* object, const std::string& key);
    bool PruefeAusfTuerFuerKuerzungErlaubt(CPO_ZR* door, const std::string& side);
    void ResetFittingToDefault(CPO_ZR* fitting);
    // Updates the special-width table; the number of leaves below their maximum width.
    long UpdateSonderbreiteInfoTable(CQsStringDataTable* table);
    // The alternative door article of a sliding-door wardrobe's planning group.
    void VZ_DT_STS_ARTNR_ALTERNATIV(CPO_ZR* wardrobe);
};

// Shares an extra width out among the leaves of the list.
void TuerAufmassAufteilen(CZrVectorString& leafGuids, CQsStringDataTable* table, double extra);

// The shared instance, created on first use and never destroyed, so it stays usable until the
// library is unloaded.
BrakvelUtil* GetBrakvelUtil();
