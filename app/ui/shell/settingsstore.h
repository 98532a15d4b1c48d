#pragma once

#include <QString>

// The per-user settings of the program (organisation "Merrow", application
// "VarenMIX"). Every accessor opens the store, touches one value and closes
// it again: nothing is cached, so a value an administrator changes while the
// program runs is seen at its next use.
class SettingsStore
{
public:
    static constexpr const char* Organisation = "Merrow";
    static constexpr const char* Application = "VarenMIX";

    static constexpr const char* LanguageKey = "Settings/Language";
    static constexpr const char* CommunicationDemoKey = "Settings/CommunicationDemo";
    static constexpr const char* MachineKeyFunctionModifyKey = "Settings/MachineKeyFunctionModify";
    static constexpr const char* DatabaseManagementKey = "Settings/DatabaseManagement";
    static constexpr const char* AutomaticMachineListKey = "Settings/AutomaticMachineList";
    static constexpr const char* ConfigCodeKey = "Settings/ConfigCode";
    static constexpr const char* WindowSizeGroup = "WindowSize/";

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

private:
    static bool readFlag(const char* key, bool fallback);
    static void writeFlag(const char* key, bool on);
};
