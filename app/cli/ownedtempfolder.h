#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

// A private folder in the temporary folder that its process owns for its
// run. The process holds an advisory lock on the folder for as long as it
// lives; the kernel drops that lock whatever way the process ends, SIGKILL
// included. A folder of the same kind whose lock nobody holds was left by a
// process that could not clean up, and is removed when the next folder is
// made. A folder still being used is never touched.
class OwnedTempFolder
{
public:
    // Makes "<temporary folder>/<prefix>XXXXXX" after removing the stale
    // folders named so.
    explicit OwnedTempFolder(const QString& prefix);
    // Removes the folder with its contents and drops the lock.
    ~OwnedTempFolder();

    OwnedTempFolder(const OwnedTempFolder&) = delete;
    OwnedTempFolder& operator=(const OwnedTempFolder&) = delete;

    bool IsValid() const;
    QString Path() const;
    // Why the folder could not be made.
    QString ErrorString() const;

private:
    std::unique_ptr<QTemporaryDir> folder;
    int lockFd = -1;
    QString error;
};
