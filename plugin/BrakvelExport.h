// Marks what the library exports to the host: the C entry points and the utility class.
#pragma once

#define BRAKVEL_EXPORT __attribute__((visibility("default")))
