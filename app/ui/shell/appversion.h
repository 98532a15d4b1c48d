#pragma once

// The program's name and version live beside the log format that carries
// them, where the command-line tool sees them too.
#include "programversion.h"
