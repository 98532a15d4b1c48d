#include "privatexserver.h"

#include <QStandardPaths>

PrivateXServer::~PrivateXServer()
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
    server.waitForFinished(5000);
}

bool PrivateXServer::Start(int width, int height)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        problem = QStringLiteral("Xvfb is not installed (scripts/setup installs the package xvfb)");
        return false;
    }
    // -displayfd: the server takes the first free display number and writes
    // it to the given descriptor (here its standard output) once it accepts
    // clients, so there is neither a race for a number nor a guessed delay.
    // -terminate: the server ends when its last client has gone.
    const QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                QStringLiteral("-screen"),    QStringLiteral("0"),
                                QStringLiteral("%1x%2x24").arg(width).arg(height),
                                QStringLiteral("-nolisten"),  QStringLiteral("tcp"),
                                QStringLiteral("-terminate")};
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(program, arguments);
    if (!server.waitForStarted(10000)) {
        problem = QStringLiteral("Xvfb did not start: %1").arg(server.errorString());
        return false;
    }
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(15000))
        number += server.readAllStandardOutput();
    number = number.trimmed();
    bool isNumber = false;
    number.toInt(&isNumber);
    if (!isNumber) {
        problem = QStringLiteral("Xvfb gave no display: %1")
                      .arg(QString::fromLocal8Bit(server.readAllStandardError()).trimmed());
        return false;
    }
    display = ':' + number;
    return true;
}
