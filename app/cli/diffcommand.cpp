// "project diff": two project files compared machine by machine.
#include "commandhandlers.h"

#include "clicontext.h"
#include "clifailure.h"
#include "commandline.h"
#include "jsonoutput.h"
#include "machine.h"
#include "machinecomparison.h"
#include "machinecontainer.h"
#include "project.h"
#include "projectaccess.h"

#include <QJsonArray>

#include <map>

namespace {

using MachinesById = std::map<quint32, const Machine*>;

// Builds an id-ordered map of pointers that stay valid only while the Project lives; a later
// machine with an id already seen replaces the earlier pointer.
MachinesById Machines(const Project& project)
{
    MachinesById machines;
    for (const auto& machine : project.Machines().Machines())
        machines[machine->Id()] = machine.get();
    return machines;
}

// The machines both files have, or the one --machine names.
std::vector<quint32> MachineIds(const MachinesById& first, const MachinesById& second, const Invocation& invocation)
{
    std::vector<quint32> ids;
    if (invocation.Has("machine")) {
        // Number throws a usage failure outside [1, 4294967294], so the cast to quint32 cannot
        // wrap.
        const quint32 id = quint32(invocation.Number("machine", 1, 4294967294LL, QStringLiteral("machine id")));
        // An id present in only one file is accepted; it is then reported as present on one side
        // and absent on the other.
        if (!first.count(id) && !second.count(id))
            throw UsageFailure(QStringLiteral("Neither project has a machine with id %1.").arg(id));
        ids.push_back(id);
        return ids;
    }
    // The union of both files' ids: std::map yields them in ascending order, so {1, 3} and {2, 3}
    // give 1, 2, 3. Only the keys are used, so it does not matter which side's pointer a shared
    // key keeps.
    MachinesById all = first;
    all.insert(second.begin(), second.end());
    for (const auto& entry : all)
        ids.push_back(entry.first);
    return ids;
}

struct MachineDifferences
{
    quint32 machine;
    MachineDifference difference;
};

}  // namespace

int RunProjectDiff(const Invocation& invocation, CliContext& context)
{
    const std::unique_ptr<Project> first = ProjectAccess::Load(invocation.arguments.at(0), context.Out());
    const std::unique_ptr<Project> second = ProjectAccess::Load(invocation.arguments.at(1), context.Out());
    const MachinesById ours = Machines(*first);
    const MachinesById theirs = Machines(*second);

    std::vector<MachineDifferences> found;
    for (quint32 id : MachineIds(ours, theirs, invocation)) {
        const auto a = ours.find(id);
        const auto b = theirs.find(id);
        // A machine in only one file gives a single "Present" difference with Yes/No per side
        // instead of a field-by-field comparison.
        if (a == ours.end() || b == theirs.end()) {
            const bool inFirst = a != ours.end();
            found.push_back({id, {QStringLiteral("Machine %1").arg(id), QStringLiteral("Present"),
                                  inFirst ? QStringLiteral("Yes") : QStringLiteral("No"),
                                  inFirst ? QStringLiteral("No") : QStringLiteral("Yes")}});
            continue;
        }
        for (MachineDifference& difference : CompareMachines(*a->second, *b->second))
            found.push_back({id, std::move(difference)});
    }

    if (context.Json()) {
        QJsonArray list;
        for (const MachineDifferences& d : found)
            list.append(QJsonObject{{QStringLiteral("machine"), qint64(d.machine)},
                                    {QStringLiteral("element"), d.difference.element},
                                    {QStringLiteral("field"), d.difference.field},
                                    {QStringLiteral("first"), d.difference.ours},
                                    {QStringLiteral("second"), d.difference.theirs}});
        // "equal" is true only when nothing differs, including no machine that is missing from one
        // side.
        context.Out().Print(JsonText(QJsonObject{{QStringLiteral("equal"), found.empty()},
                                                 {QStringLiteral("differences"), list}}));
    } else {
        for (const MachineDifferences& d : found)
            context.Out().Print(QStringLiteral("Machine %1 - %2").arg(d.machine).arg(d.difference.Text()));
        // The message goes to standard error, so standard output stays empty for equal projects.
        if (found.empty())
            context.Out().Message(QStringLiteral("The projects' machines are equal."));
    }
    // The Success exit code only when nothing differs, and Refused otherwise.
    return found.empty() ? int(ExitCode::Success) : int(ExitCode::Refused);
}
