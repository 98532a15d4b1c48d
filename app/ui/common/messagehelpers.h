#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's message boxes: modal, at least 300 pixels wide and wide
// enough for their title, with the icon of their kind. Most callers pass the title "VarenMIX"; dialogs pass their
// own window title so the user sees which window speaks.
void ShowInformation(QWidget* parent, const QString& title, const QString& text);
void ShowWarning(QWidget* parent, const QString& title, const QString& text);
void ShowError(QWidget* parent, const QString& title, const QString& text);

// Asks with up to three standard buttons and returns the one chosen (the
// escape button of the box when the user closes it otherwise).
QMessageBox::StandardButton AskQuestion(QWidget* parent, const QString& title, const QString& text,
                                        QMessageBox::StandardButton button0,
                                        QMessageBox::StandardButton button1 = QMessageBox::NoButton,
                                        QMessageBox::StandardButton button2 = QMessageBox::NoButton);

// The about box: the program's icon (parent's window icon) beside the text.
void ShowAbout(QWidget* parent, const QString& title, const QString& text);

// Gives a window the program icon and, for forms whose layout is not meant to
// stretch, fixes its size to the size it has now, or to the size its form
// asks for where that is larger.
void PrepareWindow(QWidget* window, bool fixedSize);
