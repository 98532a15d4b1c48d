#include "shell/programfiles.h"

#include <QDir>
#include <QFileInfo>

namespace ProgramFiles {

QStringList SearchFolders(const QString& programDirectory)
{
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

} // namespace ProgramFiles
