#ifndef TABLETESTSUPPORT_H
#define TABLETESTSUPPORT_H

#include "../ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tabletest {

// A fresh folder per test; LOCALDIR points into it while the folder lives, so
// that the default directory every CWMDB starts on never touches the user's
// own tables.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dorsel-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
        m_localDir.emplace("LOCALDIR", (m_path + "/local").c_str());
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string Sub(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
    std::optional<ScopedEnv> m_localDir;
};

inline std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs a program and returns what it printed on standard output; the exit
// status goes to `status`.
inline std::string Run(const std::vector<std::string>& command, int* status = nullptr)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<size_t>(got));
    ::close(pipeFds[0]);
    int result = -1;
    if (spawned == 0)
        ::waitpid(pid, &result, 0);
    if (status)
        *status = (spawned == 0 && WIFEXITED(result)) ? WEXITSTATUS(result) : -1;
    return output;
}

inline bool HaveSqliteCommand()
{
    int status = -1;
    Run({"sqlite3", "-version"}, &status);
    return status == 0;
}

// Output of the sqlite3 command for one statement, rows on lines, columns
// separated by '|'.
inline std::string Sqlite(const std::string& file, const std::string& sql)
{
    return Run({"sqlite3", "-batch", file, sql});
}

} // namespace tabletest

#endif
