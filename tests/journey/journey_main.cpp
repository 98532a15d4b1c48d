// Runs the journey with the program on Qt's xcb platform, on an X server of
// its own (privatexserver.h): windows are mapped, exposed and stacked by a
// real window system, unlike on the offscreen platform of the window tests.
// The settings store, the logs and the data folder go to a temporary folder,
// as for the window tests, so that no run touches the user's own.
//
// The window tests' fixtures and helpers come from their library; this main
// replaces theirs, which forces the offscreen platform (the linker then
// leaves that one in its archive).

#include "journeyenvironment.h"
#include "privatexserver.h"
#include "uitesthelpers.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString noDisplayReason;

} // namespace

QString Journey::NoDisplayReason()
{
    return noDisplayReason;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Large enough for the main window beside the machine windows; the
    // pictures of the user guide are taken on it.
    PrivateXServer server;
    std::unique_ptr<QApplication> application;
    if (server.Start(1280, 1024)) {
        qputenv("DISPLAY", server.Display());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // A desktop's platform theme could bring its own file dialogs, which
        // are other programs' windows; the program's own are the ones to drive.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        noDisplayReason = server.Problem();
    }
    UiTest::SetUpSandbox();
    const int result = RUN_ALL_TESTS();
    // The application's connection must close before its server goes.
    application.reset();
    return result;
}
