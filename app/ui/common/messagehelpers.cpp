#include "common/messagehelpers.h"

#include <QIcon>
#include <QWidget>

namespace {

constexpr int MinimumBoxWidth = 300;

QMessageBox::StandardButton RunBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    box.setMinimumWidth(MinimumBoxWidth);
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

void PrepareWindow(QWidget* window, bool fixedSize)
{
    window->setWindowIcon(QIcon(QStringLiteral(":/Resources/VarenMix.png")));
    if (fixedSize)
        window->setFixedSize(window->size());
}
