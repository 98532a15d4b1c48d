// The queued signals of the communication thread need an event loop on the
// test's own thread, as the windows have one in the program. Settings, port
// links and logs go to a private folder, so that a test never meets the
// user's own settings or ports.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("MIXPORTDIR", home.filePath("ports").toLocal8Bit());
    qputenv("MIXLOGDIR", home.filePath("state").toLocal8Bit());
    qunsetenv("MIXDEBUG");
    qunsetenv("MIXLOG");
    qunsetenv("WAITFW");
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
