// Planted: the host reaches the plug-in.
#include "HostScene.h"
#include "plugin/BrakvelUtil.h"
