// Writes the demonstration project (see Usage below).

#include "project.h"
#include "sampleproject.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

const char kUsage[] =
    "Usage: make-sample-project FILE.vmp [PORT]\n"
    "\n"
    "Writes the demonstration project to FILE.vmp: one mixer with a few typical\n"
    "cycles, the machine cycles that hold them, a cycle group and a key, all within\n"
    "the machine's limits. The mixer is set to serial port COM<PORT> (1 to 255,\n"
    "1 when not given).\n"
    "\n"
    "Options:\n"
    "  -h, --help  show this text\n"
    "  --          end of options: a file name after it may start with '-'\n";

// What the command line asks for; `problem` is set when it is wrong.
struct Request {
    // Set by "-h" or "--help" anywhere before "--"; main then prints the usage and exits with 0,
    // even when a problem was also recorded.
    bool help = false;
    QString file;
    int port = 1;
    QString problem;
};

// Splits the arguments into options and operands, then checks the operands: one file name and,
// optionally, a port.
Request Parse(const QStringList& arguments)
{
    Request request;
    QStringList operands;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        // Only the first "--" ends options; a later "--" counts as an operand.
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == QLatin1String("-h") || argument == QLatin1String("--help"))) {
            // If "-h" comes before an unknown option, both fields are set, and help wins in main.
            request.help = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            // Never taken for a file name: a mistyped option would otherwise
            // become a project file of that name.
            request.problem = QStringLiteral("there is no option %1.").arg(argument);
            // Stops at the first unknown option, so a "-h" after it is never seen.
            return request;
        } else {
            // A lone "-" reaches here because of the size check, and is taken as a file name.
            operands << argument;
        }
    }
    // Help skips the operand checks, so "-h" alone is accepted.
    if (request.help)
        return request;
    if (operands.isEmpty() || operands.size() > 2) {
        request.problem = operands.isEmpty() ? QStringLiteral("name the project file to write.")
                                             : QStringLiteral("too many arguments.");
        return request;
    }
    request.file = operands.at(0);
    if (operands.size() == 2) {
        bool ok = false;
        // For example, "0", "256" or "x" all set a problem; the file name is still kept.
        request.port = operands.at(1).toInt(&ok);
        if (!ok || request.port < 1 || request.port > 255)
            request.problem = QStringLiteral("the port must be a number from 1 to 255, not %1.").arg(operands.at(1));
    }
    return request;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    // Drops the program name, so Parse sees only the user's arguments.
    arguments.removeFirst();
    const Request request = Parse(arguments);
    if (request.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!request.problem.isEmpty()) {
        std::fprintf(stderr, "make-sample-project: %s\n\n%s", qPrintable(request.problem), kUsage);
        // Usage errors exit with 2; failures to build or save exit with 1.
        return 2;
    }

    Project project;
    // The range check in Parse ensures the port fits in quint8.
    const QString error = SampleProject::Build(project, static_cast<quint8>(request.port));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make-sample-project: %s\n", qPrintable(error));
        return 1;
    }
    QString saveError;
    if (!project.SaveAs(request.file, saveError)) {
        std::fprintf(stderr, "make-sample-project: %s: %s\n", qPrintable(request.file), qPrintable(saveError));
        return 1;
    }
    return 0;
}
