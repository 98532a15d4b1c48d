#include "shell/settingsstore.h"

#include <QSettings>
#include <QVariant>

namespace {

QVariant readValue(const QString& key)
{
    QSettings settings(SettingsStore::Organisation, SettingsStore::Application);
    return settings.value(key);
}

void writeValue(const QString& key, const QVariant& value)
{
    QSettings settings(SettingsStore::Organisation, SettingsStore::Application);
    settings.setValue(key, value);
}

} // namespace

// Flags are written as booleans, which the store keeps as the words "true"
// and "false", while administrators usually write 1 or 0 by hand. Both forms
// are understood: a word is taken for what it says, anything else as a number
// (non-zero = on). Reading the word "true" as a number would turn every flag
// the options dialog switches on back off.
bool SettingsStore::readFlag(const char* key, bool fallback)
{
    const QVariant value = readValue(QString::fromLatin1(key));
    if (!value.isValid())
        return fallback;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return value.toInt() != 0;
}

void SettingsStore::writeFlag(const char* key, bool on)
{
    writeValue(QString::fromLatin1(key), on);
}

QString SettingsStore::getLanguage()
{
    return readValue(QString::fromLatin1(LanguageKey)).toString();
}

void SettingsStore::setLanguage(const QString& language)
{
    writeValue(QString::fromLatin1(LanguageKey), language);
}

bool SettingsStore::isCommunicationDemo()
{
    return readFlag(CommunicationDemoKey, false);
}

bool SettingsStore::isMachineKeyFunctionModify()
{
    return readFlag(MachineKeyFunctionModifyKey, false);
}

bool SettingsStore::isDatabaseManagement()
{
    return readFlag(DatabaseManagementKey, false);
}

bool SettingsStore::isAutomaticMachineList()
{
    return readFlag(AutomaticMachineListKey, true);
}

void SettingsStore::setAutomaticMachineList(bool on)
{
    writeFlag(AutomaticMachineListKey, on);
}

bool SettingsStore::isConfigCode()
{
    return readFlag(ConfigCodeKey, true);
}

void SettingsStore::setConfigCode(bool on)
{
    writeFlag(ConfigCodeKey, on);
}

int SettingsStore::getWindowSize(const QString& key)
{
    return readValue(QString::fromLatin1(WindowSizeGroup) + key).toInt();
}

void SettingsStore::setWindowSize(const QString& key, int value)
{
    writeValue(QString::fromLatin1(WindowSizeGroup) + key, value);
}
