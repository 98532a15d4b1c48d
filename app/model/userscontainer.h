#ifndef USERSCONTAINER_H
#define USERSCONTAINER_H

#include "user.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QSettings;

// The program's four built-in users and the one logged on. Rights guard three
// windows; nothing of this is stored in a project.
//
// Passwords exist only as salted verifiers (see PasswordVerifier): the
// built-in ones are the defaults, and an administrator may replace a user's
// verifier in the settings store ("Users/<name>/PasswordVerifier"). No
// password is ever logged.
class CUsersContainer : public QObject
{
    Q_OBJECT

public:
    enum ProtectedWindow : quint32 {
        ConfigurationDataWindow = 0, // protected machine configuration data
        CycleParametersWindow = 1,
        MachinePropertiesWindow = 2, // its buttons to the machine's sub-lists
    };

    enum class LogonResult { Accepted, UnknownName, WrongPassword };

    // How a refused read or write is told to the user; the program shows a
    // warning box over parent (a window, or none).
    using WarningHandler = std::function<void(QObject* parent, const QString& title, const QString& text)>;

    // The password field takes this many characters. It does not follow the
    // actual passwords, whose lengths are not kept.
    static constexpr int MaxPasswordLength = 64;

    explicit CUsersContainer(QObject* parent = nullptr);

    int Count() const { return static_cast<int>(Users.size()); }
    const User* At(int index) const;
    // Exact, case-sensitive match.
    const User* FindUser(const QString& name) const;

    // An unknown name is logged and changes nothing.
    bool SetCurrentUser(const QString& name);
    const User* CurrentUser() const;
    // "[ " + name + " ]" for the main window's user label.
    QString CurrentUserLabel() const;

    bool CanRead(QObject* parent, quint32 window, bool warn) const;
    bool CanWrite(QObject* parent, quint32 window, bool warn) const;
    void SetWarningHandler(WarningHandler handler) { Warn = std::move(handler); }

    // The logon dialog's "Log on": on acceptance the user becomes current.
    LogonResult Logon(const QString& name, const QString& password);
    // The nameless user, who has no rights.
    void LogOff();
    static QString LogonMessage(LogonResult result);

    int LongestUserName() const;
    int LongestPassword() const { return MaxPasswordLength; }

    // Refuses (and logs) an unknown user or a malformed verifier.
    bool SetPasswordVerifier(const QString& name, const QString& verifier);
    // Applies every verifier the settings hold for a built-in user.
    void ApplyPasswordSettings(QSettings& settings);
    static QString PasswordSettingsKey(const QString& name);

signals:
    void SignalNewCurrentUser();

private:
    bool Allowed(QObject* parent, quint32 window, bool warn, bool (User::*check)(quint32) const,
                 const char* refusal) const;
    User* FindEditableUser(const QString& name);

    std::vector<User> Users;
    int CurrentIndex = -1;
    WarningHandler Warn;
};

#endif // USERSCONTAINER_H
