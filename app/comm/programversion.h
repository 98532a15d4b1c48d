#pragma once

// The program's name and version as shown in the About box, in the log header
// (of the program and of the command-line tool) and in printed reports; the
// machines' service staff quote this version.
inline constexpr const char ProgramName[] = "VarenMIX";
inline constexpr const char ProgramVersion[] = "3.4.0";
