/*
 * Sets up the program's application object on a sample project built for port 1, then saves PNG
 * pictures of widgets into the folder named by the single argument. The tool stays not ready after
 * a wrong argument count or a failed build.
 */
#include "picturetool.h"

#include "sampleproject.h"

#include <QWidget>

#include <cstdio>

PictureTool::PictureTool(int& argc, char** argv, const char* name)
    : application(argc, argv)
    , app(project, users)
    , name(name)
{
    app.SetApplication(&application);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", name);
        return;
    }
    folder.setPath(arguments.at(1));
    const QString broken = SampleProject::Build(project, 1);
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(broken));
        return;
    }
    ready = true;
}

bool PictureTool::Grab(QWidget& window, const QSize& size, const QString& fileName)
{
    const QString path = folder.filePath(fileName);
    window.resize(size);
    window.show();
    // Lets the show and resize take effect before the widget is grabbed.
    QApplication::processEvents();
    if (!window.grab().save(path, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", name, qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}
