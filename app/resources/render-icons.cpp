// Renders the program's SVG artwork into the PNG images the program loads.
// Usage: render-icons (<input.svg> <output.png> <width> <height>)...
// (a height of 0 keeps the picture's own aspect ratio).
//
// The artwork is kept as SVG so that it stays editable; the program loads
// PNG so that it needs no SVG support at run time.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool Render(const QString& input, const QString& output, int width, int height)
{
    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render-icons: cannot read %s\n", qPrintable(input));
        return false;
    }
    if (height <= 0) {
        const QSizeF natural = renderer.viewBoxF().size();
        height = natural.width() > 0 ? qRound(width * natural.height() / natural.width()) : width;
    }
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(output, "PNG")) {
        std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(output));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments().mid(1);
    if (args.size() % 4 != 0 || args.isEmpty()) {
        std::fprintf(stderr, "usage: render-icons (<input.svg> <output.png> <width> <height>)...\n");
        return 2;
    }
    for (int i = 0; i < args.size(); i += 4) {
        if (!Render(args[i], args[i + 1], args[i + 2].toInt(), args[i + 3].toInt()))
            return 1;
    }
    return 0;
}
