/*
 * Keeps one pending-delete list, made on first use and shared by every caller.
 */
#include "ZrSceneLib/ZrPendingDeletes.h"

namespace platform {
std::vector<CPO_ZR*>& PendingVzDeletes() {
    static std::vector<CPO_ZR*> pending;
    return pending;
}
} // namespace platform
