// Allowed: the host reaches the host's side of the platform.
#include "HostScene.h"
#include "ZrSceneLib/CZrMcHost.h"
