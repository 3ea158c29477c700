// Planted tree for the include check: a catalogue tool, above the scene library.
#pragma once

#include "ZrSceneLib/Scene.h"
