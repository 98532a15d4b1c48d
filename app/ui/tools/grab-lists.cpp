// Takes the documentation's pictures of the element lists on the sample
// project: the machine list, the properties of the cycle "Heavy paste" and
// its phase list with the cycle chart. The windows are the program's own,
// rendered without a screen (run it with QT_QPA_PLATFORM=offscreen and a
// private XDG_CONFIG_HOME, as docs/make-list-screenshots.sh does).
// Usage: grab-lists <output folder>

#include "machine.h"
#include "machinecontainer.h"
#include "picturetool.h"
#include "sequence.h"

#include "lists/dialogprjelementlist.h"
#include "lists/dialogsequenceproperties.h"

#include <QTableWidget>

int main(int argc, char* argv[])
{
    PictureTool tool(argc, argv, "grab-lists");
    if (!tool.Ready())
        return 2;
    Project& project = tool.SampleProject();
    Machine& machine = *project.Machines().Machines().front();
    Sequence& cycle = *machine.FindCycle(3);

    const std::unique_ptr<CDialogEx> machines = BuildMachineListWindow(nullptr, nullptr);
    machines->findChild<QTableWidget*>(QStringLiteral("PrjListElementsTable"))->selectRow(0);
    Sequence copy(cycle);
    CDialogSequenceProperties properties(copy, nullptr);
    CDialogPrjElementList phases(cycle, QString(), nullptr);
    phases.findChild<QTableWidget*>(QStringLiteral("PrjListElementsTable"))->selectRow(1);
    const bool grabbed = tool.Grab(*machines, QSize(700, 260), QStringLiteral("screenshot-machinelist.png"))
        && tool.Grab(properties, properties.sizeHint(), QStringLiteral("screenshot-cycleproperties.png"))
        && tool.Grab(phases, QSize(640, 520), QStringLiteral("screenshot-phaselist.png"));
    return grabbed ? 0 : 1;
}
