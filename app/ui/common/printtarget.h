#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

// Where the program's printed pages go. The program asks the user with the
// print dialog; tests write a PDF file instead, so that printing runs without
// a dialog and without a printer.
class PrintTarget
{
public:
    // Draws the whole document on a printer; false when it could not.
    using Renderer = std::function<bool(QPrinter& printer)>;

    virtual ~PrintTarget() = default;
    // Sets up printer for one document; false when the user cancelled.
    virtual bool Prepare(QPrinter& printer) = 0;
    // Prints one document: prepares printer and renders on it once. False
    // when the user cancelled or rendering failed.
    virtual bool Print(QPrinter& printer, const Renderer& render);
};

// The print dialog, modal over parent (the main window when none is given).
class PrintDialogTarget : public PrintTarget
{
public:
    explicit PrintDialogTarget(QWidget* parent = nullptr);
    bool Prepare(QPrinter& printer) override;

private:
    QWidget* parent;
};

// The pages shown first in the print preview, modal over parent (the main
// window when none is given); its "Print" asks with the print dialog. The
// preview renders as often as it needs (each zoom, each page setup).
class PrintPreviewTarget : public PrintDialogTarget
{
public:
    explicit PrintPreviewTarget(QWidget* parent = nullptr);
    bool Print(QPrinter& printer, const Renderer& render) override;

private:
    QWidget* parent;
};

// A PDF file, without asking.
class PdfFileTarget : public PrintTarget
{
public:
    explicit PdfFileTarget(const QString& path);
    bool Prepare(QPrinter& printer) override;

private:
    QString path;
};

// The target of every "Print" of the program: the print dialog over the main
// window, unless another one was installed (tests). Installing null brings
// the dialog back.
PrintTarget& ProgramPrintTarget();
// The same for documents of many pages, which the user sees in the print
// preview before printing them: the preview, unless a target was installed.
PrintTarget& ProgramPreviewPrintTarget();
void InstallPrintTarget(std::unique_ptr<PrintTarget> target);

// Prints one document: a printer with creator and print program "VarenMIX"
// and the document's name, set up by target; paint then draws on the
// printer's first page (and starts further pages with QPrinter::newPage()).
// False when the target declined or painting could not start.
using PagePainter = std::function<void(QPrinter& printer, QPainter& painter)>;
bool PrintDocument(PrintTarget& target, const QString& documentName, const PagePainter& paint);
