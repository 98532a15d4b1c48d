#pragma once

#include "dbinterface.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QtGlobal>

class ElementInterface;
class QWidget;

// The database gateway's questions and messages as the program's message
// boxes over the window that saves (titled with its title, "VarenMIX"
// without a window), and its wait cursor as the application's override
// cursor. A cursor still shown when the prompter ends is taken back.
class WindowDBPrompter : public DBPrompter
{
public:
    explicit WindowDBPrompter(QWidget* window);
    ~WindowDBPrompter() override;
    WindowDBPrompter(const WindowDBPrompter&) = delete;
    WindowDBPrompter& operator=(const WindowDBPrompter&) = delete;

    void ShowWaitCursor() override;
    void RestoreCursor() override;
    bool AskYesNo(const QString& question) override;
    void ShowInformation(const QString& text) override;

private:
    QString Title() const;

    QPointer<QWidget> window;
    int cursorsShown = 0;
};

// "Save" of a list window: the source stores the selected elements in the
// local tables (a machine's cycle list: the machine and the cycles of ids,
// through DBInterface::SaveToDatabase), asking and reporting over window.
// False when the source does not save, or a save was refused or failed.
// The machine's database saver (Machine::SetDatabaseSaver) is installed for
// this call only and removed afterwards: nothing else installs one.
bool SaveSelectedToDatabase(QWidget* window, ElementInterface& source, const QList<quint32>& ids);
