#include "project.h"
#include "uifixture.h"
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
    }

    static QString Ready() { return QApplication::translate("StringTable", "Ready"); }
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

} // namespace
