#ifndef FILETESTSUPPORT_H
#define FILETESTSUPPORT_H

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Whole files in and out for the tests that check what lands on disk.
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file size limit makes the disk look full to this process only; writing
// past it fails with EFBIG instead of raising SIGXFSZ, which is ignored while
// the limit holds. Both are restored when the object goes.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        if (getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return;
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tight = m_saved;
        tight.rlim_cur = bytes;
        m_applied = setrlimit(RLIMIT_FSIZE, &tight) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_applied)
            setrlimit(RLIMIT_FSIZE, &m_saved);
        if (m_previousHandler != SIG_ERR)
            std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Applied() const { return m_applied; }

private:
    struct rlimit m_saved {};
    void (*m_previousHandler)(int) = SIG_ERR;
    bool m_applied = false;
};

// Runs `body` in a forked child whose address space may grow by no more than
// `headroom` bytes, so that an allocation the code should never attempt (a
// count read from a damaged file) fails there instead of being granted
// untouched by the kernel's overcommit. The limit is relative to what the
// process maps already, which keeps it meaningful under the sanitizers'
// large reservations; the child alone carries it. The child's failed
// expectations are printed by the child; true when it ended without one.
inline bool PassesWithinAddressSpace(rlim_t headroom, const std::function<void()>& body)
{
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        unsigned long long mappedPages = 0;
        std::ifstream("/proc/self/statm") >> mappedPages;
        const rlim_t mapped = static_cast<rlim_t>(mappedPages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = mapped + headroom;
        if (mappedPages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) {
            ADD_FAILURE() << "no address space limit could be set";
        } else {
            try {
                body();
            } catch (const std::exception& error) {
                ADD_FAILURE() << "threw " << error.what();
            }
        }
        std::fflush(stdout);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A folder on a disk that is full. Where this process may mount (root, as on
// the build machines), the folder is a tmpfs of 8 KiB, filled to the last
// block by Fill(); elsewhere it is an ordinary folder, and Fill() sets a file
// size limit instead, which makes every file this process writes too long.
// The reason a failed save then gives is the one ExpectedError() names.
class FullDisk
{
public:
    FullDisk()
    {
        m_folder = m_base.filePath("disk");
        QDir().mkpath(m_folder);
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, "size=8k") == 0;
    }
    ~FullDisk()
    {
        m_limit.reset();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString FilePath(const QString& name) const { return m_folder + QLatin1Char('/') + name; }
    bool IsTmpfs() const { return m_mounted; }
    int ExpectedError() const { return m_mounted ? ENOSPC : EFBIG; }

    // Uses up the space left; the files written before stay as they are.
    void Fill()
    {
        if (!m_mounted) {
            m_limit = std::make_unique<FileSizeLimit>(16);
            ASSERT_TRUE(m_limit->Applied());
            return;
        }
        QFile filler(FilePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    // The names in the folder but the filler's.
    QStringList Files() const
    {
        QStringList files = QDir(m_folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.removeAll(QStringLiteral("filler"));
        return files;
    }

private:
    QTemporaryDir m_base;
    QString m_folder;
    bool m_mounted = false;
    std::unique_ptr<FileSizeLimit> m_limit;
};

#endif // FILETESTSUPPORT_H
