// Planted: shared plug-in code reaches the host's side of the platform.
#include "BrakvelUtil.h"
#include "ZrSceneLib/CZrMcHost.h"
