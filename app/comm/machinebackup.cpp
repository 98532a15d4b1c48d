/*
 * Saves one machine as a one-machine project in the backup folder, named from its id, its cleaned
 * description and the moment. It then removes that machine's oldest backups beyond the kept
 * number, reading their ages back from the moments in the file names.
 */
#include "machinebackup.h"

#include "DataDirectory.h"
#include "machine.h"
#include "machinecontainer.h"
#include "modeltr.h"
#include "project.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString Prefix(quint32 machineId)
{
    return QStringLiteral("machine-%1_").arg(machineId);
}

// The description as a file name may carry it: letters, digits and dashes.
QString NamePart(const QString& description)
{
    static const QRegularExpression others(QStringLiteral("[^A-Za-z0-9]+"));
    QString part = description;
    // "Lab mixer #2" becomes "Lab-mixer-2": each run of other characters collapses into one dash.
    // The cut to 40 comes before the edge dashes are trimmed, so the result is at most 40 long.
    part.replace(others, QStringLiteral("-"));
    part = part.left(40);
    while (part.startsWith(QLatin1Char('-')))
        part.remove(0, 1);
    while (part.endsWith(QLatin1Char('-')))
        part.chop(1);
    return part;
}

} // namespace

QString MachineBackup::DefaultFolder()
{
    const QString tables = QString::fromStdString(DefaultDataDirectory());
    return QFileInfo(tables).dir().filePath(QStringLiteral("backups"));
}

MachineBackup::MachineBackup(QString folder, int kept)
    : folder(std::move(folder))
    , kept(std::max(kept, 1))
{
}

QString MachineBackup::Save(const Machine& held, const QDateTime& when, QString& error) const
{
    if (!QDir().mkpath(folder)) {
        error = ModelTr(QT_TRANSLATE_NOOP("StringTable", "The backup folder %1 could not be made.")).arg(folder);
        return QString();
    }
    QString name = Prefix(held.Id());
    const QString description = NamePart(held.Description());
    if (!description.isEmpty())
        name += description + QLatin1Char('_');
    name += when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    QString path = QDir(folder).filePath(name + QStringLiteral(".vmp"));
    // Two backups within one second (a retried send) keep both.
    for (int again = 2; QFileInfo::exists(path); ++again)
        path = QDir(folder).filePath(QStringLiteral("%1_%2.vmp").arg(name).arg(again));

    Project project;
    project.Machines().AppendMachine(std::make_unique<Machine>(held));
    QString reason;
    if (!project.SaveAs(path, error, &reason)) {
        if (!reason.isEmpty())
            error += QStringLiteral(" (") + reason + QLatin1Char(')');
        return QString();
    }
    // Trimming only follows a successful save, so a failed save never costs an older backup.
    RemoveOldest(held.Id());
    return path;
}

namespace {

// The moment in a backup's name, with its repeat number: the key its age
// sorts by (the description in the name may have changed meanwhile).
QString MomentOf(const QString& name)
{
    static const QRegularExpression moment(QStringLiteral("(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)(_(\\d+))?\\.vmp$"));
    const QRegularExpressionMatch match = moment.match(name);
    // The repeat number is padded to six digits, and a missing one counts as 0, so a first backup
    // sorts before its "_2" twin of the same second.
    return match.hasMatch() ? match.captured(1) + match.captured(3).rightJustified(6, QLatin1Char('0')) : QString();
}

} // namespace

void MachineBackup::RemoveOldest(quint32 machineId) const
{
    QDir dir(folder);
    // The underscore in the prefix keeps machine 1's pattern from matching machine 10's files.
    QStringList backups = dir.entryList({Prefix(machineId) + QStringLiteral("*.vmp")}, QDir::Files);
    std::sort(backups.begin(), backups.end(),
              [](const QString& a, const QString& b) { return MomentOf(a) < MomentOf(b); });
    // With 50 kept and 53 found, indices 0 to 2 go: the three oldest. A name without a moment has
    // an empty key and sorts as oldest.
    for (int i = 0; i + kept < backups.size(); ++i)
        dir.remove(backups[i]);
}
