// Allowed: the class registry names the families' classes.
#include "wardrobes/Wardrobe.h"
