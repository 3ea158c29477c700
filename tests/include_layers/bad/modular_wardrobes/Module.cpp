// Planted: one family reaches another by a relative path.
#include "../wardrobes/Wardrobe.h"
#include "BrakvelUtil.h"
