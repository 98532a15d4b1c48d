#include "project.h"
#include "uifixture.h"
#include "uitesthelpers.h"
#include "userscontainer.h"

#include "common/messagehelpers.h"
#include "shell/dialoguserconnection.h"
#include "shell/settingsstore.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

class TranslationTest : public UiTest::Fixture
{
protected:
    void SetUp() override
    {
        UiTest::Fixture::SetUp();
        SetProgramDirectory(QStringLiteral(VARENMIX_PROGRAM_DIR));
    }
    void TearDown() override
    {
        UiTest::Fixture::TearDown();
        // Whatever a test installed goes with the application object.
        EXPECT_EQ(QApplication::translate("StringTable", "Ready"), QStringLiteral("Ready"));
        EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
    }

    static QString Ready() { return QApplication::translate("StringTable", "Ready"); }
    // A text of Qt's own, on the standard buttons.
    static QString QtCancel() { return QApplication::translate("QPlatformTheme", "Cancel"); }

    void UseLanguage(const char* language)
    {
        SettingsStore::setLanguage(QLatin1String(language));
        app->LoadTranslation();
    }
};

TEST_F(TranslationTest, TheLanguageSettingFindsItsFileWhateverTheLetterCase)
{
    for (const char* language : {"ITALIANO", "italiano", "Italiano"}) {
        SettingsStore::setLanguage(QLatin1String(language));
        app->LoadTranslation();
        EXPECT_EQ(Ready(), QStringLiteral("Pronto")) << language;
    }
    RebuildMainWindow();
    EXPECT_EQ(main->menuBar()->actions().at(1)->text(), QStringLiteral("Visualizza"));
    EXPECT_EQ(main->statusBar()->currentMessage(), QStringLiteral("Pronto"));
    EXPECT_EQ(LabelText("MachineLabel"), QStringLiteral("[ Nessuna macchina ]"));
    EXPECT_EQ(ShownTitle(), QStringLiteral("Senza titolo - VarenMIX"));
}

TEST_F(TranslationTest, ALanguageWithoutAFileAndNoLanguageGiveTheBuiltInTexts)
{
    SettingsStore::setLanguage(QStringLiteral("ITALIANO"));
    app->LoadTranslation();
    ASSERT_EQ(Ready(), QStringLiteral("Pronto"));

    // The options dialog stores "ENGLISH", for which there is no file.
    SettingsStore::setLanguage(QStringLiteral("ENGLISH"));
    app->LoadTranslation();
    EXPECT_EQ(Ready(), QStringLiteral("Ready"));

    SettingsStore::setLanguage(QStringLiteral("ITALIANO"));
    app->LoadTranslation();
    SettingsStore::setLanguage(QString());
    app->LoadTranslation();
    EXPECT_EQ(Ready(), QStringLiteral("Ready"));
}

// Qt's dialogs and standard buttons speak the language of the program's own
// texts: Qt's catalogue for it is loaded beside the program's.
TEST_F(TranslationTest, QtsOwnTextsFollowTheLanguage)
{
    UseLanguage("ITALIANO");
    QStringList buttons;
    UiTest::OnNextModal([&buttons](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            buttons << box->button(button)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    AskQuestion(main.get(), QStringLiteral("VarenMIX"), QStringLiteral("?"), QMessageBox::Yes, QMessageBox::No,
                QMessageBox::Cancel);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Sì"), QStringLiteral("&No"), QStringLiteral("Annulla")}));

    UseLanguage("ENGLISH");
    EXPECT_EQ(QtCancel(), QStringLiteral("Cancel"));
}

// The logon dialog's "Log off" and the File menu's "Exit" sit side by side in
// the user's mind: one ends a logon, the other the program.
TEST_F(TranslationTest, LogOffAndExitAreDifferentWords)
{
    UseLanguage("ITALIANO");
    RebuildMainWindow();
    CDialogUserConnection logon(users, main.get());
    QString logOff = logon.findChild<QPushButton*>(QStringLiteral("UsrConLogoffButton"))->text();
    QString exit = main->Action(VarenMix::ActionId::Exit)->text();
    EXPECT_NE(logOff.remove(QLatin1Char('&')), exit.remove(QLatin1Char('&')));
}

} // namespace
