#pragma once

#include "uitesthelpers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace UiTest {

// A control of a window by its object name; fails the test when missing.
template <typename Control>
Control* Find(const QWidget* window, const char* name)
{
    auto* control = window->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << "no " << name << " in " << window->metaObject()->className();
    return control;
}

inline void Click(const QWidget* window, const char* button)
{
    if (QAbstractButton* found = Find<QAbstractButton>(window, button))
        found->click();
}

// Clicks a button that shows a message box, answers it with `answer` and
// returns what it said.
inline MessageSeen ClickAndAnswer(const QWidget* window, const char* button, int answer = QMessageBox::Ok)
{
    MessageSeen seen;
    AnswerNextMessage(answer, &seen);
    Click(window, button);
    return seen;
}

// Runs steps on the next modal dialog of class Dialog (the test fails on
// any other), then makes sure it is closed.
template <typename Dialog>
void OnNextDialog(std::function<void(Dialog*)> steps)
{
    OnNextModal([steps](QWidget* modal) {
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "expected " << Dialog::staticMetaObject.className() << ", got "
                          << modal->metaObject()->className();
            modal->close();
            return;
        }
        steps(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// The texts of a table's column titles and of one column.
inline QStringList ColumnTitles(const QTableWidget* table)
{
    QStringList titles;
    for (int column = 0; column < table->columnCount(); ++column)
        titles << table->horizontalHeaderItem(column)->text();
    return titles;
}

inline QStringList Column(const QTableWidget* table, int column)
{
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->item(row, column)->text();
    return cells;
}

// Every control a user can reach must carry a name for screen readers.
inline void ExpectEveryControlNamed(const QWidget* window)
{
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->focusPolicy() || control->inherits("QScrollBar") || !control->isVisibleTo(window)
            || control->parent()->inherits("QAbstractSpinBox") || control->parent()->inherits("QComboBox")
            || control->parent()->inherits("QAbstractScrollArea"))
            continue;
        EXPECT_FALSE(control->accessibleName().isEmpty())
            << control->objectName().toStdString() << " (" << control->metaObject()->className() << ") in "
            << window->metaObject()->className();
    }
}

} // namespace UiTest
