// Takes the documentation's pictures of the element lists on the sample
// project: the machine list, the phase list of the cycle "Heavy paste" with
// the cycle chart, and the property dialog of each kind of element. The
// windows are the program's own, rendered without a screen (run it with
// QT_QPA_PLATFORM=offscreen and a private XDG_CONFIG_HOME, as
// docs/make-list-screenshots.sh does).
// Usage: grab-lists <output folder>

#include "elementinterface.h"
#include "machine.h"
#include "machinecontainer.h"
#include "picturetool.h"
#include "sequence.h"

#include "lists/dialogprjelementlist.h"
#include "lists/propertyeditor.h"

#include <QApplication>
#include <QDialog>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// One property dialog to picture: the element `id` of `list`, which
// serveList (when set) makes its owner serve first, as the list's window
// does.
struct PropertyPicture
{
    ElementInterface& list;
    std::function<void()> serveList;
    quint32 id;
    const char* fileName;
};

// Opens the element's properties as "Edit" in its list does (the owner hands
// a copy to the program's element editor, which runs the dialog modally),
// takes the picture while the dialog waits for the user, then cancels it: the
// sample stays as it was.
bool GrabProperties(PictureTool& tool, const PropertyPicture& picture)
{
    const QString fileName = QString::fromLatin1(picture.fileName);
    bool opened = false;
    bool grabbed = false;
    // A timer of this call only: should no dialog open, it cannot fire into
    // the next one.
    QTimer whileOpen;
    whileOpen.setSingleShot(true);
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        grabbed = tool.Grab(*dialog, dialog->sizeHint(), fileName);
        dialog->reject();
    });
    whileOpen.start(0);

    if (picture.serveList)
        picture.serveList();
    PropertyEditor editor(nullptr);
    bool changed = false;
    picture.list.Edit(picture.id, editor, changed);
    if (!opened)
        std::fprintf(stderr, "grab-lists: no property dialog opened for %s\n", picture.fileName);
    return grabbed;
}

} // namespace

int main(int argc, char* argv[])
{
    PictureTool tool(argc, argv, "grab-lists");
    if (!tool.Ready())
        return 2;
    MachineContainer& machines = tool.SampleProject().Machines();
    Machine& machine = *machines.Machines().front();
    Sequence& cycle = *machine.FindCycle(3);

    const std::unique_ptr<CDialogEx> machineList = BuildMachineListWindow(nullptr, nullptr);
    machineList->findChild<QTableWidget*>(QStringLiteral("PrjListElementsTable"))->selectRow(0);
    CDialogPrjElementList phases(cycle, QString(), nullptr);
    phases.findChild<QTableWidget*>(QStringLiteral("PrjListElementsTable"))->selectRow(1);
    if (!tool.Grab(*machineList, QSize(700, 260), QStringLiteral("screenshot-machinelist.png"))
        || !tool.Grab(phases, QSize(640, 520), QStringLiteral("screenshot-phaselist.png")))
        return 1;

    const auto servingMachine = [&machine](MachineList kind) {
        return [&machine, kind] { machine.SetListKind(kind); };
    };
    // The cycle "Heavy paste" with its second phase, the machine cycle that
    // holds it, the group and the key of the sample, and the key function
    // "Start".
    const PropertyPicture pictures[] = {
        {machine, servingMachine(MachineList::Cycles), 3, "screenshot-cycleproperties.png"},
        {cycle, {}, 2, "screenshot-phaseproperties.png"},
        {machine, servingMachine(MachineList::MachineCycles), 3, "screenshot-machinecycleproperties.png"},
        {machine, servingMachine(MachineList::CycleGroups), 1, "screenshot-cyclegroupproperties.png"},
        {machine, servingMachine(MachineList::MachineKeys), 1, "screenshot-machinekeyproperties.png"},
        {machines, [&machines] { machines.SetListKind(ContainerList::KeyFunctions); }, 2,
         "screenshot-keyfunctionproperties.png"},
    };
    for (const PropertyPicture& picture : pictures) {
        if (!GrabProperties(tool, picture))
            return 1;
    }
    return 0;
}
