// Marks what the library exports to the host: its three C entry points, nothing else (the
// library is built with hidden visibility).
#pragma once

#define BRAKVEL_EXPORT __attribute__((visibility("default")))
