/*
 * Writes the identity fields that the range's constructors set, each helper acting only on the
 * object passed in.
 */
#include "BrakvelIdentity.h"

#include "BrakvelKeys.h"
#include "ZrSceneLib/CPO_ZR.h"
#include "ZrSceneLib/ZrNumbers.h"

namespace brakvel_da {

void SetClassIdentity(CPO_ZR& object, long classId, const char* typeText, ClassKey key) {
    object.m_ClassId = classId;
    object.SetTypeText(typeText);
    // With ClassKey::None the class id and type text are still set; only the key is skipped.
    if (key == ClassKey::Add)
        object.AddKey(classId);
}

void SetManufacturer(CPO_ZR& object) {
    object.SetManufacturerName(brakvel);
    object.AddString(VAR_ZR_HERSTELLER_S, brakvel, true);
}

void SetNameSuffix(CPO_ZR& object, const char* suffix) {
    object.DelString(VAR_ZR_NAMENSSUFFIX_3_S);
    object.AddString(VAR_ZR_NAMENSSUFFIX_S, suffix, true);
    object.DelString(VAR_ZR_NAMENSSUFFIX_4_S);
    object.DelString(VAR_ZR_NAMENSSUFFIX_2_S);
}

} // namespace brakvel_da
