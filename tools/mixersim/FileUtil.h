// Small file helpers of the simulator.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mixersim {

// Whole file, or nothing (with the reason in `error`).
std::optional<std::string> readWholeFile(const std::string& path, std::string& error);

// Writes a sibling temporary file, flushes it to disk and renames it over
// `path`, so that a crash or a full disk never leaves a half-written file in
// place of the previous one.
bool writeFileAtomically(const std::string& path, std::string_view contents, std::string& error);

// Creates the directory and its parents as needed.
bool makeDirectories(const std::string& path, std::string& error);

// The folder of the COMn links: `configured` when given, else $MIXPORTDIR,
// else $XDG_CONFIG_HOME/varenmix/ports, else ~/.config/varenmix/ports.
std::string portDirectory(const std::string& configured);

}  // namespace mixersim
