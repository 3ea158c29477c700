// Planted: common/ reaches the platform.
#pragma once

#include "ZrScene/Scene.h"
