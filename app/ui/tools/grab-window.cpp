// Saves a picture of an X window (by its id, as xwininfo shows it) or of
// the whole screen (id 0). Used to take the documentation's screenshots
// under Xvfb, where no screenshot program is installed.
// Usage: grab-window <window id> <output.png>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    bool ok = false;
    const WId window = arguments.size() == 3 ? arguments.at(1).toULongLong(&ok, 0) : 0;
    if (!ok) {
        std::fprintf(stderr, "usage: grab-window <window id> <output.png>\n");
        return 2;
    }
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (picture.isNull() || !picture.save(arguments.at(2), "PNG")) {
        std::fprintf(stderr, "grab-window: no picture saved\n");
        return 1;
    }
    return 0;
}
