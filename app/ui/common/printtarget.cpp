/*
 * Sends each printed document to a target. PrintDocument builds the printer and wraps the page
 * painter in a renderer that opens and closes a QPainter. The target's Print then either prepares
 * the printer and renders once, or, for the preview, renders on every repaint request. A target
 * installed with InstallPrintTarget replaces both program targets until null is installed.
 */
#include "common/printtarget.h"

#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrintPreviewDialog>

namespace {

std::unique_ptr<PrintTarget>& InstalledTarget()
{
    // Holds the installed target; installing another destroys the previous one.
    static std::unique_ptr<PrintTarget> target;
    return target;
}

QWidget* MainWindow()
{
    CVarenMixApp* app = CVarenMixApp::Instance();
    return app ? app->MainWindow() : nullptr;
}

} // namespace

bool PrintTarget::Print(QPrinter& printer, const Renderer& render)
{
    // Rendering runs only after Prepare succeeds, so a cancelled dialog never paints.
    return Prepare(printer) && render(printer);
}

PrintDialogTarget::PrintDialogTarget(QWidget* parent)
    : parent(parent)
{
}

bool PrintDialogTarget::Prepare(QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent ? parent : MainWindow());
    return dialog.exec() == QDialog::Accepted;
}

PrintPreviewTarget::PrintPreviewTarget(QWidget* parent)
    : PrintDialogTarget(parent)
    , parent(parent)
{
}

bool PrintPreviewTarget::Print(QPrinter& printer, const Renderer& render)
{
    QPrintPreviewDialog preview(&printer, parent ? parent : MainWindow());
    // The last rendering is the one on the printer chosen with "Print".
    bool rendered = false;
    // The preview may request many renderings; rendered keeps the result of the latest, and an
    // accepted preview that never rendered returns false.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&render, &rendered](QPrinter* target) { rendered = render(*target); });
    return preview.exec() == QDialog::Accepted && rendered;
}

PdfFileTarget::PdfFileTarget(const QString& path)
    : path(path)
{
}

bool PdfFileTarget::Prepare(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Never asks, so preparing always succeeds.
    return true;
}

PrintTarget& ProgramPrintTarget()
{
    static PrintDialogTarget dialog;
    PrintTarget* installed = InstalledTarget().get();
    return installed ? *installed : dialog;
}

PrintTarget& ProgramPreviewPrintTarget()
{
    static PrintPreviewTarget preview;
    PrintTarget* installed = InstalledTarget().get();
    return installed ? *installed : preview;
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
    return target.Print(printer, [&paint](QPrinter& device) {
        QPainter painter;
        // A painter that cannot start on the device leaves nothing to paint; the failure is logged
        // and returned.
        if (!painter.begin(&device)) {
            VARENMIX_LOG();
            return false;
        }
        paint(device, painter);
        return painter.end();
    });
}
