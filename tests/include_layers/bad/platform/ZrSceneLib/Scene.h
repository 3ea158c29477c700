// Planted: the platform reaches the plug-in by a bare name.
#pragma once

#include "BrakvelUtil.h"
