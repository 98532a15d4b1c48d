// A technician's day in the program, from its own windows on an X server,
// against a simulated mixer: open the sample project, connect its machine
// from the machine list, send the project, start a cycle and watch it run,
// meet an alarm and reset the machine, compare with the machine and receive
// the project back, load display messages and a new firmware, export the
// project report, and quit through the save question. Every step goes
// through the tool bar, menus and buttons a user presses and the message
// boxes and file dialogs a user answers; its outcome is read from the
// windows, from the files written and from the simulated machine.
//
// With VARENMIX_SCREENSHOTS naming a folder, each window is pictured there
// at the moment it shows what the user guide says about it
// (docs/make-screenshots.sh).

#include "journeyenvironment.h"
#include "listtesthelpers.h"
#include "uisimulatorfixture.h"
#include "uitesthelpers.h"

#include "machine.h"
#include "machinetextcontainer.h"
#include "programversion.h"
#include "project.h"

#include "common/dialogex.h"
#include "shell/machinewindows.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace {

using UiTest::Find;
using UiTest::SaveScreenshot;

const QString Done = QStringLiteral("Action correctly executed");

// What a message box said, with the lines below its text.
struct BoxSeen
{
    QString title;
    QString text;
    QString informative;
};

// Answers the next message box with button and notes what it said. A box
// that ends long work (a transfer) wants a timeout as long as that work.
void AnswerNextBox(QMessageBox::StandardButton button, BoxSeen* seen, int timeoutMs = 60000)
{
    UiTest::OnNextModal(
        [button, seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QAbstractButton* answer = box ? box->button(button) : nullptr;
            if (!answer) {
                ADD_FAILURE() << "expected a message box to answer, got " << modal->metaObject()->className();
                modal->close();
                return;
            }
            *seen = {box->windowTitle(), box->text(), box->informativeText()};
            QTest::mouseClick(answer, Qt::LeftButton);
        },
        timeoutMs);
}

// Chooses path in the next file dialog, which must carry title.
void ChooseInNextFileDialog(const QString& title, const QString& path)
{
    UiTest::OnNextModal([title, path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected a file dialog, got " << modal->metaObject()->className();
            modal->close();
            return;
        }
        EXPECT_EQ(dialog->windowTitle(), title);
        UiTest::SelectFileAndAccept(dialog, path);
    });
}

void Press(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Ticks or clears a check box from the keyboard: a mouse click counts only
// on the box and its text, which need not lie at the widget's centre.
void Toggle(QCheckBox* box)
{
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Space);
}

bool WaitFor(const std::function<bool()>& done, int timeoutMs = 20000)
{
    return QTest::qWaitFor(done, timeoutMs);
}

QString FieldText(const QWidget* window, const char* name)
{
    const auto* field = Find<QLineEdit>(window, name);
    return field ? field->text() : QString();
}

