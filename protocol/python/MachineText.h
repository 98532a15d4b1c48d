#pragma once
// Texts cross three borders in this module: Python str (Unicode), the
// machine's display (8-bit Windows-1252 on the wire) and the local tables
// (UTF-8). These helpers convert between the forms and count characters, so
// that every length rule of the module is a rule about what the user sees.

#include <cstddef>
#include <optional>
#include <string>

namespace kovrin_python {

// Windows-1252 bytes -> UTF-8. Never fails: the five bytes that code page
// leaves undefined come out as the C1 control of the same value, so a round
// trip keeps every byte the machine sent.
std::string MachineToUtf8(const std::string& machineBytes);

// UTF-8 -> Windows-1252 bytes; empty when a character has no 8-bit form or
// is NUL
// (or the UTF-8 is malformed), because the machine cannot display it.
std::optional<std::string> Utf8ToMachine(const std::string& utf8);

// Number of characters (code points) in a UTF-8 text.
std::size_t CharacterCount(const std::string& utf8);

}  // namespace kovrin_python
