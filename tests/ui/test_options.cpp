/*
 * Tests the options dialog opened from the Tools menu. It covers the language list built from the
 * translation files in the program folder, language changes reaching the main window and the open
 * machine windows, no reload when the stored language is chosen again, the two option check boxes
 * and the settings they store, and use from the keyboard. RunOptions registers steps with
 * OnNextDialog before triggering the action, so they run while the dialog is modal. It then
 * processes events so that queued language changes reach the windows before the test checks any
 * texts.
 */
#include "listtesthelpers.h"
#include "machine.h"
#include "machinecontainer.h"
#include "programsettings.h"
#include "uifixture.h"
#include "uitesthelpers.h"

#include "config/dialogoption.h"
#include "machine/dialogstartstopsequence.h"
#include "shell/settingsstore.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace UiTest;

// Counts the language changes the application announces: one for every
// translation installed or removed.
class LanguageChangeCounter : public QObject
{
public:
    // Filtering the application object sees each LanguageChange it receives; the destructor
    // removes the filter, so a counter made on the stack leaves nothing installed.
    LanguageChangeCounter() { qApp->installEventFilter(this); }
    ~LanguageChangeCounter() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false passes every event on to its usual handling.
        return false;
    }
};

class OptionsTest : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The folder named by VARENMIX_PROGRAM_DIR holds the translation files the language tests
        // choose from; a test needing other files sets its own folder.
        SetProgramDirectory(QStringLiteral(VARENMIX_PROGRAM_DIR));
    }

    // Opens the options dialog from the Tools menu and lets steps work in
    // it; a dialog that steps leave open is cancelled.
    void RunOptions(std::function<void(CDialogOption*)> steps)
    {
        bool opened = false;
        OnNextDialog<CDialogOption>([&](CDialogOption* dialog) {
            opened = true;
            steps(dialog);
        });
        main->Action(VarenMix::ActionId::Options)->trigger();
        // If the action showed no dialog, the steps never ran and opened stays false.
        EXPECT_TRUE(opened);
        // The windows hear of a new language through the event loop.
        QApplication::processEvents();
    }
    // Chooses the language and presses OK.
    void ChooseLanguage(const char* language)
    {
        RunOptions([language](CDialogOption* dialog) {
            auto* box = Find<QComboBox>(dialog, "OptLanguageCombo");
            const int item = box->findText(QLatin1String(language));
            // A failed ASSERT leaves only the lambda, so the dialog stays open instead of being
            // accepted.
            ASSERT_GE(item, 0) << language;
            box->setCurrentIndex(item);
            Click(dialog, "OptOkButton");
        });
    }

    static QComboBox* Languages(QWidget* dialog) { return Find<QComboBox>(dialog, "OptLanguageCombo"); }
    static QStringList Items(const QComboBox* box)
    {
        QStringList items;
        for (int item = 0; item < box->count(); ++item)
            items << box->itemText(item);
        return items;
    }
    QStringList MenuTitles() const
    {
        QStringList titles;
        for (const QAction* menu : main->menuBar()->actions())
            titles << menu->text();
        return titles;
    }
    // A key counts as stored only when reading it gives a valid QVariant, so a key never written
    // reads as not stored.
    static bool Stored(const char* key) { return ProgramSettings::Read(QLatin1String(key)).isValid(); }
};

TEST_F(OptionsTest, TheLanguageListOffersEnglishAndTheTranslationsFound)
{
    QTemporaryDir programFolder;
    // The extension is matched in any case: "Deutsch.QM" counts, but "notes.txt" and a file named
    // just "qm" do not. Names are listed in capitals after ENGLISH.
    for (const char* file : {"italiano.qm", "Deutsch.QM", "notes.txt", "qm"})
        QFile(QDir(programFolder.path()).filePath(QLatin1String(file))).open(QIODevice::WriteOnly);
    // A folder is no translation, whatever its name.
    QDir(programFolder.path()).mkdir(QStringLiteral("FRANCAIS.qm"));
    SetProgramDirectory(programFolder.path());

    const struct
    {
        const char* stored;
        const char* selected;
    } cases[] = {
        {"", "ENGLISH"},
        {"ITALIANO", "ITALIANO"},
        {"deutsch", "DEUTSCH"},
        // Its file has gone: the built-in texts are what the user sees.
        {"FRANCAIS", "ENGLISH"},
    };
    for (const auto& c : cases) {
        WriteSetting(QStringLiteral("Settings/Language"), QLatin1String(c.stored));
        // A fresh dialog for each case reads the setting just written.
        CDialogOption dialog(*app, main.get());
        EXPECT_EQ(Items(Languages(&dialog)), (QStringList{"ENGLISH", "DEUTSCH", "ITALIANO"})) << c.stored;
        EXPECT_EQ(Languages(&dialog)->currentText(), QLatin1String(c.selected)) << c.stored;
    }
}

