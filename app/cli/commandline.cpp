/*
 * Parses the tool's arguments into an Invocation and answers the questions that handlers ask of
 * it. ParseCommandLine first splits the words into options and plain words, checking each option
 * for existence, duplicates and value. It then matches the longest command from the plain words.
 * Last, it checks the argument count and that every option is global or accepted by that command.
 * Help skips the last two checks, and every rejection is a UsageFailure.
 */
#include "commandline.h"

#include "clifailure.h"

#include <algorithm>

namespace {

QStringList SplitBlanks(const char* text)
{
    // An empty table field gives an empty list.
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

const OptionSpec* FindOption(const std::vector<OptionSpec>& options, const QString& name)
{
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const OptionSpec& o) { return name == QLatin1String(o.name); });
    return found == options.end() ? nullptr : &*found;
}

bool IsGlobal(const QString& name)
{
    return FindOption(GlobalOptions(), name) != nullptr;
}

// The command whose words open the list of plain words; the longest match
// wins, so "messages send" is never taken for a lone "messages".
const CommandSpec* MatchCommand(const QStringList& plain, const std::vector<CommandSpec>& commands, int& used)
{
    const CommandSpec* best = nullptr;
    used = 0;
    for (const CommandSpec& command : commands) {
        const QStringList words = command.Words();
        // Skips commands with more words than were given and commands no longer than the best
        // match so far; of two equally long matches the earlier table entry wins. For example,
        // "ports bind 3 DEV" first matches "ports" (1 word), then "ports bind", which sets used to
        // 2.
        if (words.size() > plain.size() || words.size() <= used)
            continue;
        if (std::equal(words.begin(), words.end(), plain.begin())) {
            best = &command;
            used = int(words.size());
        }
    }
    return best;
}

QString HelpHint()
{
    return QStringLiteral(" Run 'varenmix-cli --help' to see the commands.");
}

}  // namespace

QStringList CommandSpec::Words() const
{
    return SplitBlanks(words);
}

QStringList CommandSpec::Arguments() const
{
    return SplitBlanks(arguments);
}

QStringList CommandSpec::Options() const
{
    return SplitBlanks(options);
}

QString CommandSpec::Usage() const
{
    QStringList parts{QStringLiteral("varenmix-cli"), QString::fromLatin1(words)};
    // An empty arguments or synopsis field is left out, so the usage line has no double blanks.
    if (*arguments)
        parts << QString::fromLatin1(arguments);
    if (*synopsis)
        parts << QString::fromLatin1(synopsis);
    return parts.join(QLatin1Char(' '));
}

bool Invocation::Has(const char* name) const
{
    // Also true for options that take no value; their stored value is empty.
    return options.contains(QLatin1String(name));
}

QString Invocation::Value(const char* name) const
{
    return options.value(QLatin1String(name));
}

qint64 Invocation::Number(const char* name, qint64 min, qint64 max, const QString& what) const
{
    qint64 value = 0;
    // An absent option reads as empty text and fails the parse, so it gets the same range message.
    if (!ParseNumber(Value(name), min, max, value))
        throw UsageFailure(QStringLiteral("The %1 must be a whole number from %2 to %3.").arg(what).arg(min).arg(max));
    return value;
}

bool ParseNumber(const QString& text, qint64 min, qint64 max, qint64& value)
{
    bool ok = false;
    // Blanks around the number are accepted, and a leading sign parses, so "-1" is rejected only
    // by the lower bound.
    const qint64 parsed = text.trimmed().toLongLong(&ok, 10);
    if (!ok || parsed < min || parsed > max)
        return false;
    value = parsed;
    return true;
}

const std::vector<OptionSpec>& GlobalOptions()
{
    static const std::vector<OptionSpec> options{
        {"help", nullptr, "show the commands, or the usage of the command given"},
        {"demo", nullptr, "demonstration mode: no machine is needed and every exchange succeeds"},
        {"quiet", nullptr, "no progress display"},
        {"trace", nullptr, "print every frame exchanged with the machine on standard error"},
    };
    return options;
}

