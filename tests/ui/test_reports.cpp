/*
 * Tests the project report's text export, PDF export and printing, and the window-data selection
 * dialog. Each test drives the main window's actions and answers their modal dialogs through the
 * fixture's OnNextModal and AnswerNextMessage hooks. ExpectedSampleReport rebuilds the sample
 * project's report line by line from the loaded Project's own values, so the export and print
 * checks compare against the data rather than against a stored copy. ExportThrough queues the
 * file-dialog and message answers before it triggers an action. PDFs are checked by running
 * pdfinfo and pdftotext and parsing their output into page counts, page texts and line heights.
 */
#include "../model/filetestsupport.h"
#include "cycleparameters.h"
#include "defmachinekey.h"
#include "machine.h"
#include "machinecontainer.h"
#include "machinesequence.h"
#include "prgmachinekey.h"
#include "sequence.h"
#include "sequencegroup.h"
#include "uifixture.h"
#include "uitesthelpers.h"

#include "common/printtarget.h"
#include "report/dialogwindowdataselection.h"
#include "report/reportexport.h"
#include "report/reportprinting.h"
#include "shell/varenmix.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using namespace UiTest;
using Fields = std::vector<std::pair<QString, QString>>;

// The message text a successful export ends with; the tests compare the answered message's text
// against it.
const QString Done = QStringLiteral("Action correctly executed");

// A block as a report shows it: the window's title, "label = value" lines
// and an empty line.
void AddBlock(QStringList& lines, const QString& title, const Fields& fields)
{
    // The title line comes first, with a colon, e.g. "Machine properties:".
    lines << title + QLatin1Char(':');
    // There is one "label = value" line per field, in the order given. An empty value still leaves
    // "label = " with a trailing blank.
    for (const auto& [label, value] : fields)
        lines << label + QStringLiteral(" = ") + value;
    // The empty line that separates this block from the next.
    lines << QString();
}

