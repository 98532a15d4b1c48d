#ifndef RECENTTEXTS_H
#define RECENTTEXTS_H

#include <QString>
#include <QStringView>

#include <array>

// Texts repeat throughout a project: the same phase names in every cycle,
// the same cycle names and messages in every machine. A loader hands each
// text it reads to this table, which gives back an earlier string of the
// same content where it has one, so that the project holds a repeated text
// once (Qt strings share their data when copied).
//
// The table has a fixed number of places, chosen by the text's hash; a new
// text takes the place of the one there. It never grows with the file, and
// a text that does not repeat costs one hash and one comparison.
class RecentTexts
{
public:
    // Texts longer than this are taken as they are: they seldom repeat, and
    // hashing them would cost more than it saves.
    static constexpr qsizetype LongestShared = 128;

    QString Text(QStringView text);

private:
    static constexpr std::size_t PlaceCount = 1024;
    std::array<QString, PlaceCount> places;
};

#endif // RECENTTEXTS_H
