#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QAbstractButton;
class QLabel;
class QWidget;

// One window's part of a printed or exported report, as the window lists
// what it shows:
//
//   <window title>:
//   <label> = <field text>
//   ...
//   (an empty line)
//
// A field's text is what a line edit or a spin box shows, or the current
// entry of a selection box; any other control (a check box, a list) has an
// empty text. Labels are written as a screen reader reads them, without the
// "&" of their shortcut and without a closing ":" (" = " takes its place).
class ReportBlock
{
public:
    explicit ReportBlock(const QWidget& window);

    // "label = field's text".
    ReportBlock& Add(const QString& label, const QWidget* field);
    // "label = text", for what the window shows otherwise than in a field.
    ReportBlock& AddText(const QString& label, const QString& text);
    // A label and the field it names (its buddy).
    ReportBlock& Add(const QLabel* label);
    ReportBlock& Add(std::initializer_list<const QLabel*> labels);
    // Labels that repeat in other groups of the same window ("P1 X" of each
    // line) are told apart by the group's title: "Line 0 - P1 X = ...".
    ReportBlock& Add(const QString& group, std::initializer_list<const QLabel*> labels);
    // A check box, named by its own text.
    ReportBlock& Add(const QAbstractButton* check);

    // The label of a field in a titled group: "Line 0 - P1 X".
    static QString InGroup(const QString& group, const QString& label);

    // The block, closed by its empty line.
    QStringList Lines() const;

private:
    QStringList lines;
};

// The text of a field as a report shows it (see ReportBlock).
QString ReportFieldText(const QWidget* field);
