// Planted tree for the include check: a plug-in header others reach.
#pragma once
