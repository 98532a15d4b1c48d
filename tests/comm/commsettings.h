#pragma once

#include <QSettings>
#include <QVariant>

// The program's settings that the communication layer reads, written as the
// program or an administrator would (the test's own store, see test_main.cpp).
inline void WriteProgramSetting(const QString& key, const QVariant& value)
{
    QSettings settings(QStringLiteral("Merrow"), QStringLiteral("VarenMIX"));
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}

inline void SetDemoMode(bool on)
{
    WriteProgramSetting(QStringLiteral("Settings/CommunicationDemo"), on ? 1 : 0);
}

inline void SetConfigCodeSetting(bool on)
{
    WriteProgramSetting(QStringLiteral("Settings/ConfigCode"), on ? 1 : 0);
}