TEST_F(OptionsTest, ChoosingItalianTranslatesTheMainWindowAndTheOpenWindowsAtOnce)
{
    AddMachine(1, QStringLiteral("Lab"));
    ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
    app->ShowWindow(MachineWindow::MachineList, true);
    app->ShowWindow(MachineWindow::StartStop, true);
    const QWidget* list = app->Window(MachineWindow::MachineList);
    const auto* cycles = Find<QComboBox>(app->Window(MachineWindow::StartStop), "StartStopCycleCombo");
    ASSERT_EQ(MenuTitles(), (QStringList{"&File", "View", "Tools", "&?"}));

    ChooseLanguage("ITALIANO");
    // The setting is stored in the spelling the list shows.
    EXPECT_EQ(SettingsStore::getLanguage(), QStringLiteral("ITALIANO"));
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "Visualizza", "Strumenti", "&?"}));
    EXPECT_EQ(main->Action(VarenMix::ActionId::Options)->text(), QStringLiteral("Opzioni"));
    EXPECT_EQ(main->Action(MachineWindow::MachineList)->text(), QStringLiteral("Macchine"));
    EXPECT_EQ(main->statusBar()->currentMessage(), QStringLiteral("Pronto"));
    // The window title of an untitled project is translated as well.
    EXPECT_EQ(ShownTitle(), QStringLiteral("Senza titolo - VarenMIX"));
    // A form's text and a text the window writes in code.
    EXPECT_EQ(Find<QPushButton>(list, "PrjListCloseButton")->text(), QStringLiteral("Chiudi"));
    // The accessible name follows the translated text.
    EXPECT_EQ(Find<QPushButton>(list, "PrjListCloseButton")->accessibleName(), QStringLiteral("Chiudi"));
    EXPECT_EQ(cycles->itemText(0), QStringLiteral("Ciclo macchina 1"));

    // Back to the built-in texts, which the list offers in Italian.
    ChooseLanguage("INGLESE");
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "View", "Tools", "&?"}));
    EXPECT_EQ(main->statusBar()->currentMessage(), QStringLiteral("Ready"));
    EXPECT_EQ(Find<QPushButton>(list, "PrjListCloseButton")->text(), QStringLiteral("Close"));
    EXPECT_EQ(cycles->itemText(0), QStringLiteral("Machine cycle 1"));
}

// A form sets its texts as drawn; a text that shows the window's state is the
// window's own and must keep showing that state in the new language.
TEST_F(OptionsTest, TextsThatShowAWindowsStateKeepItThroughALanguageChange)
{
    AddMachine(1, QStringLiteral("Lab"));
    ASSERT_TRUE(project.Machines().SetCurrentMachine(1, true));
    app->ShowWindow(MachineWindow::Status, true);
    app->ShowWindow(MachineWindow::MachineText, true);
    const QWidget* status = app->Window(MachineWindow::Status);
    const QWidget* messages = app->Window(MachineWindow::MachineText);
    Click(status, "StatusPauseButton");
    auto* tabs = Find<QTabWidget>(messages, "DlgMacTxtTabWidget");
    tabs->setCurrentWidget(Find<QWidget>(messages, "DlgMacTxtReceiveTab"));

    ChooseLanguage("ITALIANO");
    // The expected texts come from the loaded translation, not from literals, so what is checked
    // is the state: "&Resume" shows the status window is still paused, and "Receive" shows the
    // receive tab is still current.
    EXPECT_EQ(Find<QPushButton>(status, "StatusPauseButton")->text(),
              QApplication::translate("StringTable", "&Resume"));
    EXPECT_EQ(Find<QPushButton>(messages, "DlgMacTxtSendReceiveButton")->text(),
              QApplication::translate("CDialogMachineText", "Receive"));
    EXPECT_EQ(messages->windowTitle(), QApplication::translate("StringTable", "Machine messages management"));
}

TEST_F(OptionsTest, ChoosingTheStoredLanguageReloadsNothing)
{
    // Each stored spelling, lower-case "italiano" included, is loaded first and then confirmed
    // with OK; no LanguageChange may follow, and the stored spelling must stay as it was.
    for (const char* language : {"ITALIANO", "ENGLISH", "italiano"}) {
        SettingsStore::setLanguage(QLatin1String(language));
        app->LoadTranslation();
        QApplication::processEvents();
        const QString view = main->menuBar()->actions().at(1)->text();
        // The counter is made after the load's events have been processed, so it counts only what
        // OK causes.
        LanguageChangeCounter changes;
        RunOptions([](CDialogOption* dialog) { Click(dialog, "OptOkButton"); });
        EXPECT_EQ(changes.count, 0) << language;
        EXPECT_EQ(SettingsStore::getLanguage(), QLatin1String(language));
        EXPECT_EQ(main->menuBar()->actions().at(1)->text(), view) << language;
    }
}

