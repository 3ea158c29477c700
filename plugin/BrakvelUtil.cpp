#include "BrakvelUtil.h"

#include <new>

BrakvelUtil::BrakvelUtil() {}

BrakvelUtil::~BrakvelUtil() {}

BrakvelUtil& BrakvelUtil::operator=(const BrakvelUtil&) { return *this; }

void BrakvelUtil::Reset() {}

BrakvelUtil* GetBrakvelUtil() {
    // Deliberately never destroyed: callers may still reach it while other statics are torn
    // down. It lives in the library's own static storage, not on the heap, so unloading the
    // library takes it along instead of leaving an allocation nothing points to any more.
    alignas(BrakvelUtil) static unsigned char storage[sizeof(BrakvelUtil)];
    static BrakvelUtil* const instance = new (storage) BrakvelUtil();
    return instance;
}
