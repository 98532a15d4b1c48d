#pragma once

#include "statustextlist.h"

class QListWidget;

// The alarm catalogues' list of active flag texts, kept in a list widget.
class ListWidgetTextList : public StatusTextList
{
public:
    explicit ListWidgetTextList(QListWidget& list) : list(list) {}

    void AppendText(const QString& text) override;
    void RemoveFirstText(const QString& text) override;
    QStringList Texts() const;

private:
    QListWidget& list;
};
