/*
 * Tests user handling: four built-in users with read and write rights per window, choosing the
 * current user by exact name, logon against password verifiers, verifiers replaced from QSettings,
 * and the PBKDF2-HMAC-SHA256 verifier format itself. CUsersContainer reports each change of
 * current user through SignalNewCurrentUser and reports refusals through an optional warning
 * handler. Verifiers are strings of the form pbkdf2-sha256$iterations$salt$key with base64 salt
 * and key, as the well-formed example at the end shows.
 */
#include "logcounter.h"
#include "passwordverifier.h"
#include "userscontainer.h"

#include "qtprinters.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

// Captures one call of the warning handler, so tests can check its parent, title and text.
struct Warning {
    QObject* parent;
    QString title;
    QString text;
};

} // namespace

TEST(Users, BuiltInUsersAndTheirRights)
{
    // R/W per window 0, 1, 2.
    const struct {
        const char* name;
        bool read[3];
        bool write[3];
    } expected[] = {
        {"", {false, false, false}, {false, false, false}},
        {"Laboratory", {false, false, true}, {false, false, true}},
        {"Installer", {true, true, false}, {true, false, false}},
        {"Administrator", {true, true, true}, {true, true, true}},
    };
    // Rows are checked by index, so At(i) must follow this order, starting with the user whose
    // name is empty and who has no rights.
    CUsersContainer users;
    ASSERT_EQ(users.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        const User* user = users.At(i);
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(user->GetName(), QString(expected[i].name));
        ASSERT_TRUE(users.SetCurrentUser(expected[i].name));
        for (quint32 window = 0; window < 3; ++window) {
            // With a null parent and the last argument false, no warning is asked for and the
            // rights alone decide.
            EXPECT_EQ(users.CanRead(nullptr, window, false), expected[i].read[window]) << i << " " << window;
            EXPECT_EQ(users.CanWrite(nullptr, window, false), expected[i].write[window]) << i << " " << window;
        }
        // Windows outside 0 to 2 have no right entry, and reading them is refused.
        EXPECT_NE(user->RightFor(2), nullptr);
        EXPECT_EQ(user->RightFor(3), nullptr);
        EXPECT_FALSE(user->CanRead(3));
    }
    // 13 is the length of the longest name, Administrator.
    EXPECT_EQ(users.LongestUserName(), 13);
}

TEST(Users, NoCurrentUserUntilOneIsSetAndUnknownNamesChangeNothing)
{
    LogCounter log;
    CUsersContainer users;
    int changes = 0;
    QObject::connect(&users, &CUsersContainer::SignalNewCurrentUser, [&changes] { ++changes; });

    // Until a user is set there is no current user, and every access is refused.
    EXPECT_EQ(users.CurrentUser(), nullptr);
    EXPECT_FALSE(users.CanRead(nullptr, 0, false));

    // The empty-named user is a valid choice and counts as a change; its label keeps both spaces.
    ASSERT_TRUE(users.SetCurrentUser(""));
    EXPECT_EQ(users.CurrentUserLabel(), "[  ]");
    ASSERT_TRUE(users.SetCurrentUser("Installer"));
    EXPECT_EQ(users.CurrentUserLabel(), "[ Installer ]");
    EXPECT_EQ(changes, 2);

    // Names are matched case-sensitively. An unknown name returns false, keeps the current user,
    // emits nothing and logs one record.
    EXPECT_FALSE(users.SetCurrentUser("installer"));
    EXPECT_EQ(users.CurrentUser()->GetName(), "Installer");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(log.Records(), 1);
}

TEST(Users, RefusalsWarnThroughTheProgramsHandlerOnlyWhenAsked)
{
    CUsersContainer users;
    std::vector<Warning> warnings;
    users.SetWarningHandler([&warnings](QObject* parent, const QString& title, const QString& text) {
        warnings.push_back({parent, title, text});
    });
    users.SetCurrentUser("Installer");
    QObject window;

    // Only calls with the last argument true reach the handler: the write refusal and the first
    // read refusal, but not the second. A granted read adds nothing.
    EXPECT_FALSE(users.CanWrite(&window, CUsersContainer::CycleParametersWindow, true));
    EXPECT_FALSE(users.CanRead(&window, CUsersContainer::MachinePropertiesWindow, true));
    EXPECT_FALSE(users.CanRead(&window, CUsersContainer::MachinePropertiesWindow, false));
    EXPECT_TRUE(users.CanRead(&window, CUsersContainer::CycleParametersWindow, true));
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].parent, &window);
    EXPECT_EQ(warnings[0].title, "VarenMIX");
    EXPECT_EQ(warnings[0].text, "Data writing not allowed for this user!");
    EXPECT_EQ(warnings[1].text, "Data reading not allowed for this user!");
}

