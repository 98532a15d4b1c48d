/*
 * Accumulates one window's report: a title line, one "label = text" line per field, and a closing
 * empty line that is added only when Lines is read. Every Add overload ends in AddText, which
 * passes the label through AccessibleText; field text comes from ReportFieldText.
 */
#include "report/reportblock.h"

#include "common/accessiblenames.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

ReportBlock::ReportBlock(const QWidget& window)
    : lines{window.windowTitle() + QLatin1Char(':')}
{
}

ReportBlock& ReportBlock::Add(const QString& label, const QWidget* field)
{
    return AddText(label, ReportFieldText(field));
}

ReportBlock& ReportBlock::AddText(const QString& label, const QString& text)
{
    lines << AccessibleText(label) + QStringLiteral(" = ") + text;
    return *this;
}

ReportBlock& ReportBlock::Add(const QLabel* label)
{
    // A label without a buddy passes a null field; the casts in ReportFieldText all fail on null,
    // so the line gets empty text.
    return Add(label->text(), label->buddy());
}

ReportBlock& ReportBlock::Add(std::initializer_list<const QLabel*> labels)
{
    for (const QLabel* label : labels)
        Add(label);
    return *this;
}

ReportBlock& ReportBlock::Add(const QString& group, std::initializer_list<const QLabel*> labels)
{
    // Each label is prefixed with the group's title, so identical labels in different groups stay
    // distinct.
    for (const QLabel* label : labels)
        Add(InGroup(group, label->text()), label->buddy());
    return *this;
}

ReportBlock& ReportBlock::Add(const QAbstractButton* check)
{
    // A check box matches none of the casts in ReportFieldText, so its line ends in " = " with no
    // text after it.
    return Add(check->text(), check);
}

QString ReportBlock::InGroup(const QString& group, const QString& label)
{
    return AccessibleText(group) + QStringLiteral(" - ") + AccessibleText(label);
}

QStringList ReportBlock::Lines() const
{
    // Returns a copy with the empty line appended, so reading Lines twice does not add two empty
    // lines.
    return lines + QStringList{QString()};
}

QString ReportFieldText(const QWidget* field)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    // A spin box is a line edit with arrows: its text is what it shows.
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(field))
        return spin->text();
    if (const auto* box = qobject_cast<const QComboBox*>(field))
        return box->currentText();
    return QString();
}
