#pragma once

#include "portgateway.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

class QAbstractButton;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace UiTest {

// A machine link that opens no port: it records what it was asked and
// answers as told, so that no test ever touches a serial device.
struct FakePortGateway : PortGateway
{
    struct Call
    {
        bool hadMachine;
        quint8 port;
        bool open;
    };
    bool OpenPort(const Machine* machine, bool open) override;
    bool DemoMode() const override { return false; }
    QString ErrorText() const override { return QStringLiteral("Communication error"); }

    bool openSucceeds = true;
    std::vector<Call> calls;
};

// Points the settings store at a private temporary folder.
void SetUpSandbox();
// The sandbox folder of this test run (settings, logs, files).
QString SandboxPath();
// Removes every setting.
void ClearSettings();
void WriteSetting(const QString& key, const QVariant& value);

// How long a test waits for work on the machine's line or a long job on
// files to end (a transfer, a command's answer, a report): long, as only a
// hang should ever reach it, and a loaded computer slows the program, the
// simulator and the test alike. A window that ends such work is answered
// with this timeout: one that opened after its handler had given up would
// stay open, and the test would hang instead of failing.
constexpr int kLongWorkMs = 60000;

// Runs handler on the next modal window that opens (a message box, a file
// dialog, a dialog run with exec()), from inside its event loop. The
// handler must close the window. Fails the test when none opens within
// timeoutMs of the handler's turn (the window answered before it closing).
void OnNextModal(std::function<void(QWidget*)> handler, int timeoutMs = 5000);

// Fails the running test when a handler armed by it is still waiting, and
// disarms it. Runs after every test.
void ExpectNoPendingModal();

// What a message box said, and the answer given to it.
struct MessageSeen
{
    QString title;
    QString text;
};

// Answers the next message box with the given standard button and records
// what it showed into seen. A message that ends long work wants kLongWorkMs.
void AnswerNextMessage(int button, MessageSeen* seen = nullptr, int timeoutMs = 5000);

// Chooses path in a file dialog and accepts it. The dialog loads its folder
// in the background and then selects the file it started on; the choice is
// repeated until it has survived that.
void SelectFileAndAccept(QFileDialog* dialog, const QString& path);

// Texts of a menu or tool bar's actions in order, "|" for separators.
QStringList ActionTexts(const QWidget* bar);

// Saves a picture of window as screenshot-<name>.png into the folder named
// by VARENMIX_SCREENSHOTS, when it is set, and does nothing otherwise: the
// documentation's pictures are taken by the window tests at the moment they
// show (docs/make-window-screenshots.sh).
void SaveScreenshot(QWidget* window, const QString& name);

} // namespace UiTest

// Lets test failures show Qt strings as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
