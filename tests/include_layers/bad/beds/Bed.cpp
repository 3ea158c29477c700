// Planted: one family reaches another through the tree root.
#include "wardrobes/Wardrobe.h"
