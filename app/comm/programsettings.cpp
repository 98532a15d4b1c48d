#include "programsettings.h"

#include <QSettings>

namespace ProgramSettings {

QVariant Read(const QString& key)
{
    const QSettings settings{QLatin1String(kOrganisation), QLatin1String(kApplication)};
    return settings.value(key);
}

void Write(const QString& key, const QVariant& value)
{
    QSettings settings{QLatin1String(kOrganisation), QLatin1String(kApplication)};
    settings.setValue(key, value);
}

// Reading the word "true" as a number would turn every flag the options
// dialog switches on back off; reading a word such as "no" as a boolean
// would switch it on.
bool ReadFlag(const Flag& flag)
{
    const QVariant value = Read(QLatin1String(flag.key));
    if (!value.isValid())
        return flag.fallback;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return value.toInt() != 0;
}

void WriteFlag(const Flag& flag, bool on)
{
    Write(QLatin1String(flag.key), on);
}

} // namespace ProgramSettings
