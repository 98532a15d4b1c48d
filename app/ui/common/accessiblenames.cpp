#include "common/accessiblenames.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace {

// Marks the controls named here: after a change of language their names are
// taken again from their labels, while a name the form or the window's code
// gave is theirs to translate.
const char NamedFromText[] = "varenmixNamedFromText";

void NameIfUnnamed(QWidget* control, const QString& shownText)
{
    if (!control || !control->accessibleName().isEmpty())
        return;
    control->setAccessibleName(AccessibleText(shownText));
    control->setProperty(NamedFromText, true);
}

} // namespace

QString AccessibleText(const QString& shownText)
{
    QString text = shownText;
    // "&&" is a literal ampersand; a single "&" marks the shortcut letter.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

void NameControlsForAccessibility(QWidget* window)
{
    // The names an earlier run gave go first, so that this run takes them
    // from the texts shown now, by the same rules.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->property(NamedFromText).toBool())
            control->setAccessibleName(QString());
    }
    for (QLabel* label : window->findChildren<QLabel*>())
        NameIfUnnamed(label->buddy(), label->text());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        NameIfUnnamed(button, button->text());
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        NameIfUnnamed(group, group->title());
        // A titled box around one control names it, e.g. a list of
        // machine cycles under "Machine cycles".
        const QList<QWidget*> controls = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (controls.size() == 1)
            NameIfUnnamed(controls.front(), group->title());
    }
}
