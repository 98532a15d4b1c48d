// Takes the documentation's pictures of print and export on the sample
// project: the window selection of "Print data" and "Export data" (with the
// alarm and status windows open), and the print preview of "Prin&t project".
// The windows are the program's own, rendered without a screen (run it with
// QT_QPA_PLATFORM=offscreen and a private XDG_CONFIG_HOME, as
// docs/make-report-screenshots.sh does).
// Usage: grab-report <output folder>

#include "picturetool.h"

#include "common/printtarget.h"
#include "report/dialogwindowdataselection.h"
#include "report/projectreport.h"
#include "report/reportprinting.h"

#include <QCheckBox>
#include <QPrintPreviewDialog>
#include <QTimer>

int main(int argc, char* argv[])
{
    PictureTool tool(argc, argv, "grab-report");
    if (!tool.Ready())
        return 2;
    Project& project = tool.SampleProject();
    project.SetFileName(QStringLiteral("sample.vmp"));
    // The installer sees the cycle parameters in the report.
    tool.Users().SetCurrentUser(QStringLiteral("Installer"));

    CDialogWindowDataSelection selection({MachineWindow::Alarms, MachineWindow::Status}, nullptr);
    selection.findChild<QCheckBox*>(QStringLiteral("WinDataAlarmsCheck"))->setChecked(true);
    bool grabbed = tool.Grab(selection, selection.size(), QStringLiteral("screenshot-windowselection.png"));

    // The preview is the program's own, taken once it is up and closed then.
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        grabbed =
            grabbed && preview && tool.Grab(*preview, QSize(760, 620), QStringLiteral("screenshot-printpreview.png"));
        if (preview)
            preview->reject();
    });
    PrintPreviewTarget target;
    PrintLines(ProjectReportLines(project, true), QStringLiteral("Prin&t project"), target);
    return grabbed ? 0 : 1;
}
