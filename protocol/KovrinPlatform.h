#pragma once

// Where the mixer link finds its ports and keeps its files on this system.
// Shared with the program (port list, log folder) and the mixer simulator
// (which links its pseudo-terminal into the port folder).

#include "KovrinExport.h"

#include <string>

// Folder whose entries "COM<n>" name serial ports by number: $MIXPORTDIR, else
// $XDG_CONFIG_HOME/varenmix/ports, else ~/.config/varenmix/ports. It is not
// created here: only who puts a port there needs it to exist.
KOVRIN_API std::string PortDirectory();

// The device that port number comNumber opens. An entry COM<n> in
// PortDirectory() wins (a symlink to a device or to a pseudo-terminal),
// even when it dangles, so that a stopped simulator gives a clean open
// failure instead of silently falling back to a real port. Otherwise the
// fixed map: COM1-32 -> /dev/ttyS0-31, COM33-64 -> /dev/ttyUSB0-31,
// COM65-96 -> /dev/ttyACM0-31. Numbers outside 1..96 without an entry give
// an empty string.
KOVRIN_API std::string PortDevicePath(int comNumber);

// Per-user folder for the trace file and the program log: $MIXLOGDIR when set,
// else $XDG_STATE_HOME/varenmix, else ~/.local/state/varenmix. Created on
// demand (with its parents); returned without a trailing slash.
KOVRIN_API std::string StateDirectory();

// The datagram socket that live trace texts are offered to: $MIXTRACE when
// set (set but empty: no trace texts at all), else
// $XDG_RUNTIME_DIR/varenmix-trace.sock, else StateDirectory()/trace.sock.
// Nothing is sent unless something is bound there (kovrin-trace does that).
KOVRIN_API std::string TraceSocketPath();
