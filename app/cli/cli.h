#pragma once

#include "commandline.h"

#include <QStringList>

#include <vector>

// The commands and options of varenmix-cli, and the run of one command line.
namespace Cli {

const std::vector<CommandSpec>& Commands();
// Every option a command may take, the global ones included.
const std::vector<OptionSpec>& Options();

QString HelpText();
QString CommandHelp(const CommandSpec& command);

// Runs the command given by `words` (the arguments after the program name)
// and returns the exit code. Needs a QCoreApplication.
int Run(const QStringList& words);

}  // namespace Cli