TEST(Users, LogonChecksNamesExactlyAndPasswordsAgainstVerifiers)
{
    const struct {
        const char* name;
        const char* password;
        CUsersContainer::LogonResult result;
        const char* message;
    } cases[] = {
        {"Laboratory", "brasko", CUsersContainer::LogonResult::Accepted, ""},
        {"Installer", "quorvel", CUsersContainer::LogonResult::Accepted, ""},
        {"Administrator", "KLMVtarnEbsol", CUsersContainer::LogonResult::Accepted, ""},
        {"Administrator", "klmvtarnebsol", CUsersContainer::LogonResult::WrongPassword, "Wrong password!"},
        {"Laboratory", "", CUsersContainer::LogonResult::WrongPassword, "Wrong password!"},
        {"LABORATORY", "brasko", CUsersContainer::LogonResult::UnknownName, "User name unknown!"},
        {"", "anything", CUsersContainer::LogonResult::Accepted, ""},
    };
    // Each case starts with Installer as the current user. A refused logon keeps Installer, and an
    // accepted one switches to the named user. Passwords are compared exactly, case included, and
    // the empty-named user is accepted with any password.
    for (const auto& c : cases) {
        CUsersContainer users;
        users.SetCurrentUser("Installer");
        EXPECT_EQ(users.Logon(c.name, c.password), c.result) << c.name << "/" << c.password;
        EXPECT_EQ(CUsersContainer::LogonMessage(c.result), QString(c.message));
        const QString expectedCurrent = c.result == CUsersContainer::LogonResult::Accepted ? c.name : "Installer";
        EXPECT_EQ(users.CurrentUser()->GetName(), expectedCurrent) << c.name;
    }
    CUsersContainer users;
    users.SetCurrentUser("Administrator");
    // LogOff returns to the empty-named user, which has no rights.
    users.LogOff();
    EXPECT_EQ(users.CurrentUser()->GetName(), "");
    EXPECT_FALSE(users.CanRead(nullptr, CUsersContainer::ConfigurationDataWindow, false));
}

TEST(Users, SettingsReplaceAVerifierAndMalformedOnesAreIgnored)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath("settings.ini"), QSettings::IniFormat);
    // A well-formed verifier for Installer and a malformed one for Laboratory, each under that
    // user's settings key.
    settings.setValue(CUsersContainer::PasswordSettingsKey("Installer"), PasswordVerifier::Create("new secret", 1000));
    settings.setValue(CUsersContainer::PasswordSettingsKey("Laboratory"), "pbkdf2-sha256$1000$bad");

    CUsersContainer users;
    {
        LogCounter log;
        // Only the malformed value is logged, and only once.
        users.ApplyPasswordSettings(settings);
        EXPECT_EQ(log.Records(), 1);
    }
    // The stored verifier replaces Installer's built-in password, while Laboratory keeps its own
    // because its bad entry was skipped.
    EXPECT_EQ(users.Logon("Installer", "quorvel"), CUsersContainer::LogonResult::WrongPassword);
    EXPECT_EQ(users.Logon("Installer", "new secret"), CUsersContainer::LogonResult::Accepted);
    EXPECT_EQ(users.Logon("Laboratory", "brasko"), CUsersContainer::LogonResult::Accepted);
    // An unknown user name is refused.
    EXPECT_FALSE(users.SetPasswordVerifier("Nobody", PasswordVerifier::Create("x", 1)));
}

TEST(PasswordVerifier, DerivesPbkdf2HmacSha256)
{
    // Published PBKDF2-HMAC-SHA-256 vectors.
    EXPECT_EQ(PasswordVerifier::DeriveKey("password", "salt", 1, 32).toHex(),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(PasswordVerifier::DeriveKey("password", "salt", 4096, 32).toHex(),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    EXPECT_EQ(PasswordVerifier::DeriveKey("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40)
                  .toHex(),
              "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9");
}

TEST(PasswordVerifier, SaltsDifferAndMalformedVerifiersNeverMatch)
{
    // The two strings differ even though password and iteration count are equal, and neither holds
    // the password. Both still match it, while a trailing space does not.
    const QString first = PasswordVerifier::Create("quorvel", 10);
    const QString second = PasswordVerifier::Create("quorvel", 10);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains("quorvel"));
    EXPECT_TRUE(PasswordVerifier::Matches(first, "quorvel"));
    EXPECT_TRUE(PasswordVerifier::Matches(second, "quorvel"));
    EXPECT_FALSE(PasswordVerifier::Matches(first, "quorvel "));

    // A valid 32-byte key in base64, appended to the entries ending in '$'. Those entries are then
    // rejected for their other fields: wrong scheme, zero, huge or non-numeric iterations, and
    // empty or non-base64 salt.
    const QString key = QString::fromLatin1(QByteArray(32, 'k').toBase64());
    const char* const malformed[] = {
        "", "quorvel", "pbkdf2-sha256$10$c2FsdA==", "pbkdf2-sha1$10$c2FsdA==$",
        "pbkdf2-sha256$0$c2FsdA==$", "pbkdf2-sha256$99999999$c2FsdA==$", "pbkdf2-sha256$10$$",
        "pbkdf2-sha256$10$c2FsdA==$c2hvcnQ=", "pbkdf2-sha256$x$c2FsdA==$", "pbkdf2-sha256$10$!!$",
    };
    for (const char* verifier : malformed) {
        const QString text = QString(verifier).endsWith('$') ? QString(verifier) + key : QString(verifier);
        EXPECT_FALSE(PasswordVerifier::IsWellFormed(text)) << verifier;
        // A malformed verifier never matches, not even the empty password.
        EXPECT_FALSE(PasswordVerifier::Matches(text, "")) << verifier;
    }
    // The same fields with the appended key form the accepted shape.
    EXPECT_TRUE(PasswordVerifier::IsWellFormed("pbkdf2-sha256$10$c2FsdA==$" + key));
}
