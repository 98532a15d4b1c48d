#include "uitesthelpers.h"

#include "machine.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace UiTest {

namespace {

// Handlers armed and not yet run, answered in the order they were armed:
// each modal window that opens goes to the oldest one. A test that left one
// behind would let it answer a window of the next test.
struct PendingHandler
{
    std::function<void(QWidget*)> handler;
    int timeoutMs;
    // Runs from the handler's turn: a window may only open once the one
    // before it was answered.
    QDeadlineTimer deadline;
};
std::deque<PendingHandler> pending;
bool polling = false;
QPointer<QWidget> lastAnswered;

QTemporaryDir& Sandbox()
{
    static QTemporaryDir dir;
    return dir;
}

// Polls for the modal window from inside whatever event loop is running,
// so that it also finds windows opened by exec() deep in the code under test.
void Poll()
{
    if (polling || pending.empty())
        return;
    polling = true;
    QTimer::singleShot(10, [] {
        // A handler may arm further answers and open nested windows: the
        // next poll must be scheduled while it runs.
        polling = false;
        if (pending.empty())
            return;
        QWidget* modal = QApplication::activeModalWidget();
        // A window already answered may still be on its way out.
        if (modal && modal->isVisible() && modal != lastAnswered) {
            PendingHandler next = std::move(pending.front());
            pending.pop_front();
            if (!pending.empty())
                pending.front().deadline.setRemainingTime(pending.front().timeoutMs);
            lastAnswered = modal;
            Poll();
            next.handler(modal);
        } else if (pending.front().deadline.hasExpired()) {
            pending.pop_front();
            ADD_FAILURE() << "no modal window opened";
        }
        Poll();
    });
}

} // namespace

bool FakePortGateway::OpenPort(const Machine* machine, bool open)
{
    calls.push_back({machine != nullptr, machine ? machine->PortNumber() : quint8(0), open});
    return !open || (machine && openSucceeds);
}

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

void OnNextModal(std::function<void(QWidget*)> handler, int timeoutMs)
{
    pending.push_back({std::move(handler), timeoutMs, QDeadlineTimer(timeoutMs)});
    Poll();
}

void ExpectNoPendingModal()
{
    if (pending.empty())
        return;
    ADD_FAILURE() << pending.size() << " expected modal window(s) never opened";
    pending.clear();
}

void AnswerNextMessage(int button, MessageSeen* seen, int timeoutMs)
{
    OnNextModal(
        [button, seen](QWidget* modal) {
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
        },
        timeoutMs);
}

void SelectFileAndAccept(QFileDialog* dialog, const QString& path)
{
    // selectFile() leaves the name field alone while it has the focus, so
    // the name is also typed into the field itself.
    const QString name = QFileInfo(path).fileName();
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto choose = [&] {
        dialog->selectFile(path);
        if (nameEdit)
            nameEdit->setText(name);
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        choose();
        QTest::qWait(25);
        if (!nameEdit || nameEdit->text() == name)
            break;
    }
    choose();
    static_cast<QDialog*>(dialog)->accept();
}

QStringList ActionTexts(const QWidget* bar)
{
    QStringList texts;
    for (const QAction* action : bar->actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

void SaveScreenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariable("VARENMIX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    const QString path = QDir(folder).filePath(QStringLiteral("screenshot-%1.png").arg(name));
    EXPECT_TRUE(window->grab().save(path)) << path.toStdString();
}

} // namespace UiTest
