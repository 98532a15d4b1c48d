#include "clisettings.h"

#include "clifailure.h"

#include <QDir>
#include <QSettings>

namespace {

const QString kOrganization = QStringLiteral("Merrow");
const QString kApplication = QStringLiteral("VarenMIX");

} // namespace

CliSettings::CliSettings()
    : folder(QStringLiteral("varenmix-cli-"))
{
    if (!folder.IsValid())
        throw FileFailure(QStringLiteral("The tool could not create its temporary folder in %1: %2")
                              .arg(QDir::tempPath(), folder.ErrorString()));
    QSettings user(kOrganization, kApplication);
    const QStringList keys = user.allKeys();
    QVariantMap values;
    for (const QString& key : keys)
        values.insert(key, user.value(key));

    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.Path());
    QSettings copy(kOrganization, kApplication);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        copy.setValue(it.key(), it.value());
    copy.setValue(QStringLiteral("Settings/CommunicationDemo"), 0);
}

void CliSettings::SetDemoMode(bool on)
{
    Set("Settings/CommunicationDemo", on ? 1 : 0);
}

void CliSettings::SetSendConfigCode(bool on)
{
    Set("Settings/ConfigCode", on ? 1 : 0);
}

void CliSettings::Set(const char* key, int value)
{
    QSettings settings(kOrganization, kApplication);
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}
