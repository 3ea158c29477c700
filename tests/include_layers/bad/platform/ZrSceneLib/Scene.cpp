// Planted: the platform reaches the host by a relative path.
#include "Scene.h"
#include "../../host/HostScene.h"
