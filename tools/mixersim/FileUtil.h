// Small file helpers of the simulator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mixersim {

// Whole file, or nothing (with the reason in `error`). Only a regular file
// is read; a pipe or a device is refused without waiting on it.
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// Writes a sibling temporary file, flushes it to disk, renames it over
// `path` and syncs the folder, so that a crash or a full disk never leaves a
// half-written file in place of the previous one. On any failure the
// previous file stays as it was, the temporary is removed and `error` says
// what failed. Only a regular file (or none) is replaced; a symbolic link to
// one is saved through: its target is replaced and the link stays.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Creates the directory and its parents as needed.
bool makeDirectories(const std::string& path, std::string& error);

// The folder of the COMn links: `configured` when given, else $MIXPORTDIR,
// else $XDG_CONFIG_HOME/varenmix/ports, else ~/.config/varenmix/ports.
std::string portDirectory(const std::string& configured);

}  // namespace mixersim
