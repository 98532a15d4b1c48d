/*
 * Drives the logon dialog through the main window and checks how the logged-on user changes the
 * protected machine-data action and the user label. Logon registers a handler for the next modal
 * window and then sends Ctrl+Shift+F11. The dialog opens and the test's steps run inside it before
 * the key press returns, and the steps must close it. Refusal messages are answered through a
 * helper that records their title and text.
 */
#include "project.h"
#include "uifixture.h"
#include "uitesthelpers.h"
#include "userscontainer.h"

#include "shell/dialoguserconnection.h"
#include "shell/varenmix.h"
#include "shell/varenmixapp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

using Id = VarenMix::ActionId;

class LogonTest : public UiTest::Fixture
{
protected:
    // Opens the logon dialog with its keys and lets steps work in it; steps
    // must close the dialog.
    void Logon(std::function<void(QDialog*)> steps)
    {
        bool opened = false;
        // The handler runs while the dialog is modal. A dialog the steps leave open is rejected so
        // the key press can return and the test can go on.
        UiTest::OnNextModal([&](QWidget* modal) {
            opened = true;
            auto* dialog = qobject_cast<CDialogUserConnection*>(modal);
            ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
            steps(dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the logon dialog is still open";
                dialog->reject();
            }
        });
        // If this key does not open the dialog, the handler never runs and opened stays false.
        QTest::keyClick(main.get(), Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(opened);
    }

    static QLineEdit* Name(QDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("UsrConNameEdit")); }
    static QLineEdit* Password(QDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("UsrConPasswordEdit")); }
    static void Click(QDialog* d, const char* button) { d->findChild<QPushButton*>(QLatin1String(button))->click(); }

    static void Enter(QDialog* d, const QString& name, const QString& password)
    {
        Name(d)->setText(name);
        Password(d)->setText(password);
        Click(d, "UsrConLogonButton");
    }

    bool ProtectedActionShown() const
    {
        const QAction* action = main->Action(MachineWindow::MachineDataSecond);
        const QToolBar* bar = main->findChild<QToolBar*>();
        // widgetForAction takes a non-const action pointer, hence the cast.
        const QWidget* button = bar->widgetForAction(const_cast<QAction*>(action));
        // The tool bar lays out its buttons on its next pass of the event loop.
        QApplication::processEvents();
        // The tool-bar button must follow the action's visibility, not just the action itself.
        EXPECT_EQ(button->isVisible(), action->isVisible());
        return action->isVisible();
    }
    // The label shows the user name in brackets with a space on each side, so the nameless user
    // shows as [  ].
    QString UserLabel() const { return LabelText("UserLabel"); }
};

TEST_F(LogonTest, TheProtectedDataActionFollowsTheUserAtOnce)
{
    EXPECT_FALSE(ProtectedActionShown());
    EXPECT_EQ(UserLabel(), QStringLiteral("[  ]"));

    Logon([](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("User Logon"));
        // The name field starts empty before anyone has logged on.
        EXPECT_EQ(Name(d)->text(), QString());
        EXPECT_EQ(Password(d)->echoMode(), QLineEdit::Password);
        Enter(d, QStringLiteral("Installer"), QStringLiteral("quorvel"));
    });
    EXPECT_TRUE(ProtectedActionShown());
    EXPECT_EQ(UserLabel(), QStringLiteral("[ Installer ]"));

    Logon([](QDialog* d) {
        // On reopening, the dialog keeps the last user's name but clears the password.
        EXPECT_EQ(Name(d)->text(), QStringLiteral("Installer"));
        EXPECT_EQ(Password(d)->text(), QString());
        Click(d, "UsrConLogoffButton");
    });
    EXPECT_FALSE(ProtectedActionShown());
    EXPECT_EQ(UserLabel(), QStringLiteral("[  ]"));
}

