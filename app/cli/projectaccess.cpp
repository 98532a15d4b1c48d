/*
 * Opens and saves project files and picks the machine a command names. It turns failures into
 * FileFailure or UsageFailure sentences that quote the model's own error texts.
 */
#include "projectaccess.h"

#include "clifailure.h"
#include "commandline.h"
#include "console.h"
#include "machine.h"
#include "project.h"

#include <QFileInfo>

namespace ProjectAccess {

std::unique_ptr<Project> Load(const QString& path, const Console& console)
{
    auto project = std::make_unique<Project>();
    const Project::OpenResult result = project->Open(path);
    if (!result.ok) {
        // A missing file gets its own reason instead of the model's error text.
        const QString reason = QFileInfo::exists(path) ? FileErrorText(result.errorText, result.errorReason)
                                                       : QStringLiteral("there is no such file.");
        throw FileFailure(QStringLiteral("The project file %1 could not be read: %2").arg(path, reason));
    }
    // A non-empty conversion note goes to the console, and the load still succeeds.
    if (!result.convertedText.isEmpty())
        console.Message(QStringLiteral("%1: %2").arg(path, result.convertedText));
    return project;
}

void Save(Project& project, const QString& path)
{
    QString error;
    QString reason;
    // The failure sentence states that the previous file is unchanged, as the header says SaveAs
    // replaces it only with a complete new file.
    if (!project.SaveAs(path, error, &reason))
        throw FileFailure(QStringLiteral("The project file %1 could not be saved: %2 The previous file is unchanged.")
                              .arg(path, FileErrorText(error, reason)));
}

Machine& ChosenMachine(Project& project, const Invocation& invocation)
{
    const auto& machines = project.Machines().Machines();
    const QString file = project.FileName();
    if (invocation.Has("machine")) {
        // Accepted ids run from 1 to one below the largest 32-bit value.
        const quint32 id = quint32(invocation.Number("machine", 1, 4294967294LL, QStringLiteral("machine id")));
        if (Machine* machine = project.Machines().FindMachine(id))
            return *machine;
        throw UsageFailure(QStringLiteral("The project %1 has no machine with id %2.").arg(file).arg(id));
    }
    // Without --machine, a single machine is chosen. No machines or several machines are usage
    // failures, and the latter names the count.
    if (machines.size() == 1)
        return *machines.front();
    if (machines.empty())
        throw UsageFailure(QStringLiteral("The project %1 has no machines.").arg(file));
    throw UsageFailure(QStringLiteral("The project %1 has %2 machines: choose one with --machine ID.")
                           .arg(file)
                           .arg(machines.size()));
}

}  // namespace ProjectAccess
