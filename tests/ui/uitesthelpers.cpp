#include "uitesthelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace UiTest {

namespace {

QTemporaryDir& Sandbox()
{
    static QTemporaryDir dir;
    return dir;
}

// Polls for the modal window from inside whatever event loop is running,
// so that it also finds windows opened by exec() deep in the code under test.
void WaitForModal(std::function<void(QWidget*)> handler, QDeadlineTimer deadline)
{
    QTimer::singleShot(10, [handler = std::move(handler), deadline]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            handler(modal);
            return;
        }
        if (deadline.hasExpired()) {
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        WaitForModal(std::move(handler), deadline);
    });
}

} // namespace

void SetUpSandbox()
{
    const QString path = Sandbox().path();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path + QStringLiteral("/config"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path + QStringLiteral("/config"));
    qputenv("XDG_CONFIG_HOME", (path + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (path + QStringLiteral("/state")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (path + QStringLiteral("/data")).toLocal8Bit());
    qunsetenv("LOCALDIR");
    qunsetenv("MIXLOGDIR");
}

QString SandboxPath()
{
    return Sandbox().path();
}

void ClearSettings()
{
    QSettings settings(QStringLiteral("Merrow"), QStringLiteral("VarenMIX"));
    settings.clear();
}

void WriteSetting(const QString& key, const QVariant& value)
{
    QSettings settings(QStringLiteral("Merrow"), QStringLiteral("VarenMIX"));
    settings.setValue(key, value);
}

void OnNextModal(std::function<void(QWidget*)> handler)
{
    WaitForModal(std::move(handler), QDeadlineTimer(5000));
}

void AnswerNextMessage(int button, MessageSeen* seen)
{
    OnNextModal([button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ADD_FAILURE() << "expected a message box, got " << modal->metaObject()->className();
            modal->close();
            return;
        }
        if (seen)
            *seen = {box->windowTitle(), box->text()};
        QAbstractButton* answer = box->button(static_cast<QMessageBox::StandardButton>(button));
        if (!answer) {
            ADD_FAILURE() << "the message box has no such button: " << box->text().toStdString();
            box->done(QMessageBox::Cancel);
            return;
        }
        answer->click();
    });
}

QStringList ActionTexts(const QWidget* bar)
{
    QStringList texts;
    for (const QAction* action : bar->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

} // namespace UiTest
