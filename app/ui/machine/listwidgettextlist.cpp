/*
 * Keeps the active flag texts only as rows of the wrapped list widget, matching them by exact
 * text.
 */
#include "machine/listwidgettextlist.h"

#include <QListWidget>

#include <memory>

void ListWidgetTextList::AppendText(const QString& text)
{
    list.addItem(text);
}

void ListWidgetTextList::RemoveFirstText(const QString& text)
{
    // Only the first matching row goes, so a text appended twice needs two removals; an absent
    // text leaves the list unchanged.
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->text() == text) {
            // takeItem hands the row over to the caller, who deletes it.
            std::unique_ptr<QListWidgetItem> removed(list.takeItem(row));
            return;
        }
    }
}

QStringList ListWidgetTextList::Texts() const
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts << list.item(row)->text();
    return texts;
}
