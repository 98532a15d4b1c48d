#ifndef DORSEL_DATADIRECTORY_H
#define DORSEL_DATADIRECTORY_H

#include "DorselExport.h"

#include <string>

// The per-user folder that holds the three table files, without a trailing
// slash: $LOCALDIR/mixer when LOCALDIR is set, otherwise
// $XDG_DATA_HOME/varenmix/mixer, otherwise ~/.local/share/varenmix/mixer.
// Only computes the path; nothing is created. Empty when no home folder can
// be found.
DORSEL_EXPORT std::string DefaultDataDirectory();

#endif