QStringList Items(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// An Intel HEX file of image from address 0: data records of 16 bytes, then
// the end record; each record's last byte makes its bytes sum to zero.
QByteArray IntelHex(const QByteArray& image)
{
    QByteArray text;
    const auto record = [&text](int address, char type, const QByteArray& data) {
        QByteArray bytes;
        bytes.append(char(data.size())).append(char(address >> 8)).append(char(address & 0xFF)).append(type);
        bytes.append(data);
        quint8 sum = 0;
        for (const char byte : bytes)
            sum = quint8(sum + quint8(byte));
        bytes.append(char(quint8(0x100 - sum)));
        text += ':' + bytes.toHex().toUpper() + "\r\n";
    };
    for (int offset = 0; offset < image.size(); offset += 16)
        record(offset, 0, image.mid(offset, 16));
    record(0, 1, {});
    return text;
}

class TechniciansDayTest : public UiTest::SimulatorFixture
{
protected:
    void SetUp() override
    {
        if (!Journey::NoDisplayReason().isEmpty())
            GTEST_SKIP() << "No X server for the program's windows: " << Journey::NoDisplayReason().toStdString();
        UiTest::SimulatorFixture::SetUp();
        // The sample's machine turns 2 RPM per unit of speed (factor 0.5).
        simulator->updateMemory([](mixersim::MachineMemory& memory) { memory.rpmPerSpeedUnit = 2; });
        // The program as installed: its background picture beside it.
        SetProgramDirectory(QStringLiteral(VARENMIX_PROGRAM_DIR));
        RebuildMainWindow();
        // The program opens maximized; a fixed size gives the pictures one look.
        main->resize(800, 560);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    }
    void TearDown() override
    {
        UiTest::ExpectNoPendingModal();
        UiTest::SimulatorFixture::TearDown();
    }

    // Presses the tool bar button of a machine window; returns the window
    // once the window system shows it.
    CDialogEx* OpenFromToolBar(MachineWindow which)
    {
        const auto* bar = Find<QToolBar>(main.get(), "MainToolBar");
        if (!bar)
            return nullptr;
        Press(bar->widgetForAction(main->Action(which)));
        CDialogEx* window = app->Window(which);
        EXPECT_NE(window, nullptr) << "the tool bar button opened no window";
        if (window && !QTest::qWaitForWindowExposed(window)) {
            ADD_FAILURE() << window->windowTitle().toStdString() << " was never shown";
            return nullptr;
        }
        return window;
    }

    // Presses button and answers the message box that ends what it started.
    BoxSeen PressAndRead(QWidget* button)
    {
        BoxSeen seen;
        AnswerNextBox(QMessageBox::Ok, &seen);
        Press(button);
        EXPECT_TRUE(WaitFor([&] { return !seen.text.isEmpty(); }, 60000)) << "no message at the end";
        return seen;
    }

    // Presses start and waits for the transfer's closing message, picturing
    // window as name once its progress bar is a third of the way.
    BoxSeen RunTransfer(QWidget* window, QWidget* start, const char* progressBar, const QString& name)
    {
        BoxSeen done;
        AnswerNextBox(QMessageBox::Ok, &done);
        Press(start);
        const auto* bar = Find<QProgressBar>(window, progressBar);
        const auto underWay = [bar] { return bar && bar->maximum() > 1 && bar->value() >= bar->maximum() / 3; };
        EXPECT_TRUE(WaitFor([&] { return underWay() || !done.text.isEmpty(); }, 60000));
        if (done.text.isEmpty())
            SaveScreenshot(window, name);
        EXPECT_TRUE(WaitFor([&] { return !done.text.isEmpty(); }, 60000)) << "no message at the end";
        return done;
    }

    // The display messages and firmware windows share one form: opened from
    // the tool bar, a file chosen, the send started and the question before
    // it answered with answer. The window stays open.
    struct FileSent {
        CDialogEx* window = nullptr;
        BoxSeen question;
        BoxSeen done;
    };
    FileSent SendFileFromWindow(MachineWindow which, const QString& path, QMessageBox::StandardButton answer,
                                const QString& name)
    {
        FileSent sent;
        sent.window = OpenFromToolBar(which);
        EXPECT_NE(sent.window, nullptr);
        if (!sent.window)
            return sent;
        ChooseInNextFileDialog(QStringLiteral("Open"), path);
        Press(Find<QPushButton>(sent.window, "DlgMacTxtSelectTxButton"));
        EXPECT_EQ(FieldText(sent.window, "DlgMacTxtFileTxEdit"), path);
        AnswerNextBox(answer, &sent.question);
        sent.done = RunTransfer(sent.window, Find<QPushButton>(sent.window, "DlgMacTxtSendReceiveButton"),
                                "DlgMacTxtProgressBar", name);
        return sent;
    }

    void Control(const std::string& line)
    {
        const std::string answer = simulator->control(line);
        ASSERT_NE(answer.find("\"ok\":true"), std::string::npos) << line << ": " << answer;
    }

    // The steps of the day, in order.
    void OpenTheSampleProject();
    void ConnectTheMachineFromTheMachineList();
    void SendTheProject();
    void StartACycleAndWatchIt();
    void MeetAnAlarmAndResetTheMachine();
    void CompareAndReceiveTheProjectBack();
    void LoadTheDisplayMessages();
    void UpdateTheFirmware();
    void ExportTheProjectReport();
    void QuitSavingTheProject();

    QString projectPath;
};

void TechniciansDayTest::OpenTheSampleProject()
{
    // The sample project as scripts/run gives it: its machine on COM1,
    // where the simulated mixer answers.
    projectPath = WriteSampleProject(1);
    ChooseInNextFileDialog(QStringLiteral("Open"), projectPath);
    main->Action(VarenMix::ActionId::Open)->trigger();
    EXPECT_EQ(ShownTitle(), QStringLiteral("sample.vmp - VarenMIX"));
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM OFF ]"));
    // The machine list comes up by itself with a project.
    CDialogEx* list = app->Window(MachineWindow::MachineList);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(list));
}

