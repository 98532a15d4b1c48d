/*
 * Holds the open project's state (the machine container, the modified flag, the file name and the
 * last folder) and runs new, open and save through Archive and ProjectFile. Title and modified
 * changes are announced by signals, and any change the container reports marks the project
 * modified.
 */
#include "project.h"

#include "archive.h"
#include "modeltr.h"
#include "projectfile.h"

#include <QFileInfo>

namespace {

const QLatin1String Extension(".vmp");
const QLatin1String ProgramName("VarenMIX");

} // namespace

Project::Project(QObject* parent) : QObject(parent)
{
    connect(&m_machines, &MachineContainer::Modified, this, [this] { SetModified(true); });
}

void Project::SetModified(bool modified)
{
    // Emits only on a real change, so listeners see each transition once.
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit ModifiedChanged(modified);
}

void Project::SetFileName(const QString& path)
{
    m_fileName = path;
    // The folder keeps its trailing slash: "/data/a.vmp" gives "/data/". Clearing the name keeps
    // the last folder.
    if (!path.isEmpty())
        m_lastPath = QFileInfo(path).absolutePath() + QLatin1Char('/');
    emit TitleChanged(WindowTitle());
}

QString Project::Title() const
{
    if (m_fileName.isEmpty())
        return ModelTr(QT_TRANSLATE_NOOP("StringTable", "No title"));
    // When there is no slash, lastIndexOf gives -1 and the whole name becomes the title.
    return m_fileName.mid(m_fileName.lastIndexOf(QLatin1Char('/')) + 1);
}

QString Project::WindowTitle() const
{
    return Title() + QLatin1String(" - ") + ProgramName;
}

QString Project::DialogStartPath() const
{
    if (!m_fileName.isEmpty())
        return m_fileName;
    if (!m_lastPath.isEmpty())
        return m_lastPath + QLatin1Char('*') + Extension;
    return QString();
}

QString Project::WithProjectExtension(const QString& chosen)
{
    if (chosen.endsWith(Extension, Qt::CaseInsensitive))
        return chosen;
    // "mix." becomes "mix.vmp" rather than "mix..vmp".
    if (chosen.endsWith(QLatin1Char('.')))
        return chosen + Extension.mid(1);
    return chosen + Extension;
}

QString Project::FileFilter()
{
    return ModelTr(QT_TRANSLATE_NOOP("StringTable", "Project file (*.vmp)"));
}

void Project::NewProject()
{
    m_machines.Clear();
    SetModified(false);
    SetFileName(QString());
}

bool Project::Serialize(Archive& archive)
{
    if (archive.IsWriting())
        return ProjectFile::Write(archive, m_machines);
    return ProjectFile::Read(archive, m_machines);
}

Project::OpenResult Project::Open(const QString& path)
{
    // Clears first, so the file is read into an empty container; the name is set before reading,
    // and the NewProject after a failure clears it again.
    NewProject();
    SetFileName(path);
    Archive file(path, Archive::Read);
    OpenResult result;
    if (!file.Ok() || !Serialize(file)) {
        result.errorText = file.ErrorMessage();
        result.errorReason = file.ErrorReason();
        NewProject();
        return result;
    }
    result.ok = true;
    if (file.IsConverted()) {
        result.convertedText = file.ConvertedMessage();
        SetModified(true);
    }
    return result;
}

bool Project::Save(QString& errorText, QString* errorReason)
{
    Archive file(m_fileName, Archive::Write);
    // Commit runs only after a complete write, so a failed write never replaces the file.
    if (!file.Ok() || !Serialize(file) || !file.Commit()) {
        errorText = file.ErrorMessage();
        if (errorReason)
            *errorReason = file.ErrorReason();
        return false;
    }
    SetModified(false);
    return true;
}

bool Project::SaveAs(const QString& path, QString& errorText, QString* errorReason)
{
    SetFileName(path);
    return Save(errorText, errorReason);
}
