#pragma once

#include <QSettings>

// The program's settings that the communication layer reads.
inline void SetDemoMode(bool on)
{
    QSettings settings(QStringLiteral("Merrow"), QStringLiteral("VarenMIX"));
    settings.setValue(QStringLiteral("Settings/CommunicationDemo"), on ? 1 : 0);
}

inline void SetConfigCodeSetting(bool on)
{
    QSettings settings(QStringLiteral("Merrow"), QStringLiteral("VarenMIX"));
    settings.setValue(QStringLiteral("Settings/ConfigCode"), on ? 1 : 0);
}
