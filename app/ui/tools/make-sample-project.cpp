// Writes the demonstration project.
// Usage: make-sample-project <file.vmp> [<COM port number>]

#include "project.h"
#include "sampleproject.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool portOk = true;
    const int port = arguments.size() > 2 ? arguments.at(2).toInt(&portOk) : 1;
    if (arguments.size() < 2 || arguments.size() > 3 || !portOk || port < 1 || port > 255) {
        std::fprintf(stderr, "usage: make-sample-project <file.vmp> [<COM port number 1-255>]\n");
        return 2;
    }

    Project project;
    const QString error = SampleProject::Build(project, static_cast<quint8>(port));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "make-sample-project: %s\n", qPrintable(error));
        return 1;
    }
    QString saveError;
    if (!project.SaveAs(arguments.at(1), saveError)) {
        std::fprintf(stderr, "make-sample-project: %s: %s\n", qPrintable(arguments.at(1)), qPrintable(saveError));
        return 1;
    }
    return 0;
}
