// Planted tree for the include check: the host's side of the scene controller.
#pragma once

#include "Scene.h"
