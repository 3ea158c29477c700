#include "BrakvelUtil.h"

BrakvelUtil::BrakvelUtil() {}

BrakvelUtil::~BrakvelUtil() {}

BrakvelUtil& BrakvelUtil::operator=(const BrakvelUtil&) { return *this; }

void BrakvelUtil::Reset() {}

BrakvelUtil* GetBrakvelUtil() {
    // Deliberately never deleted: callers may still reach it while other statics are torn down.
    static BrakvelUtil* const instance = new BrakvelUtil();
    return instance;
}
