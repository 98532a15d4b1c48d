/*
 * Builds report text by constructing each element's editing dialog, never shown, and collecting
 * its ReportLines. ProjectReportLines writes a title line and an empty line, then appends
 * MachineReportLines for each machine in the container's order. MachineReportLines hands a copy of
 * the machine, or that copy's child elements, to one dialog type per block, in a fixed order.
 */
#include "report/projectreport.h"

#include "machine.h"
#include "machinecontainer.h"
#include "machinesequence.h"
#include "prgmachinekey.h"
#include "programversion.h"
#include "project.h"
#include "sequence.h"
#include "sequencegroup.h"

#include "config/dialogmachineworkingdata.h"
#include "config/dialogsequenceparameters.h"
#include "lists/dialogmachineproperties.h"
#include "lists/dialogmachinesequenceproperties.h"
#include "lists/dialogprgmachinekeyproperties.h"
#include "lists/dialogsequencegroupproperties.h"
#include "lists/dialogsequenceproperties.h"

#include <memory>
#include <vector>

namespace {

// The lines of a dialog on element, built without parent and never shown.
template <typename Dialog, typename Element>
QStringList DialogLines(Element& element)
{
    // The dialog is a temporary: it is constructed on element, asked for its lines and destroyed
    // within this one expression.
    return Dialog(element, nullptr).ReportLines();
}

// Appends one dialog's lines per element, in the vector's order; an empty vector adds nothing.
template <typename Dialog, typename Element>
void AppendEach(QStringList& lines, const std::vector<std::unique_ptr<Element>>& elements)
{
    for (const std::unique_ptr<Element>& element : elements)
        lines += DialogLines<Dialog>(*element);
}

} // namespace

QStringList ProjectReportLines(const Project& project, bool withCycleParameters)
{
    // Program name and version, then " - " and the project title; the empty second line separates
    // that heading from the first machine's blocks.
    QStringList lines{QString::asprintf("%s %s - ", ProgramName, ProgramVersion) + project.Title(), QString()};
    for (const std::unique_ptr<Machine>& machine : project.Machines().Machines())
        lines += MachineReportLines(*machine, withCycleParameters);
    return lines;
}

QStringList MachineReportLines(const Machine& machine, bool withCycleParameters)
{
    // The dialogs edit what they are given; they are given a copy, which
    // nothing ever reads back.
    Machine copy(machine);
    QStringList lines = DialogLines<CDialogMachineProperties>(copy);
    // The cycle parameters block sits between properties and working data, and only when the
    // caller allows it; otherwise nothing marks its absence.
    if (withCycleParameters)
        lines += DialogLines<CDialogSequenceParameters>(copy);
    lines += DialogLines<CDialogMachineWorkingData>(copy);
    AppendEach<CDialogSequenceProperties>(lines, copy.Cycles());
    AppendEach<CDialogMachineSequenceProperties>(lines, copy.MachineCycles());
    AppendEach<CDialogSequenceGroupProperties>(lines, copy.CycleGroups());
    AppendEach<CDialogPrgMachineKeyProperties>(lines, copy.MachineKeys());
    return lines;
}
