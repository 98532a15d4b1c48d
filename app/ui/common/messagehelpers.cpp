#include "common/messagehelpers.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int MinimumBoxWidth = 300;
// Room in the title bar beside the title: the window's icon, its buttons and
// the gaps between them.
constexpr int TitleBarDecorationWidth = 150;

// A message box sizes itself to its text when it is shown and drops any
// minimum width set on it; it keeps, though, the minimum of its layout. Its
// own allowance for the title (the title and 50 pixels) leaves no room for
// the title bar's icon and buttons, and window managers draw titles bold.
void KeepWideEnough(QMessageBox& box)
{
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarDecorationWidth;
    const int width = std::max(MinimumBoxWidth, titleWidth);
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) {
        box.setMinimumWidth(width);
        return;
    }
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QMessageBox::StandardButton RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    KeepWideEnough(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void ShowInformation(QWidget* parent, const QString& title, const QString& text)
{
    RunBox(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void ShowWarning(QWidget* parent, const QString& title, const QString& text)
{
    RunBox(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void ShowError(QWidget* parent, const QString& title, const QString& text)
{
    RunBox(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButton button0, QMessageBox::StandardButton button1,
                                        QMessageBox::StandardButton button2)
{
    return RunBox(parent, QMessageBox::Question, title, text, button0 | button1 | button2);
}

void ShowAbout(QWidget* parent, const QString& title, const QString& text)
{
    // As QMessageBox::about(): the program's icon beside the text.
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    const QIcon icon = parent ? parent->windowIcon() : QIcon();
    if (!icon.isNull())
        box.setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
    KeepWideEnough(box);
    box.exec();
}

void PrepareWindow(QWidget* window, bool fixedSize)
{
    window->setWindowIcon(QIcon(QStringLiteral(":/Resources/VarenMix.png")));
    // A window never shown has Qt's first size (100 x 30 pixels for one with
    // a parent) unless its form or its code resized it; fixed at that, it
    // would hide its own fields.
    if (fixedSize)
        window->setFixedSize(window->size().expandedTo(window->sizeHint()));
}