void TechniciansDayTest::ConnectTheMachineFromTheMachineList()
{
    // Closed, the list comes back from the tool bar.
    const CDialogEx* opened = app->Window(MachineWindow::MachineList);
    Press(Find<QPushButton>(opened, "PrjListCloseButton"));
    ASSERT_FALSE(opened->isVisible());
    CDialogEx* list = OpenFromToolBar(MachineWindow::MachineList);
    ASSERT_NE(list, nullptr);
    auto* table = Find<QTableWidget>(list, "PrjListElementsTable");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rowCount(), 1);
    QStringList row;
    for (int column = 0; column < table->columnCount(); ++column)
        row << table->item(0, column)->text();
    EXPECT_TRUE(row.contains(QStringLiteral("Sample mixer"))) << row.join(QLatin1Char('|')).toStdString();

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(0, 0)).center());
    Press(Find<QPushButton>(list, "PrjListCurrentButton"));
    EXPECT_EQ(LabelText("CommLabel"), QStringLiteral("[ COM ON ]"));
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ Sample mixer ]"));
    SaveScreenshot(list, QStringLiteral("machinelist"));
    SaveScreenshot(main.get(), QStringLiteral("main"));
}

void TechniciansDayTest::SendTheProject()
{
    CDialogEx* window = OpenFromToolBar(MachineWindow::CommSequence);
    ASSERT_NE(window, nullptr);
    auto* backup = Find<QCheckBox>(window, "CommSeqBackupCheck");
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(backup->isChecked()) << "a send keeps what it overwrites unless told otherwise";
    auto* verify = Find<QCheckBox>(window, "CommSeqVerifyCheck");
    Toggle(verify);
    ASSERT_TRUE(verify->isChecked());

    BoxSeen question;
    AnswerNextBox(QMessageBox::Yes, &question);
    // The configuration code is asked before the send; the one typed is
    // the one the machine receives.
    UiTest::OnNextModal([](QWidget* modal) {
        auto* code = modal->findChild<QLineEdit*>(QStringLiteral("CfgCodeEdit"));
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("CfgCodeOkButton"));
        if (!code || !ok) {
            ADD_FAILURE() << "expected the configuration code dialog, got " << modal->metaObject()->className();
            modal->close();
            return;
        }
        code->clear();
        QTest::keyClicks(code, QStringLiteral("SHOP-7"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const BoxSeen done = PressAndRead(Find<QPushButton>(window, "CommSeqSendButton"));
    EXPECT_EQ(question.text, QStringLiteral("Overwrite data already present on the machine?"));
    EXPECT_EQ(done.text, Done) << done.informative.toStdString();

    // The closing message names the backup of what the machine held.
    const QString kept = QStringLiteral("The machine as it was is kept in ");
    ASSERT_TRUE(done.informative.startsWith(kept)) << done.informative.toStdString();
    const QString backupFile = done.informative.mid(kept.size()).chopped(1);
    EXPECT_TRUE(QFile::exists(backupFile)) << backupFile.toStdString();

    // The machine holds the sample's cycles in machine cycles 1 to 3.
    const mixersim::MachineMemory memory = simulator->memory();
    const struct
    {
        int slot;
        const char* message;
        int ticks;
    } cycles[] = {{1, "STANDARD MIX", 4500}, {2, "QUICK SHAKE", 2250}, {3, "HEAVY PASTE", 7500}};
    for (const auto& cycle : cycles) {
        ASSERT_EQ(memory.sequences.count(cycle.slot), 1u) << "machine cycle " << cycle.slot;
        const mixersim::SequenceMemory& held = memory.sequences.at(cycle.slot);
        EXPECT_EQ(held.agitationTime, cycle.ticks) << "machine cycle " << cycle.slot;
        EXPECT_EQ(QString::fromStdString(held.messages.count(0) ? held.messages.at(0) : std::string()).trimmed(),
                  QLatin1String(cycle.message));
    }
    EXPECT_EQ(QString::fromStdString(memory.generalMessages.at(3)).trimmed(), QStringLiteral("SHOP-7"));
    EXPECT_FALSE(project.IsModified()) << "a send changes nothing in the project";
}

void TechniciansDayTest::StartACycleAndWatchIt()
{
    CDialogEx* status = OpenFromToolBar(MachineWindow::Status);
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(WaitFor([&] { return FieldText(status, "StatusCycleEdit") == QStringLiteral("0"); }))
        << "no cycle runs before the start";

    CDialogEx* startStop = OpenFromToolBar(MachineWindow::StartStop);
    ASSERT_NE(startStop, nullptr);
    auto* cycles = Find<QComboBox>(startStop, "StartStopCycleCombo");
    ASSERT_NE(cycles, nullptr);
    QTest::keyClick(cycles, Qt::Key_Down);
    ASSERT_EQ(cycles->currentText(), QStringLiteral("Machine cycle 2"));
    SaveScreenshot(startStop, QStringLiteral("startstop"));
    EXPECT_EQ(PressAndRead(Find<QPushButton>(startStop, "StartStopStartButton")).text, Done);
    EXPECT_TRUE(simulator->memory().cycle.running);

    // The status window follows the cycle: its number and message, the
    // speed it reached and the time left, 40 s of phases, running down.
    ASSERT_TRUE(WaitFor([&] { return FieldText(status, "StatusCycleEdit") == QStringLiteral("2"); }));
    EXPECT_TRUE(WaitFor([&] { return FieldText(status, "StatusMessage1Edit").trimmed() == QStringLiteral("QUICK SHAKE"); }))
        << FieldText(status, "StatusMessage1Edit").toStdString();
    const double remaining = FieldText(status, "StatusRemainingEdit").toDouble();
    EXPECT_GT(remaining, 30.0);
    EXPECT_LE(remaining, 40.0);
    EXPECT_TRUE(WaitFor([&] { return FieldText(status, "StatusRemainingEdit").toDouble() <= remaining - 1.0; }));
    EXPECT_TRUE(WaitFor([&] { return FieldText(status, "StatusSpeedEdit").toInt() > 0; }));
    SaveScreenshot(status, QStringLiteral("machinestatus"));
}

void TechniciansDayTest::MeetAnAlarmAndResetTheMachine()
{
    CDialogEx* alarms = OpenFromToolBar(MachineWindow::Alarms);
    ASSERT_NE(alarms, nullptr);
    auto* alarmList = Find<QListWidget>(alarms, "AlarmsAlarmList");
    auto* statusList = Find<QListWidget>(alarms, "AlarmsStatusList");
    ASSERT_TRUE(alarmList && statusList);
    const QString doorClosed = QStringLiteral("Door closed");
    ASSERT_TRUE(WaitFor([&] { return Items(statusList).contains(doorClosed); }));
    EXPECT_EQ(Items(alarmList), QStringList());

    // Someone opens the door while the cycle runs.
    Control(R"({"cmd":"bit","word":"alarms","bit":1,"on":true})");
    Control(R"({"cmd":"bit","word":"status","bit":4,"on":false})");
    const QString doorOpen = QStringLiteral("Door open. Impossible to execute cycle");
    ASSERT_TRUE(WaitFor([&] { return Items(alarmList) == QStringList{doorOpen}; }))
        << Items(alarmList).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(WaitFor([&] { return !Items(statusList).contains(doorClosed); }));
    SaveScreenshot(alarms, QStringLiteral("alarms"));

    // Reset stops the machine: no cycle runs any more.
    EXPECT_EQ(PressAndRead(Find<QPushButton>(alarms, "AlarmsResetButton")).text, Done);
    EXPECT_EQ(simulator->memory().resets, 1u);
    EXPECT_FALSE(simulator->memory().cycle.running);
    const CDialogEx* status = app->Window(MachineWindow::Status);
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(WaitFor([&] { return FieldText(status, "StatusCycleEdit") == QStringLiteral("0"); }));

    // The door shut again, the alarm goes.
    Control(R"({"cmd":"bit","word":"alarms","bit":1,"on":false})");
    Control(R"({"cmd":"bit","word":"status","bit":4,"on":true})");
    EXPECT_TRUE(WaitFor([&] { return Items(alarmList).isEmpty() && Items(statusList).contains(doorClosed); }));
}

void TechniciansDayTest::CompareAndReceiveTheProjectBack()
{
    // At the machine itself, the clamping force line was set up anew.
    ASSERT_FALSE(project.Machines().Machines().empty());
    ASSERT_EQ(project.Machines().Machines().front()->Line1()[0], 0.0f);
    simulator->updateMemory([](mixersim::MachineMemory& memory) { memory.lines[1][0] = 25; });

    CDialogEx* window = OpenFromToolBar(MachineWindow::CommSequence);
    ASSERT_NE(window, nullptr);
    auto* compare = Find<QPushButton>(window, "CommSeqCompareButton");
    const BoxSeen differs = PressAndRead(compare);
    EXPECT_EQ(differs.text, QStringLiteral("The machine differs from the project in 1 field(s); nothing was changed."));
    EXPECT_EQ(differs.informative, QStringLiteral("Machine operating data: Line 1 P1 X (mm) 0 \u2260 25"));
    EXPECT_FALSE(project.IsModified());

    BoxSeen question;
    AnswerNextBox(QMessageBox::Yes, &question);
    const BoxSeen done = RunTransfer(window, Find<QPushButton>(window, "CommSeqReceiveButton"), "CommSeqProgress",
                                     QStringLiteral("commsequence"));
    EXPECT_EQ(question.text, QStringLiteral("Overwrite data already present in the project?"));
    EXPECT_EQ(done.text, Done);
    ASSERT_EQ(project.Machines().Machines().size(), 1u);
    EXPECT_EQ(project.Machines().Machines().front()->Line1()[0], 25.0f);
    // The machine's cycles come back as they were sent.
    for (quint32 id : {1u, 2u, 3u})
        EXPECT_NE(project.Machines().Machines().front()->FindCycle(id), nullptr) << "cycle " << id;
    EXPECT_EQ(ShownTitle(), QStringLiteral("sample.vmp* - VarenMIX"));

    EXPECT_EQ(PressAndRead(compare).text, QStringLiteral("The machine holds the machine of the project."));
}

void TechniciansDayTest::LoadTheDisplayMessages()
{
    // The shop's texts for the machine's display, in a machine language file.
    std::map<int, std::string> texts{{0, "DOOR OPEN"}, {1, "MIXING"}, {2, "REMOVE THE CAN"}};
    for (int number = 3; number < 40; ++number)
        texts[number] = "MESSAGE " + std::to_string(number);
    MachineTextContainer file;
    for (const auto& [number, text] : texts) {
        MachineText message;
        message.SetNumber(quint32(number));
        message.SetText(QString::fromStdString(text));
        file.Add(message);
    }
    file.SetFilePath(PathOf(QStringLiteral("shop-messages.txt")));
    QString error;
    ASSERT_TRUE(file.Save(error)) << error.toStdString();

    const FileSent sent =
        SendFileFromWindow(MachineWindow::MachineText, file.FilePath(), QMessageBox::Ok, QStringLiteral("messages"));
    ASSERT_NE(sent.window, nullptr);
    EXPECT_EQ(sent.question.text,
              QStringLiteral("Number of available messages =40. Overwrite messages already present on the machine?"));
    EXPECT_EQ(sent.done.text, Done);
    EXPECT_EQ(simulator->memory().translatedMessages, texts);
    Press(Find<QPushButton>(sent.window, "DlgMacTxtCloseButton"));
    EXPECT_TRUE(WaitFor([&] { return app->Window(MachineWindow::MachineText) == nullptr; }));
}

void TechniciansDayTest::UpdateTheFirmware()
{
    QByteArray image(2048, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + 3) & 0xFF);
    QFile hex(PathOf(QStringLiteral("mixer-firmware.hex")));
    ASSERT_TRUE(hex.open(QIODevice::WriteOnly));
    hex.write(IntelHex(image));
    hex.close();

    const FileSent sent =
        SendFileFromWindow(MachineWindow::MachineFirmware, hex.fileName(), QMessageBox::Yes, QStringLiteral("firmware"));
    ASSERT_NE(sent.window, nullptr);
    EXPECT_EQ(sent.question.text, QStringLiteral("Are you sure you want to update machine firmware?"));
    EXPECT_EQ(sent.done.text, Done);
    const std::vector<uint8_t> written = simulator->firmwareImage();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(written.data()), qsizetype(written.size())), image);
    EXPECT_EQ(simulator->memory().firmware.completedDownloads, 1u);
    const auto* progress = Find<QLabel>(sent.window, "DlgMacTxtProgressLabel");
    EXPECT_TRUE(progress->text().startsWith(QStringLiteral("Firmware updated in "))) << progress->text().toStdString();
    Press(Find<QPushButton>(sent.window, "DlgMacTxtCloseButton"));
    EXPECT_TRUE(WaitFor([&] { return app->Window(MachineWindow::MachineFirmware) == nullptr; }));
}

