#ifndef DORSEL_EXPORT_H
#define DORSEL_EXPORT_H

// Dorsel is built with hidden symbols; only what carries this mark is part of
// the library's interface.
#define DORSEL_EXPORT __attribute__((visibility("default")))

#endif
