/*
 * Defines the tool's table of commands and options, builds the general help and the per-command
 * help from those tables, and runs one command line. Run parses the words against Commands() and
 * Options() and prints help when it is asked for or when no command is named. Otherwise it builds
 * a CliContext and passes control to the command's handler through RunCommand. Run turns every
 * CliFailure it catches into that failure's message and exit code, and any other std::exception
 * into exit code 1 with an internal-fault sentence. The CliLog lives for the whole of Run, so the
 * model's records go to the log file and not to the terminal.
 */
#include "cli.h"

#include "clicontext.h"
#include "clifailure.h"
#include "clilog.h"
#include "commandhandlers.h"
#include "console.h"
#include "machine.h"

#include <exception>

// The options that name the machine a command talks to; macros so that the
// table below can join them to other literals.
#define MACHINE_OPTIONS "project machine port unit baud"
// Used in a command's usage line in place of the machine options; both help texts explain it with
// kMachineHelp and PortLine.
#define MACHINE_SYNOPSIS "MACHINE"

namespace Cli {

namespace {

// Breaks a text into lines of at most `width` characters at blanks.
QStringList Wrapped(const QString& text, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word starts a new line only when the current line already holds something, so a word
        // longer than width gets a line of its own and is not split. For example, with width 10
        // and "aaaa bbbb cc", "aaaa bbbb" is 9 long, adding " cc" would make 12, so "cc" starts
        // the next line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        // The blank goes only between words, never before the first word of a line.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // An empty or all-blank text gives an empty list.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// The width the summaries are wrapped to in both help texts; the indentation is added after
// wrapping, so HelpText's summary lines can reach 78 characters.
constexpr int kHelpWidth = 72;

// Shared by HelpText and by the help of every command that accepts --port; PortLine follows these
// lines because the --port line carries defaults taken from Machine.
const char* const kMachineHelp[] = {
    "MACHINE names the machine a command talks to:",
    "  --project FILE.vmp [--machine ID]   a machine of a project, with its port, unit",
    "                                      and line settings (--machine is not needed",
    "                                      when the project has one machine)",
};

QString PortLine()
{
    // A default Machine gives the unit address and baud rate that a --port machine keeps when
    // --unit or --baud is left out, so the help text follows Machine's own defaults.
    const Machine defaults;
    return QStringLiteral("  --port N [--unit U] [--baud RATE]   the machine at COMN (unit %1, %2 baud unless given)")
        .arg(defaults.UnitAddress())
        .arg(defaults.BaudRate());
}

// Runs the command; a command that a signal stopped ends with 128 + the
// signal's number and its own sentence about the state it left, after the
// name of the signal.
int RunCommand(const Invocation& invocation, CliContext& context)
{
    // RunCommand only adds signal information to failures that leave the handler; a handler's
    // successful return passes through unchanged.
    try {
        return invocation.command->handler(invocation, context);
    } catch (const CliFailure& failure) {
        const InterruptWatcher& interrupts = context.Interrupts();
        // When no signal was seen, the failure is rethrown as it stands and keeps its own exit
        // code and message.
        if (!interrupts.WasInterrupted())
            throw;
        // For example, SIGINT is signal 2 and gives exit code 130; the handler's sentence follows
        // the signal's name, so the state it describes is kept.
        throw CliFailure(ExitCode(int(ExitCode::SignalBase) + interrupts.SignalNumber()),
                         QStringLiteral("Interrupted by %1. %2").arg(interrupts.SignalName(), failure.Message()));
    }
}

}  // namespace

const std::vector<CommandSpec>& Commands()
{
    // Each entry holds the command's words, its positional arguments, the options it accepts
    // (blank-separated names that ParseCommandLine checks), the synopsis for its usage line, the
    // summary, and the handler. Help lists the commands in this order. Matching takes the longest
    // match, so "ports" and "ports bind" may both appear.
    static const std::vector<CommandSpec> commands{
        {"ports", "", "json", "[--json]",
         "List the serial ports: each COM number with the device it opens, and the USB adapters by the "
         "names that stay when they are plugged in elsewhere.",
         RunPorts},
        {"ports bind", "N DEVICE", "", "",
         "Make COMN open DEVICE from now on (a USB adapter is bound by its stable name in "
         "/dev/serial/by-id); an entry of the port folder that is not a link is never replaced.",
         RunPortsBind},
        {"ports unbind", "N", "", "", "Remove the binding of COMN; it opens its own device again.", RunPortsUnbind},
        {"project info", "FILE.vmp", "json", "[--json]",
         "Show the machines of a project with their cycles, phases, machine cycles, groups and keys, "
         "and the validation of every cycle.",
         RunProjectInfo},
        {"project check", "FILE.vmp", "json", "[--json]",
         "Validate every cycle of a project; exit code 1 when any cycle has an error.", RunProjectCheck},
        {"project diff", "FIRST.vmp SECOND.vmp", "machine json", "[--machine ID] [--json]",
         "Compare the machines of two projects field by field (descriptions aside); exit code 1 when they "
         "differ.",
         RunProjectDiff},
        {"send", "FILE.vmp", "machine calibration config-code verify backup no-backup",
         "[--machine ID] [--calibration] [--config-code CODE] [--verify] [--backup | --no-backup]",
         "Send a machine of the project to the machine: settings, lines, options, manual data, the cycles "
         "of its machine cycles with their phases, and its keys. --backup first reads the machine into a "
         "project file of the backup folder (nothing is sent when that fails); --verify reads it back "
         "afterwards and fails when the machine holds anything else.",
         RunSend},
        {"compare", "FILE.vmp", "machine calibration json", "[--machine ID] [--calibration] [--json]",
         "Read the machine and compare it with its machine of the project, changing nothing (the calibration "
         "data only with --calibration); exit code 1 when they differ.",
         RunCompare},
        {"receive", "FILE.vmp", "machine output", "[--machine ID] [--output FILE.vmp]",
         "Receive the machine into its machine of the project and save the project (or a copy with --output).",
         RunReceive},
        {"temp-cycle", "FILE.vmp", "machine cycle total", "[--machine ID] --cycle ID [--total SECONDS]",
         "Send one cycle of the project as the temporary machine cycle 255, optionally with another total time.",
         RunTemporaryCycle},
        {"status", "", MACHINE_OPTIONS " json", MACHINE_SYNOPSIS " [--json]",
         "Read the machine's state once: measurements, running cycle, inputs, outputs and switches.", RunStatus},
        {"alarms", "", MACHINE_OPTIONS " json", MACHINE_SYNOPSIS " [--json]",
         "Read the machine's active alarms and status flags; exit code 1 when an alarm is active.", RunAlarms},
        {"start", "SLOT", MACHINE_OPTIONS, MACHINE_SYNOPSIS,
         "Start machine cycle SLOT (1 to 254, or 255 for the temporary cycle).", RunStart},
        {"stop", "", MACHINE_OPTIONS " now", MACHINE_SYNOPSIS " [--now]",
         "Stop the running cycle the ordinary way, or at once with --now.", RunStop},
        {"reset", "", MACHINE_OPTIONS, MACHINE_SYNOPSIS, "Reset the machine.", RunReset},
        {"messages send", "FILE.txt", MACHINE_OPTIONS " yes", MACHINE_SYNOPSIS " [--yes]",
         "Send the display messages of a machine language file to the machine. --yes sends even when the "
         "machine holds fewer or shorter messages than the file.",
         RunMessagesSend},
        {"messages receive", "FILE.txt", MACHINE_OPTIONS, MACHINE_SYNOPSIS,
         "Read the machine's display messages into a machine language file.", RunMessagesReceive},
        {"firmware", "FILE.hex", MACHINE_OPTIONS, MACHINE_SYNOPSIS,
         "Update the machine's firmware from an Intel HEX file; the whole file is checked before the "
         "machine is touched.",
         RunFirmware},
    };
    // Built on the first call and kept, so CommandSpec pointers held by an Invocation stay valid
    // for the whole run.
    return commands;
}

const std::vector<OptionSpec>& Options()
{
    // Built once: the global options come first, then the command options, and CommandHelp lists a
    // command's options in this order.
    static const std::vector<OptionSpec> options = [] {
        std::vector<OptionSpec> all = GlobalOptions();
        const std::vector<OptionSpec> own{
            {"json", nullptr, "machine-readable output (JSON on standard output)"},
            {"project", "FILE.vmp", "the project that holds the machine"},
            {"machine", "ID", "the machine's id in the project (not needed when the project has one machine)"},
            {"port", "N", "the serial port COMN of the machine"},
            {"unit", "U", "the machine's unit address, 0 to 99"},
            {"baud", "RATE", "the line speed in baud"},
            {"calibration", nullptr, "send the calibration data too (line 4 and the encoder data)"},
            {"config-code", "CODE", "send this configuration code (1 to 16 characters) with the project"},
            {"output", "FILE.vmp", "save the received project here instead of over FILE.vmp"},
            {"cycle", "ID", "the cycle's id in the machine"},
            {"total", "SECONDS", "the total time of the temporary cycle, in seconds"},
            {"now", nullptr, "stop at once instead of the ordinary way"},
            {"yes", nullptr, "go on where the program would ask first"},
            {"verify", nullptr, "read the machine back after the send and compare it with the project"},
            {"backup", nullptr, "keep what the send overwrites: the machine as read before, in the backup folder"},
            {"no-backup", nullptr, "send without a backup (the default of the command line)"},
        };
        all.insert(all.end(), own.begin(), own.end());
        return all;
    }();
    return options;
}

QString CommandHelp(const CommandSpec& command)
{
    // The usage line and a blank line come first, then the summary wrapped to kHelpWidth.
    QStringList lines{QStringLiteral("Usage: ") + command.Usage(), QString()};
    lines << Wrapped(QString::fromLatin1(command.summary), kHelpWidth);
    const QStringList names = command.Options();
    // Only commands built with MACHINE_OPTIONS accept --port, so only they get the block that
    // explains MACHINE.
    if (names.contains(QStringLiteral("port"))) {
        lines << QString();
        for (const char* line : kMachineHelp)
            lines << QString::fromLatin1(line);
        lines << PortLine();
    }
    if (!names.isEmpty()) {
        lines << QString() << QStringLiteral("Options:");
        // Walking the whole table and not the command's own list keeps the options in table order.
        // A name that the table lacks gives no line, and global options are not listed because no
        // command's own list names them.
        for (const OptionSpec& option : Options()) {
            if (!names.contains(QLatin1String(option.name)))
                continue;
            QString left = QStringLiteral("--") + QLatin1String(option.name);
            if (option.placeholder)
                left += QLatin1Char(' ') + QLatin1String(option.placeholder);
            // The option name and its placeholder are padded to 20 columns; for example,
            // "--config-code CODE" has 18 characters and gets two blanks before the two-blank gap.
            lines << QStringLiteral("  %1  %2").arg(left.leftJustified(20), QLatin1String(option.help));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString HelpText()
{
    QStringList lines{
        QStringLiteral("varenmix-cli: VarenMIX projects and machines from the command line."),
        QString(),
        QStringLiteral("Usage: varenmix-cli COMMAND [ARGUMENTS] [OPTIONS]"),
        QStringLiteral("       varenmix-cli COMMAND --help"),
        QString(),
        QStringLiteral("Commands:"),
    };
    for (const CommandSpec& command : Commands()) {
        // Each command shows its usage indented by two and its summary indented by six.
        lines << QStringLiteral("  ") + command.Usage();
        for (const QString& line : Wrapped(QString::fromLatin1(command.summary), kHelpWidth))
            lines << QStringLiteral("      ") + line;
    }
    lines << QString();
    for (const char* line : kMachineHelp)
        lines << QString::fromLatin1(line);
    lines << PortLine() << QString() << QStringLiteral("Options for every command:");
    // Only the global options are listed here, with names padded to 8; a command's own options
    // appear in its --help.
    for (const OptionSpec& option : GlobalOptions())
        lines << QStringLiteral("  --%1  %2").arg(QString::fromLatin1(option.name).leftJustified(8), QLatin1String(option.help));
    lines << QString()
          << QStringLiteral("Progress goes to standard error: a bar on a terminal, plain lines otherwise.")
          << QStringLiteral("Ctrl+C or SIGTERM stops a command at once, also while it waits for a machine that")
          << QStringLiteral("does not answer; the message says what state the machine or the file is in.")
          << QString()
          << QStringLiteral("Exit codes:") << QStringLiteral("  0  success")
          << QStringLiteral("  1  a cycle failed validation, or the machine or the line reported an error")
          << QStringLiteral("  2  the command line is wrong")
          << QStringLiteral("  3  a file could not be read, understood or written")
          << QStringLiteral("  130, 143  stopped by Ctrl+C (SIGINT) or SIGTERM before the command's end") << QString()
          << QStringLiteral("Environment:")
          << QStringLiteral("  MIXPORTDIR  folder whose entries COMn name the serial ports")
          << QStringLiteral("              (default ~/.config/varenmix/ports); without an entry, COM1-32")
          << QStringLiteral("              are /dev/ttyS0-31, COM33-64 /dev/ttyUSB0-31, COM65-96 /dev/ttyACM0-31")
          << QString() << QStringLiteral("Examples:")
          << QStringLiteral("  varenmix-cli project check shop.vmp --json")
          << QStringLiteral("  varenmix-cli send shop.vmp --machine 2 --calibration")
          << QStringLiteral("  varenmix-cli start 3 --port 1 --unit 5")
          << QStringLiteral("  varenmix-cli status --project shop.vmp --machine 2");
    return lines.join(QLatin1Char('\n'));
}

int Run(const QStringList& words)
{
    const Console console;
    // The log sink is installed for the whole run and removed when Run returns, by any path,
    // including an exception.
    const CliLog log;
    try {
        const Invocation invocation = ParseCommandLine(words, Commands(), Options());
        // No command matched. This happens when no plain words were given, or when help was asked
        // for with an unknown command, because ParseCommandLine returns in that case instead of
        // throwing.
        if (!invocation.command) {
            if (invocation.help) {
                console.Print(HelpText());
                return int(ExitCode::Success);
            }
            // Without --help the same text goes through Message, and the run ends with the usage
            // exit code 2.
            console.Message(HelpText());
            return int(ExitCode::Usage);
        }
        // Help for a command skips the argument and option checks, so "send --help" works without
        // FILE.vmp.
        if (invocation.help) {
            console.Print(CommandHelp(*invocation.command));
            return int(ExitCode::Success);
        }
        // The context is built only for a real run. Its settings create a temporary folder and
        // copy the user's settings, and a file failure thrown there is caught below like a
        // handler's failure.
        CliContext context(invocation);
        return RunCommand(invocation, context);
    } catch (const CliFailure& failure) {
        console.Message(failure.Message());
        return int(failure.Code());
    } catch (const std::exception& error) {
        // Any exception other than a CliFailure ends with exit code 1, the same code as a refused
        // command.
        console.Message(QStringLiteral("The tool met an internal fault: %1").arg(QString::fromLocal8Bit(error.what())));
        return int(ExitCode::Refused);
    }
}

}  // namespace Cli
