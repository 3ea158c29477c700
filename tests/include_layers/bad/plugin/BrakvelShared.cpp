// Planted: shared plug-in code reaches a family.
#include "BrakvelUtil.h"
#include "wardrobes/Wardrobe.h"
