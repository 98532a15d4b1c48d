#pragma once

#include "project.h"
#include "userscontainer.h"

#include "shell/varenmixapp.h"

#include <QApplication>
#include <QDir>
#include <QSize>
#include <QString>

class QWidget;

// What the documentation's picture tools share: the program's application
// object on the sample project (machine 1 on COM1), and the pictures of its
// windows, rendered without a screen into the folder named on the command
// line ("<tool> <output folder>").
class PictureTool
{
public:
    // name: the tool's name in its messages.
    PictureTool(int& argc, char** argv, const char* name);

    // False, once the reason is told, when the tool was called wrongly or
    // the sample broke a rule of the model.
    bool Ready() const { return ready; }
    Project& SampleProject() { return project; }
    CUsersContainer& Users() { return users; }

    // Shows window at size and saves its picture as fileName in the output
    // folder; prints the path written.
    bool Grab(QWidget& window, const QSize& size, const QString& fileName);

private:
    QApplication application;
    Project project;
    CUsersContainer users;
    CVarenMixApp app;
    const char* name;
    QDir folder;
    bool ready = false;
};
