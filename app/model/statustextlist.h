#ifndef STATUSTEXTLIST_H
#define STATUSTEXTLIST_H

#include <QString>

// The list a status or alarm window shows: the texts of the active flags, in
// the order in which they became active. The window implements it over its
// list widget; the flag catalogues only append and remove texts.
class StatusTextList
{
public:
    virtual ~StatusTextList() = default;
    virtual void AppendText(const QString& text) = 0;
    // Removes the first row holding exactly this text, if there is one.
    virtual void RemoveFirstText(const QString& text) = 0;
};

#endif // STATUSTEXTLIST_H