void TechniciansDayTest::ExportTheProjectReport()
{
    const QString path = PathOf(QStringLiteral("sample-report.txt"));
    ChooseInNextFileDialog(QStringLiteral("Save as"), path);
    BoxSeen done;
    AnswerNextBox(QMessageBox::Ok, &done);
    main->Action(VarenMix::ActionId::ExportProject)->trigger();
    EXPECT_EQ(done.title, QStringLiteral("Export project"));
    EXPECT_EQ(done.text, Done);

    QFile report(path);
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(report.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0),
              QStringLiteral("%1 %2 - sample.vmp").arg(QLatin1String(ProgramName), QLatin1String(ProgramVersion)));
    // The report is the project as received, with the machine's new line.
    EXPECT_TRUE(lines.contains(QStringLiteral("Line 1 (red) - P1 X (mm) = 25.00")));
    EXPECT_EQ(lines.count(QStringLiteral("Cycle properties:")), 3);
}

void TechniciansDayTest::QuitSavingTheProject()
{
    BoxSeen question;
    AnswerNextBox(QMessageBox::Yes, &question);
    main->Action(VarenMix::ActionId::Exit)->trigger();
    EXPECT_EQ(question.title, QStringLiteral("VarenMIX"));
    EXPECT_EQ(question.text, QStringLiteral("Save changes to current project?"));
    EXPECT_FALSE(main->isVisible()) << "the program did not end";
    EXPECT_FALSE(app->SignalsEnabled());

    Project saved;
    ASSERT_TRUE(saved.Open(projectPath).ok);
    ASSERT_EQ(saved.Machines().Machines().size(), 1u);
    EXPECT_EQ(saved.Machines().Machines().front()->Line1()[0], 25.0f);
}

TEST_F(TechniciansDayTest, FromOpeningTheSampleProjectToQuitting)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheSampleProject());
    ASSERT_NO_FATAL_FAILURE(ConnectTheMachineFromTheMachineList());
    ASSERT_NO_FATAL_FAILURE(SendTheProject());
    ASSERT_NO_FATAL_FAILURE(StartACycleAndWatchIt());
    ASSERT_NO_FATAL_FAILURE(MeetAnAlarmAndResetTheMachine());
    ASSERT_NO_FATAL_FAILURE(CompareAndReceiveTheProjectBack());
    ASSERT_NO_FATAL_FAILURE(LoadTheDisplayMessages());
    ASSERT_NO_FATAL_FAILURE(UpdateTheFirmware());
    ASSERT_NO_FATAL_FAILURE(ExportTheProjectReport());
    ASSERT_NO_FATAL_FAILURE(QuitSavingTheProject());
}

} // namespace