TEST_F(OptionsTest, OkStoresOnlyWhatChangedAndCancelNothing)
{
    const struct
    {
        bool toggleMachineList;
        bool toggleConfigCode;
        const char* button;
    } cases[] = {
        {false, false, "OptOkButton"},
        {true, false, "OptOkButton"},
        {false, true, "OptOkButton"},
        {true, true, "OptCancelButton"},
    };
    for (const auto& c : cases) {
        // Each case starts from empty settings apart from the language, so Stored sees only what
        // this run wrote.
        ClearSettings();
        WriteSetting(QStringLiteral("Settings/Language"), QStringLiteral("ENGLISH"));
        RunOptions([&c](CDialogOption* dialog) {
            if (c.toggleMachineList)
                Click(dialog, "OptMachineListCheckBox");
            if (c.toggleConfigCode)
                Click(dialog, "OptConfigCodeCheckBox");
            Click(dialog, c.button);
        });
        // Cancel stores nothing even with both boxes toggled; OK stores the key of each toggled
        // box only.
        const bool ok = QLatin1String(c.button) == QLatin1String("OptOkButton");
        EXPECT_EQ(Stored("Settings/AutomaticMachineList"), ok && c.toggleMachineList) << c.button;
        EXPECT_EQ(Stored("Settings/ConfigCode"), ok && c.toggleConfigCode) << c.button;
        EXPECT_EQ(SettingsStore::getLanguage(), QStringLiteral("ENGLISH"));
    }
}

TEST_F(OptionsTest, TheCheckBoxesShowTheirSettingsAndStoreTheUsersChoice)
{
    for (bool machineList : {false, true}) {
        for (bool configCode : {false, true}) {
            // As an administrator writes them, and as the dialog does.
            WriteSetting(QStringLiteral("Settings/AutomaticMachineList"), machineList ? 1 : 0);
            SettingsStore::setConfigCode(configCode);
            RunOptions([&](CDialogOption* dialog) {
                auto* list = Find<QCheckBox>(dialog, "OptMachineListCheckBox");
                auto* code = Find<QCheckBox>(dialog, "OptConfigCodeCheckBox");
                EXPECT_EQ(list->isChecked(), machineList);
                EXPECT_EQ(code->isChecked(), configCode);
                list->setChecked(!machineList);
                code->setChecked(!configCode);
                Click(dialog, "OptOkButton");
            });
            EXPECT_EQ(SettingsStore::isAutomaticMachineList(), !machineList);
            EXPECT_EQ(SettingsStore::isConfigCode(), !configCode);
            // Reopening must show the stored choices; Cancel then leaves them as they are.
            RunOptions([&](CDialogOption* dialog) {
                EXPECT_EQ(Find<QCheckBox>(dialog, "OptMachineListCheckBox")->isChecked(), !machineList);
                EXPECT_EQ(Find<QCheckBox>(dialog, "OptConfigCodeCheckBox")->isChecked(), !configCode);
                Click(dialog, "OptCancelButton");
            });
        }
    }
}

// The dialog is used from the keyboard alone: the focus starts on the
// language, Tab moves through the check boxes, Space ticks, Enter is OK.
TEST_F(OptionsTest, EveryControlIsNamedAndWorksFromTheKeyboard)
{
    RunOptions([](CDialogOption* dialog) {
        ExpectEveryControlNamed(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
        EXPECT_EQ(Languages(dialog)->accessibleName(), QStringLiteral("Language"));
        EXPECT_EQ(Find<QWidget>(dialog, "OptFunctionsGroup")->accessibleName(), QStringLiteral("Optional functions"));
        // Key clicks go to the focus widget, which is the dialog's own only once the dialog is the
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        EXPECT_EQ(QApplication::focusWidget(), Languages(dialog));
        // Down moves the language one item on; the run ends with ITALIANO stored.
        press(Qt::Key_Down);
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("OptMachineListCheckBox"));
        // Space toggles the machine list box; Return on the next box accepts the dialog without
        // toggling it, so ConfigCode is never stored.
        press(Qt::Key_Space);
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("OptConfigCodeCheckBox"));
        press(Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    });
    EXPECT_EQ(SettingsStore::getLanguage(), QStringLiteral("ITALIANO"));
    EXPECT_FALSE(SettingsStore::isAutomaticMachineList());
    EXPECT_FALSE(Stored("Settings/ConfigCode"));
}

} // namespace
