#include "common/windowdbprompter.h"

#include "elementinterface.h"
#include "machine.h"

#include "common/messagehelpers.h"

#include <QApplication>
#include <QWidget>

WindowDBPrompter::WindowDBPrompter(QWidget* window)
    : window(window)
{
}

WindowDBPrompter::~WindowDBPrompter()
{
    while (cursorsShown > 0)
        RestoreCursor();
}

void WindowDBPrompter::ShowWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++cursorsShown;
}

void WindowDBPrompter::RestoreCursor()
{
    if (cursorsShown == 0)
        return;
    QApplication::restoreOverrideCursor();
    --cursorsShown;
}

bool WindowDBPrompter::AskYesNo(const QString& question)
{
    return AskQuestion(window, Title(), question, QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

void WindowDBPrompter::ShowInformation(const QString& text)
{
    ::ShowInformation(window, Title(), text);
}

QString WindowDBPrompter::Title() const
{
    return window ? window->windowTitle() : QStringLiteral("VarenMIX");
}

bool SaveSelectedToDatabase(QWidget* window, ElementInterface& source, const QList<quint32>& ids)
{
    // The model reaches the tables only through the saver the program
    // installs; it is installed for this one call, so that the questions
    // belong to the window whose "Save" was pressed.
    WindowDBPrompter prompter(window);
    Machine::SetDatabaseSaver([&prompter](const Machine& machine, const QList<quint32>& cycleIds) {
        return DBInterface::SaveToDatabase(prompter, machine, cycleIds);
    });
    const bool saved = source.SaveSelected(ids);
    Machine::SetDatabaseSaver({});
    return saved;
}
