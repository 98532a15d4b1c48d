/*
 * Holds the built-in users, the one currently logged on, and the checks that gate the protected
 * windows. Logon() checks the name, then the password, before making a user current, and each
 * successful change of user emits SignalNewCurrentUser(). CanRead() and CanWrite() share one
 * helper that asks the current user and can warn through the Warn handler. Password verifiers
 * stored in settings replace the built-in ones only when they are well formed.
 */
#include "userscontainer.h"

#include "modellog.h"
#include "modeltr.h"
#include "passwordverifier.h"

#include <QSettings>

#include <algorithm>

namespace {

// One table row: a user's name, its built-in verifier, and a read switch and a write switch for
// each of the three protected windows.
struct BuiltInUser {
    const char* name;
    // Verifier of the built-in default password; empty: no password.
    const char* verifier;
    struct {
        bool read;
        bool write;
    } rights[3]; // windows 0, 1, 2
};

// The first row is the nameless user that LogOff() selects; it holds no right on any window, so
// every check refuses after a log-off.
const BuiltInUser BuiltInUsers[] = {
    {"", "", {{false, false}, {false, false}, {false, false}}},
    {"Laboratory",
     "pbkdf2-sha256$60000$ipq+Y7gNx5RVW+BD2CmbRw==$y3KR3PpsuoaeCoQxxMHaR2RVoFgAcvBKOQHm7QwMIAo=",
     {{false, false}, {false, false}, {true, true}}},
    {"Installer",
     "pbkdf2-sha256$60000$jA8zDyJ8PIune8EFEUsJ3Q==$R3KASuBzEBbJeB4T1Vm102jXanf6uDu6n9+q4PvTpe0=",
     {{true, true}, {true, false}, {false, false}}},
    {"Administrator",
     "pbkdf2-sha256$60000$XXsyguH+gyvVIeVI0IMl4Q==$Nzkgg0sE1HvOZpe6kphWTeaa01jCWH4ZcBJhp3RfMI4=",
     {{true, true}, {true, true}, {true, true}}},
};

const char* const ProgramTitle = "VarenMIX";
const char* const ReadRefused = QT_TRANSLATE_NOOP("StringTable", "Data reading not allowed for this user!");
const char* const WriteRefused = QT_TRANSLATE_NOOP("StringTable", "Data writing not allowed for this user!");
const char* const UnknownName = QT_TRANSLATE_NOOP("StringTable", "User name unknown!");
const char* const WrongPassword = QT_TRANSLATE_NOOP("StringTable", "Wrong password!");

} // namespace

CUsersContainer::CUsersContainer(QObject* parent) : QObject(parent)
{
    Users.reserve(std::size(BuiltInUsers));
    for (const BuiltInUser& builtIn : BuiltInUsers) {
        User user(QString::fromLatin1(builtIn.name), QString::fromLatin1(builtIn.verifier));
        // The position in the table becomes the window number, so the first right of each user is
        // for window 0.
        for (quint32 window = 0; window < std::size(builtIn.rights); ++window)
            user.AddRight(window, builtIn.rights[window].read, builtIn.rights[window].write);
        Users.push_back(std::move(user));
    }
}

const User* CUsersContainer::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return &Users[static_cast<size_t>(index)];
}

const User* CUsersContainer::FindUser(const QString& name) const
{
    auto found = std::find_if(Users.begin(), Users.end(), [&name](const User& user) { return user.GetName() == name; });
    return found == Users.end() ? nullptr : &*found;
}

User* CUsersContainer::FindEditableUser(const QString& name)
{
    return const_cast<User*>(FindUser(name));
}

bool CUsersContainer::SetCurrentUser(const QString& name)
{
    const User* user = FindUser(name);
    if (user == nullptr) {
        MODEL_LOG("no user of that name");
        return false;
    }
    // The index is recovered from the found user's offset into Users.
    CurrentIndex = static_cast<int>(user - Users.data());
    emit SignalNewCurrentUser();
    return true;
}

const User* CUsersContainer::CurrentUser() const
{
    return At(CurrentIndex);
}

QString CUsersContainer::CurrentUserLabel() const
{
    const User* user = CurrentUser();
    return QLatin1String("[ ") + (user ? user->GetName() : QString()) + QLatin1String(" ]");
}

// check picks User::CanRead or User::CanWrite; refusal is the untranslated message shown when the
// check fails, warn is true and a Warn handler is set.
bool CUsersContainer::Allowed(QObject* parent, quint32 window, bool warn, bool (User::*check)(quint32) const,
                              const char* refusal) const
{
    const User* user = CurrentUser();
    // No current user (an index outside the list) counts as refused.
    if (user != nullptr && (user->*check)(window))
        return true;
    if (warn && Warn)
        Warn(parent, QString::fromLatin1(ProgramTitle), ModelTr(refusal));
    return false;
}

bool CUsersContainer::CanRead(QObject* parent, quint32 window, bool warn) const
{
    return Allowed(parent, window, warn, &User::CanRead, ReadRefused);
}

bool CUsersContainer::CanWrite(QObject* parent, quint32 window, bool warn) const
{
    return Allowed(parent, window, warn, &User::CanWrite, WriteRefused);
}

CUsersContainer::LogonResult CUsersContainer::Logon(const QString& name, const QString& password)
{
    const User* user = FindUser(name);
    if (user == nullptr)
        return LogonResult::UnknownName;
    if (!user->CheckPassword(password))
        return LogonResult::WrongPassword;
    // Cannot fail here, because the same name was just found.
    SetCurrentUser(name);
    return LogonResult::Accepted;
}

void CUsersContainer::LogOff()
{
    // Selects the user with an empty name, so rights drop to none and the signal still fires.
    SetCurrentUser(QString());
}

// Accepted has no message and yields an empty string.
QString CUsersContainer::LogonMessage(LogonResult result)
{
    switch (result) {
    case LogonResult::UnknownName:
        return ModelTr(UnknownName);
    case LogonResult::WrongPassword:
        return ModelTr(WrongPassword);
    case LogonResult::Accepted:
        break;
    }
    return QString();
}

// Counted in QString units; with the built-in table it is 13, from "Administrator".
int CUsersContainer::LongestUserName() const
{
    int longest = 0;
    for (const User& user : Users)
        longest = std::max(longest, static_cast<int>(user.GetName().size()));
    return longest;
}

bool CUsersContainer::SetPasswordVerifier(const QString& name, const QString& verifier)
{
    User* user = FindEditableUser(name);
    // A verifier that PasswordVerifier rejects leaves the user's current verifier in place.
    if (user == nullptr || !PasswordVerifier::IsWellFormed(verifier)) {
        MODEL_LOG("password verifier refused: unknown user or malformed verifier");
        return false;
    }
    user->SetPasswordVerifier(verifier);
    return true;
}

QString CUsersContainer::PasswordSettingsKey(const QString& name)
{
    // For example, the user Installer is looked up under Users/Installer/PasswordVerifier.
    return QLatin1String("Users/") + name + QLatin1String("/PasswordVerifier");
}

void CUsersContainer::ApplyPasswordSettings(QSettings& settings)
{
    for (const User& user : Users) {
        // The nameless user has no password to replace, and no key either.
        if (user.GetName().isEmpty())
            continue;
        const QString key = PasswordSettingsKey(user.GetName());
        // Only keys that are present are applied. A user with no stored key keeps its built-in
        // verifier, and SetPasswordVerifier() refuses and logs a malformed value.
        if (settings.contains(key))
            SetPasswordVerifier(user.GetName(), settings.value(key).toString());
    }
}
