/*
 * Hands back the string stored in the text's hash slot, replacing it when the contents differ.
 */
#include "recenttexts.h"

#include <QHash>

QString RecentTexts::Text(QStringView text)
{
    if (text.isEmpty() || text.size() > LongestShared)
        return text.toString();
    QString& place = places[qHash(text, 0) % PlaceCount];
    if (place != text)
        place = text.toString();
    return place;
}
