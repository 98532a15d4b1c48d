/*
 * Each accessor reads or writes one key from programsettings.h through Read, Write, ReadFlag or
 * WriteFlag, so the program, its communication layer and the command-line tool all see the same
 * values.
 */
#include "shell/settingsstore.h"

#include "programsettings.h"

using namespace ProgramSettings;

QString SettingsStore::getLanguage()
{
    return Read(QLatin1String(kLanguage)).toString();
}

void SettingsStore::setLanguage(const QString& language)
{
    Write(QLatin1String(kLanguage), language);
}

bool SettingsStore::isCommunicationDemo()
{
    return ReadFlag(kCommunicationDemo);
}

bool SettingsStore::isMachineKeyFunctionModify()
{
    return ReadFlag(kMachineKeyFunctionModify);
}

bool SettingsStore::isDatabaseManagement()
{
    return ReadFlag(kDatabaseManagement);
}

bool SettingsStore::isAutomaticMachineList()
{
    return ReadFlag(kAutomaticMachineList);
}

void SettingsStore::setAutomaticMachineList(bool on)
{
    WriteFlag(kAutomaticMachineList, on);
}

bool SettingsStore::isConfigCode()
{
    return ReadFlag(kConfigCode);
}

void SettingsStore::setConfigCode(bool on)
{
    WriteFlag(kConfigCode, on);
}

int SettingsStore::getWindowSize(const QString& key)
{
    // All window sizes share one group: the key is the group prefix followed by, say,
    // "OptionsLeft", and a size never stored reads as 0 through toInt.
    return Read(QLatin1String(kWindowSizeGroup) + key).toInt();
}

void SettingsStore::setWindowSize(const QString& key, int value)
{
    Write(QLatin1String(kWindowSizeGroup) + key, value);
}
