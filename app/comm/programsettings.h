#pragma once

#include <QString>
#include <QVariant>

// The per-user settings store shared by the program, its communication layer
// and the command-line tool: organisation "Merrow", application "VarenMIX".
// Every key is spelled here once, with the value it has when absent. Every
// access opens the store, touches one value and closes it again: nothing is
// cached, so a value an administrator changes while the program runs counts
// from its next use. (The user list keeps its password verifiers under
// "Users/<name>/PasswordVerifier" in the same store; it reads them itself.)
namespace ProgramSettings {

inline constexpr char kOrganisation[] = "Merrow";
inline constexpr char kApplication[] = "VarenMIX";

// A yes/no setting and its value when absent.
struct Flag
{
    const char* key;
    bool fallback;
};

// Written only from outside the program (an installer or an administrator):
// demonstration mode, the key-function editor in the Tools menu, and the
// local tables of the machine list.
inline constexpr Flag kCommunicationDemo{"Settings/CommunicationDemo", false};
inline constexpr Flag kMachineKeyFunctionModify{"Settings/MachineKeyFunctionModify", false};
inline constexpr Flag kDatabaseManagement{"Settings/DatabaseManagement", false};
// Written by the options dialog: the machine list after New and Open, and
// whether a transfer exchanges the configuration code.
inline constexpr Flag kAutomaticMachineList{"Settings/AutomaticMachineList", true};
inline constexpr Flag kConfigCode{"Settings/ConfigCode", true};

// Written by the send and receive window: read the machine back after a
// send, and keep what a send overwrites.
inline constexpr Flag kVerifyAfterSend{"Transfer/VerifyAfterSend", false};
inline constexpr Flag kBackupBeforeSend{"Transfer/BackupBeforeSend", true};
// How many backups of each machine are kept; the oldest go first.
inline constexpr char kBackupsKept[] = "Transfer/BackupsKept";
inline constexpr int kBackupsKeptDefault = 50;

// The language of the user interface; empty when absent (built-in texts).
inline constexpr char kLanguage[] = "Settings/Language";
// The folder of the last report exported (print and export); the export
// dialog starts there while it exists.
inline constexpr char kLastExportFolder[] = "Export/LastFolder";
// Followed by a dialog's name and "Left", "Top", "Width" or "Height": its
// remembered place on the screen; 0 when absent.
inline constexpr char kWindowSizeGroup[] = "WindowSize/";

// The stored value of key; invalid when absent.
QVariant Read(const QString& key);
void Write(const QString& key, const QVariant& value);

// Flags are written as booleans, which the store keeps as the words "true"
// and "false", while administrators usually write 1 or 0 by hand. Both forms
// are understood: a word is taken for what it says, anything else as a number
// (non-zero = on).
bool ReadFlag(const Flag& flag);
void WriteFlag(const Flag& flag, bool on);

} // namespace ProgramSettings
