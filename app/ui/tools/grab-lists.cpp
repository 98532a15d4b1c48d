// Takes the documentation's pictures of the element lists on the sample
// project: the machine list, the properties of the cycle "Heavy paste" and
// its phase list with the cycle chart. The windows are the program's own,
// rendered without a screen (run it with QT_QPA_PLATFORM=offscreen and a
// private XDG_CONFIG_HOME, as docs/make-list-screenshots.sh does).
// Usage: grab-lists <output folder>

#include "machine.h"
#include "machinecontainer.h"
#include "project.h"
#include "sampleproject.h"
#include "sequence.h"
#include "userscontainer.h"

#include "lists/dialogprjelementlist.h"
#include "lists/dialogsequenceproperties.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QDir>
#include <QTableWidget>

#include <cstdio>

namespace {

bool Grab(QWidget& window, const QSize& size, const QString& path)
{
    window.resize(size);
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "grab-lists: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: grab-lists <output folder>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    Project project;
    CUsersContainer users;
    CVarenMixApp app(project, users);
    app.SetApplication(&application);
    const QString broken = SampleProject::Build(project, 1);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "grab-lists: %s\n", qPrintable(broken));
        return 1;
    }
    Machine& machine = *project.Machines().Machines().front();
    Sequence& cycle = *machine.FindCycle(3);

    const std::unique_ptr<CDialogEx> machines = BuildMachineListWindow(nullptr, nullptr);
    machines->findChild<QTableWidget*>(QStringLiteral("PrjListElementsTable"))->selectRow(0);
    Sequence copy(cycle);
    CDialogSequenceProperties properties(copy, nullptr);
    CDialogPrjElementList phases(cycle, QString(), nullptr);
    phases.findChild<QTableWidget*>(QStringLiteral("PrjListElementsTable"))->selectRow(1);
    const bool grabbed = Grab(*machines, QSize(700, 260), folder.filePath(QStringLiteral("screenshot-machinelist.png")))
        && Grab(properties, properties.sizeHint(), folder.filePath(QStringLiteral("screenshot-cycleproperties.png")))
        && Grab(phases, QSize(640, 520), folder.filePath(QStringLiteral("screenshot-phaselist.png")));
    return grabbed ? 0 : 1;
}