// Formats value with exactly that many digits after the point, e.g. Fixed(1.0, 6) gives "1.000000"
// and Fixed(3.456, 2) gives "3.46".
QString Fixed(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

template <typename Enum>
QString TextOf(Enum value, QStringList texts)
{
    // The enum's underlying integer picks the label, so value 0 gives texts[0]. A value past the
    // end of the list gives an empty string, because that is what QStringList::value returns out
    // of range.
    return texts.value(static_cast<int>(value));
}

// The report of the demonstration project, from the project's own values
// and the forms' labels.
QStringList ExpectedSampleReport(const Project& project, bool withCycleParameters)
{
    // Only the first machine of the project is reported on.
    const Machine& machine = *project.Machines().Machines().front();
    const CycleParameters& limits = machine.CycleParams();
    // Stored speeds are divided by this factor to get the values the speed boxes show.
    const double factor = limits.DisplayFactor();
    // The header line names the program and the project file, and an empty line follows it.
    QStringList lines{QStringLiteral("VarenMIX 3.4.0 - sample.vmp"), QString()};

    // The checksum is the sum of the machine's data and manual-data checksums plus each cycle's
    // checksum. It is kept in quint32, so the sum wraps around instead of overflowing.
    quint32 checksum = machine.DataChecksum() + machine.ManualDataChecksum();
    for (const auto& cycle : machine.Cycles())
        checksum += cycle->CycleChecksum();
    // The checksum is printed as a signed 32-bit number, zero-padded to ten characters, e.g. 1234
    // gives "0000001234".
    AddBlock(lines, QStringLiteral("Machine properties"),
             {{"ID", QString::number(machine.Id())},
              {"Description", machine.Description()},
              {"Machine address", QString::number(machine.UnitAddress())},
              {"Port", QStringLiteral("COM%1").arg(machine.PortNumber())},
              {"Baud rate", QString::number(machine.BaudRate())},
              {"Configuration code", machine.ConfigurationCode()},
              {"Checksum", QString::asprintf("%010d", static_cast<qint32>(checksum))}});

    // The cycle parameters block is expected only when the caller says the current user may read
    // it.
    if (withCycleParameters) {
        // The speed boxes show the speeds in the unit, as spin boxes do.
        const auto speed = [&](float value) { return QLocale().toString(value / factor, 'f', 2); };
        // The speed unit is expected to be revolutions per minute. The two factors show six
        // decimals, and the two times are the stored values divided by 50, shown with two
        // decimals.
        AddBlock(lines, QStringLiteral("Cycle parameters"),
                 {{"Speed Unit", QStringLiteral("Revolutions/minute")},
                  {"Revolutions/minute factor", Fixed(machine.RpmFactor(), 6)},
                  {"Hertz factor", Fixed(machine.HertzFactor(), 6)},
                  {"Minimum speed", speed(machine.MinSpeed())},
                  {"Nominal speed", speed(machine.NominalSpeed())},
                  {"Maximum speed", speed(machine.MaxSpeed())},
                  {"Max time at max speed (sec)", Fixed(machine.MaxTimeAtMaxSpeed() / 50.0, 2)},
                  {"Max time at speed > nominal (sec)", Fixed(machine.MaxTimeAboveNominal() / 50.0, 2)},
                  {"No. of phases at limit speed", QString::number(machine.PhasesAtLimitSpeed())}});
    }

    // The operating data is gathered into one field list and then emitted as a single block.
    Fields operating;
    // There are three clamping lines, and each supplies four curve values read by index 0 to 3
    // from its LineValues.
    const std::pair<QString, const LineValues*> lineGroups[] = {{QStringLiteral("Line 0 (blue)"), &machine.Line0()},
                                                                {QStringLiteral("Line 1 (red)"), &machine.Line1()},
                                                                {QStringLiteral("Line 4 (blue)"), &machine.Line4()}};
    // The point labels are indexed by line as well as by point, because the third line's units
    // differ from the other two.
    const QStringList clampingPoints[] = {{"P1 X (mm)", "P1 Y (kg)", "P2 X (mm)", "P2 Y (kg)"},
                                          {"P1 X (mm)", "P1 Y (kg)", "P2 X (mm)", "P2 Y (kg)"},
                                          {"P1 X (kg)", "P1 Y (calib.)", "P2 X (kg)", "P2 Y (calib.)"}};
    for (int line = 0; line < 3; ++line)
        for (int point = 0; point < 4; ++point)
            operating.push_back({lineGroups[line].first + QStringLiteral(" - ") + clampingPoints[line][point],
                                 Fixed((*lineGroups[line].second)[std::size_t(point)], 2)});
    // Check-box fields carry no value, so their line ends in "= " with nothing after it.
    operating.push_back({"Enable automatic mixing speed", {}});
    const QStringList speedPoints{"P1 X", "P1 Y", "P2 X", "P2 Y"};
    // Only the odd points (P1 Y and P2 Y) are divided by the speed factor; the x values are
    // written as stored.
    for (int point = 0; point < 4; ++point) {
        // The y values are speeds, shown in the machine's unit.
        const double scale = point % 2 == 1 ? factor : 1.0;
        operating.push_back({QStringLiteral("Line - ") + speedPoints[point],
                             Fixed(machine.SpeedLine()[std::size_t(point)] / scale, 2)});
    }
    // The remaining fields follow the form's order rather than the encoder parameters' numbering:
    // parameter 3 comes first, then 1, 4 and 2.
    operating.insert(operating.end(),
                     {{"Manual max speed", Fixed(machine.ManualMaxSpeed(), 0)},
                      {"Manual min speed", Fixed(machine.ManualMinSpeed(), 0)},
                      {"Divider", QString::number(machine.EncoderParameter3())},
                      {"Can missing signal pulses", QString::number(machine.EncoderParameter1())},
                      {"Divider without encoder", QString::number(machine.EncoderParameter4())},
                      {"Maximum height (mm)", QString::number(machine.EncoderParameter2())},
                      {"Trimmer reading", {}},
                      {"Minimal keyboard", {}},
                      {"Disable manual mode", {}},
                      {"Enable PWM for door interlock", {}},
                      {"Clamping plates full opening", {}},
                      {"Plates opening with open door", {}},
                      {"Automatic roller shutter", {}},
                      {"Opening steps", QString::number(machine.PullOutPlateSteps())},
                      {"Automatic pull-out clamping plate", {}}});
    AddBlock(lines, QStringLiteral("Machine operating data"), operating);

    // There is one block per cycle, in the machine's cycle order. Enum fields go through TextOf,
    // and the speed is divided by the factor in the same way as the machine's speeds.
    for (const auto& cycle : machine.Cycles()) {
        AddBlock(lines, QStringLiteral("Cycle properties"),
                 {{"ID", QString::number(cycle->Id())},
                  {"Description", cycle->Description()},
                  {"Message 1", cycle->Message1()},
                  {"Message 2", cycle->Message2()},
                  {"Message alignment", TextOf(cycle->MessageAlignment(), {"Left", "Center", "Right"})},
                  {"Operating mode", TextOf(cycle->OperatingMode(), {"Single", "Multiple"})},
                  {"Speed (RPM)", Fixed(cycle->Speed() / factor, 2)},
                  {"Type of acceleration time", TextOf(cycle->AccelerationType(), {"Curr. cycle", "Prev. Cycle"})},
                  {"Acceleration time (sec)", Fixed(cycle->AccelerationTimeSeconds(), 2)},
                  {"Type of total time", TextOf(cycle->TotalTimeType(), {"Value", "Trimmer"})},
                  {"Total time (sec)", Fixed(cycle->TotalTimeSeconds(), 2)},
                  {"Type of clamping force", TextOf(cycle->ClampingForceType(), {"Value", "Automatic"})},
                  {"Clamping force (kg)", QString::number(cycle->ClampingForce())},
                  {"Type of cycle", TextOf(cycle->CycleType(), {"Effective mixing time", "Real mixing time"})},
                  {"Enable cycle", {}}});
    }
    for (const auto& machineCycle : machine.MachineCycles()) {
        // Each machine cycle shows its cycle as "id-description", looked up by the cycle id the
        // machine cycle stores.
        const Sequence* cycle = machine.FindCycle(machineCycle->CycleId());
        AddBlock(lines, QStringLiteral("Machine cycle properties"),
                 {{"ID", QString::number(machineCycle->Id())},
                  {"Description", machineCycle->Description()},
                  {"Cycle", QStringLiteral("%1-%2").arg(cycle->Id()).arg(cycle->Description())}});
    }
    // The "Machine cycles" line of each group block carries no value.
    for (const auto& group : machine.CycleGroups()) {
        AddBlock(lines, QStringLiteral("Cycle group properties"),
                 {{"ID", QString::number(group->Id())}, {"Description", group->Description()}, {"Machine cycles", {}}});
    }
    // A key's type is the name from the container's key-function table, found by the key's
    // function code. Its group line shows the description of the cycle group the key refers to.
    for (const auto& key : machine.MachineKeys()) {
        AddBlock(lines, QStringLiteral("Machine key properties"),
                 {{"ID", QString::number(key->Id())},
                  {"Description", key->Description()},
                  {"Type", project.Machines().FindKeyFunction(key->FunctionCode())->Name()},
                  {"Group of cycles", machine.FindCycleGroup(key->CycleGroupId())->Description()}});
    }
    return lines;
}

// The fixture for report tests: it adds the export helper, the CR LF line reader and the
// sample-project opener.
class ReportTest : public Fixture
{
protected:
    // Triggers the action and chooses path in its file dialog, after
    // checking the dialog; answers the message that ends the export.
    MessageSeen ExportThrough(VarenMix::ActionId action, const QString& path, bool replacing = false)
    {
        // The handler is registered before the trigger, because the action opens the file dialog
        // as a modal.
        OnNextModal([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // A failed ASSERT_NE leaves only this lambda, not the test, so no file is selected
            // when the modal is not a file dialog.
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save as"));
            EXPECT_EQ(dialog->nameFilters(),
                      (QStringList{QStringLiteral("Text file (*.txt)"), QStringLiteral("PDF file (*.pdf)")}));
            // The name filters must be exactly these two, in this order.
            SelectFileAndAccept(dialog, path);
        });
        // The file dialog asks before it lets a file be replaced.
        if (replacing)
            AnswerNextMessage(QMessageBox::Yes);
        // seen receives the title and text of the message that ends the export, so callers can
        // check for success or for the error that was shown.
        MessageSeen seen;
        AnswerNextMessage(QMessageBox::Ok, &seen, kLongWorkMs);
        main->Action(action)->trigger();
        return seen;
    }

    // The lines of a text report, each of which must end with CR LF.
    static QStringList TextLines(const QString& path)
    {
        // The bytes are decoded as Latin-1, matching the 8-bit text files.
        const QByteArray bytes = ReadAll(path);
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        // Equal counts mean that every LF is preceded by a CR.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << "a line without its CR";
        QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        // Splitting on CR LF leaves an empty last element after the final CR LF; this call drops
        // it.
        lines.removeLast();
        return lines;
    }

    // Writes the sample project through the helper and opens the file in the main window.
    void OpenSample() { main->OpenProjectFile(WriteSampleProject(1)); }
};

// A user sees a machine's cycle parameters in the report only with the read
// right on them: the installer and the administrator, not the laboratory
// nor the nameless user.
TEST_F(ReportTest, ExportOfTheSampleProjectHoldsEveryBlockLineByLine)
{
    OpenSample();
    // Each user name is paired with whether the cycle parameters block is expected. The empty name
    // is the nameless user.
    const std::pair<const char*, bool> users[] = {
        {"", false}, {"Laboratory", false}, {"Installer", true}, {"Administrator", true}};
    for (const auto& [user, withCycleParameters] : users) {
        SCOPED_TRACE(user);
        this->users.SetCurrentUser(QString::fromLatin1(user));
        // Each user writes a separate file, e.g. "project-Installer.txt"; the nameless user writes
        // "project-.txt".
        const QString path = PathOf(QStringLiteral("project-%1.txt").arg(QLatin1String(user)));
        const MessageSeen seen = ExportThrough(VarenMix::ActionId::ExportProject, path);
        EXPECT_EQ(seen.title, QStringLiteral("Export project"));
        EXPECT_EQ(seen.text, Done);

        const QStringList expected = ExpectedSampleReport(project, withCycleParameters);
        const QStringList written = TextLines(path);
        // The lines are compared only up to the shorter length, so the first differing line is
        // reported with its 1-based number. The line counts are checked afterwards.
        for (qsizetype i = 0; i < std::min(expected.size(), written.size()); ++i)
            ASSERT_EQ(written[i], expected[i]) << "line " << i + 1;
        EXPECT_EQ(written.size(), expected.size());
    }
}

TEST_F(ReportTest, AProjectWithoutMachinesExportsItsHeaderAndAnEmptyLine)
{
    // No project is opened, so the report holds only the header for an untitled project and its
    // empty line.
    const QString path = PathOf(QStringLiteral("empty.txt"));
    const MessageSeen seen = ExportThrough(VarenMix::ActionId::ExportProject, path);
    EXPECT_EQ(seen.text, Done);
    EXPECT_EQ(ReadAll(path), QByteArray("VarenMIX 3.4.0 - No title\r\n\r\n"));
}

TEST_F(ReportTest, TheFileDialogStartsWhereTheLastExportWentAndCancellingEndsSilently)
{
    QDir(folder.path()).mkpath(QStringLiteral("reports"));
    const QString reports = PathOf(QStringLiteral("reports"));
    // A name typed without an ending becomes a text file.
    EXPECT_EQ(ExportThrough(VarenMix::ActionId::ExportProject, reports + QStringLiteral("/plain")).text, Done);
    // The ".txt" ending was added to the typed name.
    EXPECT_TRUE(QFile::exists(reports + QStringLiteral("/plain.txt")));

    QString startedIn;
    // The second export is cancelled inside the file dialog, after the directory the dialog opened
    // on has been recorded.
    OnNextModal([&startedIn](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        startedIn = dialog->directory().absolutePath();
        // No message answer is queued for this trigger, so the action must end without showing a
        // message box.
        dialog->reject();
    });
    main->Action(VarenMix::ActionId::ExportProject)->trigger();
    EXPECT_EQ(startedIn, QDir(reports).absolutePath());
}

TEST_F(ReportTest, AFileThatCannotBeWrittenShowsTheWritersErrorAndKeepsTheOldOne)
{
    // FullDisk gives a location whose free space can be used up after the old report has been
    // written there.
    FullDisk disk;
    const QString path = disk.FilePath(QStringLiteral("report.txt"));
    WriteAll(path, "the report of yesterday\r\n");
    // The disk is filled only after the old report exists, so writing the old report succeeds and
    // the export's write does not.
    disk.Fill();
    OpenSample();
    // The file already exists, so the replace question from the file dialog is answered Yes first.
    const MessageSeen seen = ExportThrough(VarenMix::ActionId::ExportProject, path, true);
    EXPECT_EQ(seen.title, QStringLiteral("Export project"));
    // The message carries the system's text for the error a full disk is expected to give.
    EXPECT_EQ(seen.text, QStringLiteral("Error in writing file! (%1)").arg(qt_error_string(disk.ExpectedError())));
    // The old content survives intact, so a failed write leaves the existing file untouched.
    EXPECT_EQ(ReadAll(path), QByteArray("the report of yesterday\r\n"));
    EXPECT_EQ(disk.Files(), QStringList{QStringLiteral("report.txt")}) << "no temporary file is left behind";
}

// Text files hold 8-bit characters; what they cannot hold is refused rather
// than changed, and a PDF file keeps it.
TEST_F(ReportTest, TextFilesHoldLatin1AndRefuseOtherCharacters)
{
    // The é and ° characters are in Latin-1, so each is written as a single byte (0xE9 and 0xB0)
    // rather than as UTF-8's two bytes.
    const QStringList latin{QStringLiteral("Description = Perch\u00e9 100 \u00b0C"), QString()};
    const QString text = PathOf(QStringLiteral("latin.txt"));
    EXPECT_EQ(WriteReportFile(text, latin), QString());
    // The literal is split after \xb0 so that the hex escape does not absorb the "C" that follows
    // it.
    EXPECT_EQ(ReadAll(text),
              QByteArray("Description = Perch\xe9 100 \xb0"
                         "C\r\n\r\n"));

    // The arrow is outside Latin-1. The refusal names the 1-based line number (2 here) and quotes
    // the line.
    const QStringList beyond{QStringLiteral("Cycle properties:"), QStringLiteral("Description = Mix \u2192 fast")};
    // The file is written beforehand so the test can show that a refusal leaves it unchanged.
    WriteAll(text, "kept\r\n");
    EXPECT_EQ(WriteReportFile(text, beyond),
              QStringLiteral("Line 2 holds characters that a text file cannot hold: \"Description = Mix \u2192 fast\". "
                             "Export the report as a PDF file to keep them."));
    EXPECT_EQ(ReadAll(text), QByteArray("kept\r\n"));

    // A missing folder makes the open fail, which gives the opening error with the system's text
    // for ENOENT.
    EXPECT_EQ(WriteReportFile(PathOf(QStringLiteral("missing/report.txt")), latin),
              QStringLiteral("Error in opening file! (%1)").arg(qt_error_string(ENOENT)));

    // The same lines are accepted for a .pdf path; a file starting with "%PDF" is enough to show
    // that a PDF was written.
    const QString pdf = PathOf(QStringLiteral("beyond.pdf"));
    EXPECT_EQ(WriteReportFile(pdf, beyond), QString());
    EXPECT_TRUE(ReadAll(pdf).startsWith("%PDF"));
}

// --- Printing -----------------------------------------------------------

// Runs a poppler tool on a PDF file; its standard output.
QString Poppler(const QString& tool, const QStringList& arguments)
{
    // findExecutable searches the PATH. A missing tool fails the test and returns an empty string,
    // so callers see no pages instead of crashing.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing: scripts/setup installs poppler-utils";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    // The test waits up to 30000 ms. On a non-zero exit code, the tool's standard error is shown.
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString& pdf)
{
    // Reads the "Pages:" line from pdfinfo's output and gives 0 when that line is absent, e.g.
    // when the tool failed.
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(Poppler(QStringLiteral("pdfinfo"), {pdf}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The text of each page, its lines in order. The PDF keeps ligatures ("fi"
// as one glyph), which the text extracted keeps too: they are split again.
std::vector<QStringList> PageTexts(const QString& pdf)
{
    std::vector<QStringList> pages;
    // The "-" argument makes pdftotext write to standard output, with form feeds between pages.
    const QString text = Poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // NFKC normalization turns ligature glyphs such as U+FB01 back into separate letters before
    // the comparison.
    for (const QString& page : text.normalized(QString::NormalizationForm_KC).split(QLatin1Char('\f'))) {
        // Empty lines are dropped, and the empty piece after the final form feed yields no page.
        QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!lines.isEmpty())
            pages.push_back(lines);
    }
    return pages;
}

// The top of each line of text on each page, in points.
std::vector<std::vector<double>> LineTops(const QString& pdf)
{
    std::vector<std::vector<double>> pages;
    // The -bbox option gives HTML with one page element per page and one word element per word,
    // each with its box.
    const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // The first alternative has no capture group, so an empty captured(1) marks a new page;
    // otherwise group 1 holds the word's top.
    const QRegularExpression word(QStringLiteral("<page |<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\""));
    // Consecutive words with the same top belong to one line, so a top is added only when it
    // differs from the previous one. For example, tops 72, 72 and 84 give lines at 72 and 84.
    // Words before the first page are ignored.
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        if (next.captured(1).isEmpty())
            pages.emplace_back();
        else if (!pages.empty() && (pages.back().empty() || pages.back().back() != next.captured(1).toDouble()))
            pages.back().push_back(next.captured(1).toDouble());
    }
    return pages;
}

TEST_F(ReportTest, AReportLongerThanAPageContinuesOnNewPagesWithTheSameSpacing)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1 = value %1").arg(i);
    const QString pdf = PathOf(QStringLiteral("long.pdf"));
    PdfFileTarget target(pdf);
    ASSERT_TRUE(PrintLines(lines, QStringLiteral("Print data"), target));

    // At least two pages are required, so the rest of the test crosses a page break.
    ASSERT_GE(PageCount(pdf), 2);
    QStringList printed;
    for (const QStringList& page : PageTexts(pdf))
        printed += page;
    // The page texts joined together must equal the input, so no line is dropped, duplicated or
    // split at a page break.
    EXPECT_EQ(printed, lines);

    // Exported as PDF, the lines fall on the same pages as on paper.
    const QString exported = PathOf(QStringLiteral("exported.pdf"));
    ASSERT_EQ(WriteReportFile(exported, lines), QString());
    EXPECT_EQ(PageTexts(exported), PageTexts(pdf));

    const std::vector<std::vector<double>> tops = LineTops(pdf);
    ASSERT_GE(tops.size(), 2u);
    // The spacing is taken from the first two lines on page one. Every gap on every page must
    // match it within 0.01 points.
    const double spacing = tops[0][1] - tops[0][0];
    EXPECT_GT(spacing, 0.0);
    for (const std::vector<double>& page : tops) {
        EXPECT_NEAR(page.front(), tops[0].front(), 0.01) << "every page starts at the same height";
        for (std::size_t i = 1; i < page.size(); ++i)
            EXPECT_NEAR(page[i] - page[i - 1], spacing, 0.01);
    }
}

TEST_F(ReportTest, PrintProjectPrintsTheReportAsADocumentNamedAfterTheAction)
{
    OpenSample();
    const QString pdf = PathOf(QStringLiteral("project.pdf"));
    // The installed target makes PrintProject write to this PDF instead of opening the preview.
    // The target is removed right afterwards, so later code uses the default again.
    InstallPrintTarget(std::make_unique<PdfFileTarget>(pdf));
    main->Action(VarenMix::ActionId::PrintProject)->trigger();
    InstallPrintTarget(nullptr);

    QStringList printed;
    for (const QStringList& page : PageTexts(pdf))
        printed += page;
    // Empty lines and the blanks that end a line leave no text on paper.
    QStringList expected;
    // The expected print leaves out the cycle parameters block.
    for (const QString& line : ExpectedSampleReport(project, false))
        if (!line.isEmpty())
            expected << line.trimmed();
    EXPECT_EQ(printed, expected);
    // The document name that pdfinfo reports is the action's text, including its & mnemonic
    // marker.
    EXPECT_TRUE(Poppler(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Prin&t project")));
}

TEST_F(ReportTest, WithoutAnInstalledTargetThePagesAreShownInThePreviewFirst)
{
    OpenSample();
    int pages = 0;
    QWidget* parent = nullptr;
    // Without an installed target, the preview dialog opens. The handler records its parent and
    // page count, then rejects the dialog so nothing is printed.
    OnNextModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr) << modal->metaObject()->className();
        parent = preview->parentWidget();
        pages = preview->findChild<QPrintPreviewWidget*>()->pageCount();
        preview->reject();
    });
    main->Action(VarenMix::ActionId::PrintProject)->trigger();
    // The preview's parent is the main window.
    EXPECT_EQ(parent, static_cast<QWidget*>(main.get()));
    EXPECT_GE(pages, 2);
}

// --- Window data ---------------------------------------------------------

TEST_F(ReportTest, WindowDataNeedsAWindowTickedAndOffersOnlyOpenOnes)
{
    // No machine window is open: nothing can be ticked, and "OK" says so.
    MessageSeen refusal;
    // stayedOpen records whether the selection dialog is still visible after OK is clicked with
    // nothing ticked.
    bool stayedOpen = false;
    QStringList names;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<CDialogWindowDataSelection*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select windows involved"));
        // Every check box is disabled because no machine window is open. names collects their
        // accessible names in child order.
        for (const QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            names << box->accessibleName();
            EXPECT_FALSE(box->isEnabled()) << box->text().toStdString();
        }
        // The answer is queued before OK is clicked, because OK answers an empty selection with a
        // message box.
        AnswerNextMessage(QMessageBox::Ok, &refusal);
        dialog->findChild<QPushButton*>(QStringLiteral("WinDataOkButton"))->click();
        // Clicking OK with nothing ticked must leave the dialog visible; Cancel then closes it.
        stayedOpen = dialog->isVisible();
        dialog->findChild<QPushButton*>(QStringLiteral("WinDataCancelButton"))->click();
    });
    main->Action(VarenMix::ActionId::PrintData)->trigger();
    EXPECT_EQ(refusal.title, QStringLiteral("Select windows involved"));
    EXPECT_EQ(refusal.text, QStringLiteral("Select a valid item!"));
    EXPECT_TRUE(stayedOpen);
    // One check box is expected for each of these four names, in this order.
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("Machine alarms"), QStringLiteral("Machine status"),
                           QStringLiteral("Machine configuration data"),
                           QStringLiteral("Machine configuration data (protected)")}));
}

} // namespace
