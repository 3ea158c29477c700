// Surcharge articles below a planning object.
#include "BrakvelUtil.h"

#include "PikrelTrace/Pikrel.h"
#include "ZrCatalogTools/CZRBasicTools.h"

CPO_ZR* BrakvelUtil::ErzeugeAufpreis(CPO_ZR* parent, std::string article, long mainSlot,
                                     long indexSlot, double price, long quantity, bool flag,
                                     const std::string& guid, bool setKeys) {
    // Only the entry line is marked; a failure is reported and passed on to the caller.
    const long entryLine = __LINE__;
    if (GetPikrel()->IsLineNumberLoggingOn())
        Pikrel_AddLine2NumberFile(-entryLine);
    try {
        CPO_ZR* result = CZRBasicTools::ErzeugeAufpreis(parent, article, mainSlot, indexSlot, price,
                                                        quantity, flag, guid, false);
        if (setKeys)
            CZRBasicTools::SetPropertyKeysViaAusfBit(result, article, false);
        return result;
    } catch (...) {
        ZRTC_Handle(entryLine, __LINE__, "BrakvelUtil::ErzeugeAufpreis", -1, "");
        throw;
    }
}
