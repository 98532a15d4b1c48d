/*
 * Writes report lines to a file the user picks, either as Latin-1 text with CR LF line ends or as
 * a PDF. ExportLines gets a path from AskExportPath, which remembers the chosen folder.
 * WriteReportFile then picks the format from the suffix. Both formats end in ReplaceFile, which
 * writes through FileAccess::Replacement and turns its failures into the archive writer's
 * messages.
 */
#include "report/reportexport.h"

#include "archive.h"
#include "fileaccess.h"
#include "programsettings.h"

#include "common/stringtable.h"
#include "report/busycursor.h"
#include "report/reportprinting.h"
#include "shell/varenmixapp.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString TextPattern = QStringLiteral("*.txt");
const QString PdfSuffix = QStringLiteral("pdf");

// The comparison ignores case, so "Report.PDF" counts as a PDF, while a name with no suffix counts
// as text.
bool IsPdfName(const QString& path)
{
    return QFileInfo(path).suffix().compare(PdfSuffix, Qt::CaseInsensitive) == 0;
}

QByteArray TextBytes(const QStringList& lines)
{
    QByteArray bytes;
    // toLatin1 cannot represent characters above 0xFF, which is why WriteReportFile checks
    // FirstLineBeyondEightBits before building these bytes.
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// The writer's text for a failure, with the system's reason beside it.
QString WriterError(int code, const QString& reason)
{
    const QString text = Archive::ErrorMessageFor(code);
    // For example, the reason "Permission denied" gives the writer's text followed by "
    // (Permission denied)"; an empty reason leaves the text unchanged.
    return reason.isEmpty() ? text : text + QStringLiteral(" (%1)").arg(reason);
}

QString ReplaceFile(const QString& path, const QByteArray& content)
{
    FileAccess::Replacement file(path);
    if (!file.Ok())
        return WriterError(Archive::OpenFailed, file.Reason());
    // Commit runs only after a complete write; a failed write and a failed commit both report
    // ShortWrite.
    if (!file.Write(content.constData(), content.size()) || !file.Commit())
        return WriterError(Archive::ShortWrite, file.Reason());
    return QString();
}

// Where the file dialog starts: the folder of the last export while it is
// there, else the program's data folder; "*.txt" in it.
QString StartPath()
{
    const QString last = ProgramSettings::Read(QLatin1String(ProgramSettings::kLastExportFolder)).toString();
    // The remembered folder is used only while it still exists as a directory; otherwise the data
    // folder is used, or the bare "*.txt" pattern when there is no app or no data folder.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return QDir(last).filePath(TextPattern);
    const CVarenMixApp* app = CVarenMixApp::Instance();
    const QString data = app ? app->DataDirectory() : QString();
    return data.isEmpty() ? TextPattern : data;
}

QString AskExportPath(QWidget* parent)
{
    const QString textFilter = StringTable::tr("Text file (*.txt)");
    const QString pdfFilter = StringTable::tr("PDF file (*.pdf)");
    QFileDialog dialog(parent, StringTable::tr("Save as"), StartPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({textFilter, pdfFilter});
    // A name typed without an ending gets the one of the kind chosen.
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // With the PDF filter chosen, a typed "report" is saved as "report.pdf".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, pdfFilter](const QString& filter) {
        dialog.setDefaultSuffix(filter == pdfFilter ? PdfSuffix : QStringLiteral("txt"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().constFirst();
    // The folder is remembered before anything is written, so a failed export still changes where
    // the next dialog starts.
    ProgramSettings::Write(QLatin1String(ProgramSettings::kLastExportFolder), QFileInfo(path).absolutePath());
    return path;
}

} // namespace

int FirstLineBeyondEightBits(const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // For example, "é" (0xE9) passes, while "€" (0x20AC) stops the scan at its line.
        if (std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() > 0xFF; }))
            return i;
    }
    return -1;
}

QString WriteReportFile(const QString& path, const QStringList& lines)
{
    if (IsPdfName(path))
        return ReplaceFile(path, ReportPdf(lines, QFileInfo(path).completeBaseName()));
    const int beyond = FirstLineBeyondEightBits(lines);
    if (beyond >= 0)
        return StringTable::tr("Line %1 holds characters that a text file cannot hold: \"%2\". Export the report "
                               "as a PDF file to keep them.")
            .arg(beyond + 1)
            .arg(lines.at(beyond));
    return ReplaceFile(path, TextBytes(lines));
}

bool ExportLines(const QStringList& lines, QString& errorText, QWidget* parent)
{
    errorText.clear();
    const QString path = AskExportPath(parent);
    if (path.isEmpty())
        return false;
    const BusyCursor busy;
    errorText = WriteReportFile(path, lines);
    return true;
}
