// Planted: the scene library reaches the catalogue tools above it.
#include "Scene.h"
#include "ZrCatalogTools/Tools.h"
