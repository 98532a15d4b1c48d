#pragma once

#include <QString>
#include <QStringList>

// Files that come with the program (translations, the background picture)
// lie beside the executable in a build tree, and in share/varenmix once
// installed. Names are matched without regard to letter case, so that a
// language stored as "ITALIANO" finds "Italiano.qm".
namespace ProgramFiles {

// The folders searched, in order, for a program in programDirectory.
QStringList SearchFolders(const QString& programDirectory);

// Full path of the first file named fileName (any letter case) in the
// search folders, or an empty string.
QString Find(const QString& programDirectory, const QString& fileName);

// The languages of the compiled translations found in the search folders:
// every file whose name ends with ".qm" (any letter case), named in
// capitals without that ending ("ITALIANO"), in name order, each once.
QStringList Languages(const QString& programDirectory);

} // namespace ProgramFiles
