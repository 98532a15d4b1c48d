#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

class CliContext;
struct Invocation;

// An option of the tool: --name, or --name VALUE when it takes a value.
struct OptionSpec {
    const char* name;         // without the dashes
    const char* placeholder;  // "ID", "SECONDS"...; nullptr for a switch
    const char* help;
};

using CommandHandler = int (*)(const Invocation& invocation, CliContext& context);

// One command: the words that name it, its positional arguments, the options
// it takes beside the global ones, and the function that runs it.
struct CommandSpec {
    const char* words;      // "project info"
    const char* arguments;  // "FILE.vmp SLOT": one placeholder per argument, blank-separated
    const char* options;    // option names, blank-separated
    const char* synopsis;   // the option part of the usage line, e.g. "--machine ID [--calibration]"
    const char* summary;
    CommandHandler handler;

    QStringList Words() const;
    QStringList Arguments() const;
    QStringList Options() const;
    QString Usage() const;
};

// A command line taken apart: the command, its arguments and its options.
struct Invocation {
    const CommandSpec* command = nullptr;  // none: no command was given
    QStringList arguments;
    QMap<QString, QString> options;        // by name; a switch maps to an empty text
    bool help = false;

    bool Has(const char* name) const;
    QString Value(const char* name) const;
    // The value of a numeric option, within [min, max]; `what` names the
    // value in the sentence a wrong one produces. Throws a usage failure.
    qint64 Number(const char* name, qint64 min, qint64 max, const QString& what) const;
};

// Options every command accepts.
const std::vector<OptionSpec>& GlobalOptions();

// Takes the words after the program name apart. Throws a usage failure with
// a sentence naming what is wrong.
Invocation ParseCommandLine(const QStringList& words, const std::vector<CommandSpec>& commands,
                            const std::vector<OptionSpec>& options);

// Parses a whole decimal number within [min, max]; false when it is not one.
bool ParseNumber(const QString& text, qint64 min, qint64 max, qint64& value);
