#include "commandhandlers.h"

#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "jsonoutput.h"
#include "jsonstream.h"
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

// A project report goes out as it is written, in large pieces rather than a
// flush per line: a large project's report is far larger than the project.
void PrintReport(const CliContext& context, const ProjectReport& report,
                 void (ProjectReport::*writeJson)(JsonStream&) const,
                 void (ProjectReport::*writeText)(const LineSink&) const)
{
    const Console& console = context.Out();
    if (context.Json()) {
        JsonStream json([&console](const QByteArray& bytes) { console.Write(bytes); });
        (report.*writeJson)(json);
        json.Finish();
        console.Write("\n");
    } else {
        (report.*writeText)([&console](const QString& line) { console.Write((line + QLatin1Char('\n')).toUtf8()); });
    }
    console.Flush();
}

}  // namespace

int RunProjectInfo(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Project> project = ProjectAccess::Load(invocation.arguments.at(0), context.Out());
    const ProjectReport report(*project);
    PrintReport(context, report, &ProjectReport::WriteInfoJson, &ProjectReport::WriteInfoText);
    return ExitFor(report);
}

int RunProjectCheck(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Project> project = ProjectAccess::Load(invocation.arguments.at(0), context.Out());
    const ProjectReport report(*project);
    PrintReport(context, report, &ProjectReport::WriteCheckJson, &ProjectReport::WriteCheckText);
    return ExitFor(report);
}
