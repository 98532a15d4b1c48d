/*
 * Checks the settings store's static readers and writers against a store that is cleared before
 * each test. Absent keys must give their defaults, flags written in different forms must read back
 * as the expected boolean, and written values must come back. Flags pairs each raw key with its
 * reader and default, so one loop covers all five flags.
 */
#include "uitesthelpers.h"

#include "shell/settingsstore.h"

#include <QVariant>

#include <gtest/gtest.h>

namespace {

class SettingsTest : public ::testing::Test
{
protected:
    // Clearing before each test keeps values written by one test from changing another test's
    // defaults.
    void SetUp() override { UiTest::ClearSettings(); }
};

// key is the raw store key that WriteSetting writes directly, read is the store's reader for that
// key, and fallback is what read returns when the key is absent.
struct FlagCase
{
    const char* key;
    bool (*read)();
    bool fallback;
};

// Three flags default to false and two default to true, so the defaults test covers both outcomes.
const FlagCase Flags[] = {
    {"Settings/CommunicationDemo", &SettingsStore::isCommunicationDemo, false},
    {"Settings/MachineKeyFunctionModify", &SettingsStore::isMachineKeyFunctionModify, false},
    {"Settings/DatabaseManagement", &SettingsStore::isDatabaseManagement, false},
    {"Settings/AutomaticMachineList", &SettingsStore::isAutomaticMachineList, true},
    {"Settings/ConfigCode", &SettingsStore::isConfigCode, true},
};

TEST_F(SettingsTest, AbsentValuesGiveTheirDefaults)
{
    for (const FlagCase& flag : Flags)
        EXPECT_EQ(flag.read(), flag.fallback) << flag.key;
    EXPECT_EQ(SettingsStore::getLanguage(), QString());
    // A window size that was never written reads as 0.
    EXPECT_EQ(SettingsStore::getWindowSize(QStringLiteral("DialogAlarmsLeft")), 0);
}

// Flags come from the program (booleans) and from administrators editing
// the store by hand (numbers, words); each must read back as meant.
TEST_F(SettingsTest, FlagsReadBackWhateverFormTheyWereWrittenIn)
{
    // Besides booleans, 2 is expected to read as true and "False" as false, so readers must accept
    // non-zero numbers and words in any letter case.
    const struct
    {
        QVariant stored;
        bool expected;
    } forms[] = {
        {true, true},
        {false, false},
        {1, true},
        {0, false},
        {2, true},
        {QStringLiteral("1"), true},
        {QStringLiteral("0"), false},
        {QStringLiteral("true"), true},
        {QStringLiteral("False"), false},
    };
    for (const FlagCase& flag : Flags) {
        for (const auto& form : forms) {
            UiTest::WriteSetting(QString::fromLatin1(flag.key), form.stored);
            EXPECT_EQ(flag.read(), form.expected) << flag.key << " = " << form.stored.toString().toStdString();
        }
    }
}

TEST_F(SettingsTest, WrittenValuesComeBack)
{
    SettingsStore::setAutomaticMachineList(false);
    SettingsStore::setConfigCode(false);
    SettingsStore::setLanguage(QStringLiteral("ITALIANO"));
    SettingsStore::setWindowSize(QStringLiteral("DialogAlarmsWidth"), 640);
    EXPECT_FALSE(SettingsStore::isAutomaticMachineList());
    EXPECT_FALSE(SettingsStore::isConfigCode());
    EXPECT_EQ(SettingsStore::getLanguage(), QStringLiteral("ITALIANO"));
    EXPECT_EQ(SettingsStore::getWindowSize(QStringLiteral("DialogAlarmsWidth")), 640);

    // Setting the flag back to true after false shows that true is actually written, not merely
    // returned as the default.
    SettingsStore::setAutomaticMachineList(true);
    EXPECT_TRUE(SettingsStore::isAutomaticMachineList());
}

} // namespace
