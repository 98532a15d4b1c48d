/*
 * Finds files shipped with the program by scanning, in order, the program's own folder and its
 * ../share/varenmix sibling, comparing listed names to the wanted one without letter case. Find
 * returns the first match as a full path; Languages gathers the name stems of the .qm files in
 * both folders.
 */
#include "shell/programfiles.h"

#include <QDir>
#include <QFileInfo>

namespace ProgramFiles {

QStringList SearchFolders(const QString& programDirectory)
{
    // cleanPath folds the "..": for "/opt/vm/bin" the second folder is "/opt/vm/share/varenmix".
    return {programDirectory, QDir::cleanPath(programDirectory + QStringLiteral("/../share/varenmix"))};
}

QString Find(const QString& programDirectory, const QString& fileName)
{
    if (programDirectory.isEmpty() || fileName.isEmpty())
        return {};
    for (const QString& folder : SearchFolders(programDirectory)) {
        const QDir dir(folder);
        const QStringList entries = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& entry : entries) {
            if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
        }
    }
    return {};
}

QStringList Languages(const QString& programDirectory)
{
    if (programDirectory.isEmpty())
        return {};
    const QString ending = QStringLiteral(".QM");
    QStringList languages;
    for (const QString& folder : SearchFolders(programDirectory)) {
        for (const QString& entry : QDir(folder).entryList(QDir::Files, QDir::Name)) {
            const QString name = entry.toUpper();
            // The size test drops a file named just ".qm", which would give an empty language.
            if (name.endsWith(ending) && name.size() > ending.size())
                languages << name.chopped(ending.size());
        }
    }
    languages.sort();
    // Sorting first lets removeDuplicates merge a language found in both folders, or as both
    // "Italiano.qm" and "ITALIANO.QM".
    languages.removeDuplicates();
    return languages;
}

} // namespace ProgramFiles
