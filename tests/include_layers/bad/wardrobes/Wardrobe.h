// Planted tree for the include check: a family header.
#pragma once

#include "BrakvelUtil.h"