TEST_F(LogonTest, UsersWithoutTheReadRightDoNotSeeTheProtectedData)
{
    Logon([](QDialog* d) { Enter(d, QStringLiteral("Laboratory"), QStringLiteral("brasko")); });
    EXPECT_EQ(UserLabel(), QStringLiteral("[ Laboratory ]"));
    EXPECT_FALSE(ProtectedActionShown());

    // A different user can log on without logging off first.
    Logon([](QDialog* d) { Enter(d, QStringLiteral("Administrator"), QStringLiteral("KLMVtarnEbsol")); });
    EXPECT_TRUE(ProtectedActionShown());

    // An empty name is the nameless user, whatever the password.
    Logon([](QDialog* d) { Enter(d, QString(), QStringLiteral("anything")); });
    EXPECT_EQ(UserLabel(), QStringLiteral("[  ]"));
    EXPECT_FALSE(ProtectedActionShown());
}

TEST_F(LogonTest, RefusalsKeepTheDialogOpenOnTheFieldToCorrect)
{
    // Names compare case-sensitively, so other spellings are unknown. An empty or wrong password
    // is refused on the password field.
    const struct
    {
        const char* name;
        const char* password;
        const char* message;
        const char* field;
    } refusals[] = {
        {"Nobody", "quorvel", "User name unknown!", "UsrConNameEdit"},
        {"installer", "quorvel", "User name unknown!", "UsrConNameEdit"},
        {"INSTALLER", "quorvel", "User name unknown!", "UsrConNameEdit"},
        {"Installer", "Quorvel", "Wrong password!", "UsrConPasswordEdit"},
        {"Installer", "", "Wrong password!", "UsrConPasswordEdit"},
        {"Administrator", "brasko", "Wrong password!", "UsrConPasswordEdit"},
    };
    for (const auto& refusal : refusals) {
        Logon([&](QDialog* d) {
            UiTest::MessageSeen seen;
            // Registered before Enter, because the message box opens during the click.
            UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
            Enter(d, QLatin1String(refusal.name), QLatin1String(refusal.password));
            EXPECT_EQ(seen.title, QStringLiteral("User Logon"));
            EXPECT_EQ(seen.text, QLatin1String(refusal.message)) << refusal.name << "/" << refusal.password;
            EXPECT_TRUE(d->isVisible());
            auto* field = d->findChild<QLineEdit*>(QLatin1String(refusal.field));
            EXPECT_EQ(d->focusWidget(), field) << refusal.field;
            // The whole text of the refused field is selected, so typing replaces it.
            EXPECT_EQ(field->selectedText(), field->text());
            // A refused logon leaves the dialog open, so the steps close it themselves.
            d->reject();
        });
        // No refusal leaves anyone logged on.
        EXPECT_EQ(UserLabel(), QStringLiteral("[  ]"));
    }
}

TEST_F(LogonTest, TheFieldsTakeNoMoreThanTheLongestNameAndPassword)
{
    Logon([this](QDialog* d) {
        EXPECT_EQ(Name(d)->maxLength(), users.LongestUserName());
        // The longest user name in the list is this one.
        EXPECT_EQ(Name(d)->maxLength(), QStringLiteral("Administrator").size());
        EXPECT_EQ(Password(d)->maxLength(), users.LongestPassword());
        d->reject();
    });
}

TEST_F(LogonTest, OpeningTheProtectedDataWithoutTheRightWarns)
{
    UiTest::MessageSeen seen;
    UiTest::AnswerNextMessage(QMessageBox::Ok, &seen);
    // The hidden action cannot be triggered; its slot still checks.
    main->ShowMachineWindow(MachineWindow::MachineDataSecond);
    EXPECT_EQ(seen.title, QStringLiteral("VarenMIX"));
    EXPECT_EQ(seen.text, QStringLiteral("Data reading not allowed for this user!"));
    // After the warning, no machine-data window exists.
    EXPECT_EQ(app->Window(MachineWindow::MachineDataSecond), nullptr);
}

} // namespace
