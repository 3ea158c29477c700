// The library's exported utility class: stateless, one shared instance (GetBrakvelUtil()), its
// members called by class code and by the host. Each group of members lives in its own source
// file, BrakvelUtil_<topic>.cpp.
#pragma once

#include "BrakvelExport.h"

class BRAKVEL_EXPORT BrakvelUtil {
  public:
    BrakvelUtil();
    BrakvelUtil(const BrakvelUtil&) = default;
    ~BrakvelUtil();
    BrakvelUtil& operator=(const BrakvelUtil& other);

    // Nothing to reset: the class keeps no state.
    void Reset();
};

// The shared instance, created on first use and never destroyed, so it stays usable until the
// library is unloaded.
BRAKVEL_EXPORT BrakvelUtil* GetBrakvelUtil();
