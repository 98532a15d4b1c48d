#pragma once

// Kovrin is built with hidden symbol visibility: only what carries KOVRIN_API
// is part of libKovrin.so's interface, so internal helpers can change freely
// without breaking the program or the Python module that link it.
#if defined(__GNUC__) || defined(__clang__)
#define KOVRIN_API __attribute__((visibility("default")))
#else
#define KOVRIN_API
#endif
