// Planted tree for the include check: a host header.
#pragma once
