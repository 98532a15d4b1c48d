#pragma once

#include <QString>

#include <memory>

class Console;
class Machine;
class Project;
struct Invocation;

// Opening and saving project files for the commands, with the model's own
// texts in the sentences that report a failure.
namespace ProjectAccess {

// Reads a project file. A file that cannot be read or understood is a file
// failure; the conversion note of an older file goes to the console.
std::unique_ptr<Project> Load(const QString& path, const Console& console);

// Saves the project under `path` (the previous file there is replaced only
// by a complete new one). A failure is a file failure.
void Save(Project& project, const QString& path);

// The machine the command names with --machine ID; without it, the only
// machine of the project. Throws a usage failure otherwise.
Machine& ChosenMachine(Project& project, const Invocation& invocation);

}  // namespace ProjectAccess