Invocation ParseCommandLine(const QStringList& words, const std::vector<CommandSpec>& commands,
                            const std::vector<OptionSpec>& options)
{
    Invocation invocation;
    QStringList plain;
    bool optionsEnded = false;
    for (int i = 0; i < words.size(); ++i) {
        const QString& word = words[i];
        // A lone "-" is a plain word.
        if (optionsEnded || !word.startsWith(QLatin1Char('-')) || word == QLatin1String("-")) {
            plain << word;
            continue;
        }
        if (word == QLatin1String("--")) {
            // Everything after "--" is an argument, even a file named "--x".
            optionsEnded = true;
            continue;
        }
        // -h is the only short option accepted.
        if (word == QLatin1String("-h")) {
            invocation.help = true;
            continue;
        }
        if (!word.startsWith(QLatin1String("--")))
            throw UsageFailure(QStringLiteral("There is no option %1.").arg(word) + HelpHint());
        QString name = word.mid(2);
        QString value;
        bool inlineValue = false;
        // --name=value splits at the first "=", so "--config-code=a=b" gives the value "a=b".
        if (const int equals = name.indexOf(QLatin1Char('=')); equals >= 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
            inlineValue = true;
        }
        const OptionSpec* option = FindOption(options, name);
        if (!option)
            throw UsageFailure(QStringLiteral("There is no option --%1.").arg(name) + HelpHint());
        // A duplicate is caught by name, also when one use is the inline form and the other the
        // separate form.
        if (invocation.options.contains(name))
            throw UsageFailure(QStringLiteral("The option --%1 is given twice.").arg(name));
        if (option->placeholder && !inlineValue) {
            if (i + 1 >= words.size())
                throw UsageFailure(QStringLiteral("The option --%1 needs a value (%2).").arg(name, QLatin1String(option->placeholder)));
            // The next word is taken as the value even when it starts with "-", so "--total -5"
            // passes here.
            value = words[++i];
        } else if (!option->placeholder && inlineValue) {
            throw UsageFailure(QStringLiteral("The option --%1 takes no value.").arg(name));
        }
        invocation.options.insert(name, value);
    }
    // --help and -h mean the same.
    invocation.help = invocation.help || invocation.options.contains(QStringLiteral("help"));

    int used = 0;
    invocation.command = MatchCommand(plain, commands, used);
    if (!invocation.command) {
        // No plain words, or help with an unknown command, returns without a command, and Run then
        // prints the general help.
        if (plain.isEmpty() || invocation.help)
            return invocation;
        throw UsageFailure(QStringLiteral("There is no command '%1'.").arg(plain.join(QLatin1Char(' '))) + HelpHint());
    }
    invocation.arguments = plain.mid(used);
    if (invocation.help)
        return invocation;

    const QStringList expected = invocation.command->Arguments();
    // The count must match exactly; for example, "ports bind 3" lacks DEVICE and is rejected.
    if (invocation.arguments.size() != expected.size()) {
        const QString needed = expected.isEmpty() ? QStringLiteral("no arguments")
                                                  : QStringLiteral("the arguments ") + expected.join(QLatin1Char(' '));
        throw UsageFailure(QStringLiteral("The command '%1' takes %2. Usage: %3")
                               .arg(QLatin1String(invocation.command->words), needed, invocation.command->Usage()));
    }
    const QStringList allowed = invocation.command->Options();
    for (auto it = invocation.options.cbegin(); it != invocation.options.cend(); ++it) {
        // Options are checked only now because what a command accepts depends on the matched
        // command; global options pass for every command.
        if (!IsGlobal(it.key()) && !allowed.contains(it.key()))
            throw UsageFailure(QStringLiteral("The command '%1' has no option --%2. Usage: %3")
                                   .arg(QLatin1String(invocation.command->words), it.key(), invocation.command->Usage()));
    }
    return invocation;
}
