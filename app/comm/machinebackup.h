#pragma once

#include <QDateTime>
#include <QString>

class Machine;

// What a send is about to overwrite, kept: the machine as a receive found it,
// saved as a project of its own in the backup folder, named after the
// machine and the moment ("machine-1_Laboratory-mixer_2026-12-13_07-45-12.vmp").
// The save replaces nothing and leaves no partial file; the oldest backups
// of the same machine beyond the number kept are removed afterwards.
class MachineBackup
{
public:
    // The folder beside the local tables: $LOCALDIR/backups, else
    // $XDG_DATA_HOME/varenmix/backups.
    static QString DefaultFolder();

    MachineBackup(QString folder, int kept);

    // Saves `held`; the file's path, or empty with the reason in `error`.
    QString Save(const Machine& held, const QDateTime& when, QString& error) const;

private:
    void RemoveOldest(quint32 machineId) const;

    QString folder;
    int kept;
};
