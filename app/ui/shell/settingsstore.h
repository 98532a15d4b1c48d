#pragma once

#include <QString>

// The program's settings, one accessor per use, on the store and the keys
// the program shares with its communication layer and the command-line tool
// (programsettings.h).
class SettingsStore
{
public:
    static QString getLanguage();
    static void setLanguage(const QString& language);

    // Written only from outside the program (an installer or an
    // administrator): demonstration mode, the key-function editor in the
    // Tools menu, and the local tables of the machine list.
    static bool isCommunicationDemo();
    static bool isMachineKeyFunctionModify();
    static bool isDatabaseManagement();

    static bool isAutomaticMachineList();
    static void setAutomaticMachineList(bool on);
    static bool isConfigCode();
    static void setConfigCode(bool on);

    // key is the dialog name followed by "Left", "Top", "Width" or "Height".
    static int getWindowSize(const QString& key);
    static void setWindowSize(const QString& key, int value);
};
