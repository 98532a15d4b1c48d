#pragma once

#include <QProcess>
#include <QString>

// An X server of the test's own: Xvfb on the first free display number, so
// that the program's windows meet a real window system (Qt's xcb platform)
// without a screen, and without disturbing a desktop the test may run on.
// The server ends with this object, and by itself when its last client
// disconnects (a test that crashes leaves no server behind).
class PrivateXServer
{
public:
    PrivateXServer() = default;
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Starts Xvfb with one screen of the given size; false with Problem()
    // saying why when it cannot.
    bool Start(int width, int height);
    // The display name for DISPLAY, e.g. ":3".
    QByteArray Display() const { return display; }
    QString Problem() const { return problem; }

private:
    QProcess server;
    QByteArray display;
    QString problem;
};
