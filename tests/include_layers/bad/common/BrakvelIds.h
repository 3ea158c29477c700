// Planted: common/ reaches the platform.
#pragma once

#include "ZrSceneLib/Scene.h"
