#include "project.h"
#include "uitesthelpers.h"
#include "userscontainer.h"

#include "shell/settingsstore.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

class TranslationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiTest::ClearSettings();
        app = UiTest::MakeApp(project, users);
        app->SetPaths(QStringLiteral(VARENMIX_PROGRAM_DIR "/VarenMix"), UiTest::SandboxPath());
    }
    void TearDown() override
    {
        app.reset();
        // Whatever a test installed goes with the application object.
        EXPECT_EQ(QApplication::translate("StringTable", "Ready"), QStringLiteral("Ready"));
    }

    static QString Ready() { return QApplication::translate("StringTable", "Ready"); }

    Project project;
    CUsersContainer users;
    std::unique_ptr<CVarenMixApp> app;
};

TEST_F(TranslationTest, TheLanguageSettingFindsItsFileWhateverTheLetterCase)
{
    for (const char* language : {"ITALIANO", "italiano", "Italiano"}) {
        SettingsStore::setLanguage(QLatin1String(language));
        app->LoadTranslation();
        EXPECT_EQ(Ready(), QStringLiteral("Pronto")) << language;
    }
    VarenMix main(*app);
    EXPECT_EQ(main.menuBar()->actions().at(1)->text(), QStringLiteral("Visualizza"));
    EXPECT_EQ(main.statusBar()->currentMessage(), QStringLiteral("Pronto"));
    EXPECT_EQ(main.findChild<QLabel*>(QStringLiteral("MachineLabel"))->text(), QStringLiteral("[ Nessuna macchina ]"));
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Senza titolo - VarenMIX"));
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

} // namespace
