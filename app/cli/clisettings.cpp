/*
 * Copies every user setting into a private temporary folder and points QSettings' native user
 * scope at it, so later setting reads see the copy. Demo mode is then forced off; the CliContext
 * turns it on for --demo only.
 */
#include "clisettings.h"

#include "clifailure.h"
#include "programsettings.h"

#include <QDir>
#include <QSettings>

using namespace ProgramSettings;

CliSettings::CliSettings()
    : folder(QStringLiteral("varenmix-cli-"))
{
    if (!folder.IsValid())
        throw FileFailure(QStringLiteral("The tool could not create its temporary folder in %1: %2")
                              .arg(QDir::tempPath(), folder.ErrorString()));
    QVariantMap values;
    {
        const QSettings user{QLatin1String(kOrganisation), QLatin1String(kApplication)};
        for (const QString& key : user.allKeys())
            values.insert(key, user.value(key));
    }

    // The user's values must be read before this line, because from here on every user-scope
    // QSettings in the process uses the temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.Path());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        Write(it.key(), it.value());
    SetDemoMode(false);
}

void CliSettings::SetDemoMode(bool on)
{
    Set(kCommunicationDemo, on);
}

void CliSettings::SetSendConfigCode(bool on)
{
    Set(kConfigCode, on);
}

void CliSettings::Set(const Flag& flag, bool on)
{
    Write(QLatin1String(flag.key), on ? 1 : 0);
}
