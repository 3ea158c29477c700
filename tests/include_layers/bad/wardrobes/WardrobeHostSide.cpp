// Planted: a family reaches the host's side of the platform by a relative path.
#include "../platform/ZrSceneLib/CZrMcHost.h"
#include "Wardrobe.h"
