#ifndef DORSEL_TABLEDEFINITIONS_H
#define DORSEL_TABLEDEFINITIONS_H

#include "CWMDB.h"
#include "WdbaseDefs.h"

// The fixed definitions of the three tables, indexed by WMSPEC.
const DB_DEF& TableDefinition(WMSPEC table);

#endif
