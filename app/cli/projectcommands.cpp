#include "commandhandlers.h"

#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "jsonoutput.h"
#include "project.h"
#include "projectaccess.h"
#include "projectreport.h"

namespace {

// Both project commands end with 1 when a cycle would be refused, so that a
// pipeline can stop on it.
int ExitFor(const ProjectReport& report)
{
    return report.Counts().cyclesWithError == 0 ? int(ExitCode::Success) : int(ExitCode::Refused);
}

void PrintLines(const CliContext& context, const QStringList& lines)
{
    for (const QString& line : lines)
        context.Out().Print(line);
}

}  // namespace

int RunProjectInfo(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Project> project = ProjectAccess::Load(invocation.arguments.at(0), context.Out());
    const ProjectReport report(*project);
    if (context.Json())
        context.Out().Print(JsonText(report.InfoJson()));
    else
        PrintLines(context, report.InfoText());
    return ExitFor(report);
}

int RunProjectCheck(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Project> project = ProjectAccess::Load(invocation.arguments.at(0), context.Out());
    const ProjectReport report(*project);
    if (context.Json())
        context.Out().Print(JsonText(report.CheckJson()));
    else
        PrintLines(context, report.CheckText());
    return ExitFor(report);
}
