#include "common/printtarget.h"

#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

std::unique_ptr<PrintTarget>& InstalledTarget()
{
    static std::unique_ptr<PrintTarget> target;
    return target;
}

QWidget* MainWindow()
{
    CVarenMixApp* app = CVarenMixApp::Instance();
    return app ? app->MainWindow() : nullptr;
}

} // namespace

PrintDialogTarget::PrintDialogTarget(QWidget* parent)
    : parent(parent)
{
}

bool PrintDialogTarget::Prepare(QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent ? parent : MainWindow());
    return dialog.exec() == QDialog::Accepted;
}

PdfFileTarget::PdfFileTarget(const QString& path)
    : path(path)
{
}

bool PdfFileTarget::Prepare(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
}

PrintTarget& ProgramPrintTarget()
{
    static PrintDialogTarget dialog;
    PrintTarget* installed = InstalledTarget().get();
    return installed ? *installed : dialog;
}

void InstallPrintTarget(std::unique_ptr<PrintTarget> target)
{
    InstalledTarget() = std::move(target);
}

bool PrintDocument(PrintTarget& target, const QString& documentName, const PagePainter& paint)
{
    QPrinter printer;
    printer.setCreator(QStringLiteral("VarenMIX"));
    printer.setPrintProgram(QStringLiteral("VarenMIX"));
    printer.setDocName(documentName);
    if (!target.Prepare(printer))
        return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        VARENMIX_LOG();
        return false;
    }
    paint(printer, painter);
    return painter.end();
}
