// The simulator's own files (state, firmware image): a save that fails
// leaves the previous file as it was, links stay links, and only regular
// files are read or replaced.

#include "FileUtil.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

using mixersim::readWholeFile;
using mixersim::writeFileAtomically;
using simtest::TempDir;

namespace fs = std::filesystem;

namespace {

// Makes a folder too small for more than a few KiB: a tmpfs of 8 KiB mounted
// on it when this process may mount (root, outside a container that forbids
// it), else a file-size limit on the whole process, with SIGXFSZ ignored so
// that a write past it fails with EFBIG instead of ending the process.
class SmallFolder {
public:
    explicit SmallFolder(const std::string& folder) : folder_(folder)
    {
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8k") == 0;
        if (mounted_)
            return;
        ::getrlimit(RLIMIT_FSIZE, &oldLimit_);
        rlimit small = oldLimit_;
        small.rlim_cur = 16 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &small);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~SmallFolder()
    {
        if (mounted_) {
            ::umount2(folder_.c_str(), MNT_DETACH);
        } else {
            ::setrlimit(RLIMIT_FSIZE, &oldLimit_);
            std::signal(SIGXFSZ, oldHandler_);
        }
    }
    SmallFolder(const SmallFolder&) = delete;
    SmallFolder& operator=(const SmallFolder&) = delete;

private:
    std::string folder_;
    bool mounted_ = false;
    rlimit oldLimit_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Read(const std::string& path)
{
    std::string error;
    return readWholeFile(path, error).value_or("<" + error + ">");
}

}  // namespace

TEST(Files, SaveThatDoesNotFitKeepsTheOldFileByteForByte)
{
    TempDir dir;
    const std::string folder = dir.file("small");
    ASSERT_TRUE(fs::create_directory(folder));
    std::string error;
    {
        SmallFolder small(folder);
        const std::string path = folder + "/state.json";
        ASSERT_TRUE(writeFileAtomically(path, "{\"old\":true}\n", error)) << error;
        EXPECT_FALSE(writeFileAtomically(path, std::string(64 * 1024, 'x'), error));
        EXPECT_NE(error.find("state.json"), std::string::npos) << error;
        EXPECT_EQ(Read(path), "{\"old\":true}\n");
        EXPECT_EQ(Entries(folder), std::vector<std::string>{"state.json"});   // no temporary left
    }
}

TEST(Files, LinksAreSavedThroughAndOnlyRegularFilesReplaced)
{
    TempDir dir;
    std::string error;
    const std::string target = dir.file("target.json");
    ASSERT_TRUE(writeFileAtomically(target, "old", error)) << error;
    ::chmod(target.c_str(), 0600);
    fs::create_symlink("target.json", dir.file("link.json"));
    fs::create_symlink(dir.file("link.json"), dir.file("chain.json"));
    for (const char* name : {"link.json", "chain.json"}) {
        ASSERT_TRUE(writeFileAtomically(dir.file(name), name, error)) << error;
        EXPECT_TRUE(fs::is_symlink(dir.file(name)));
        EXPECT_EQ(Read(target), name);
    }
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

    // A link to a file that does not exist yet: the file is made, the link stays.
    fs::create_symlink("made.json", dir.file("new.json"));
    ASSERT_TRUE(writeFileAtomically(dir.file("new.json"), "made", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir.file("new.json")));
    EXPECT_EQ(Read(dir.file("made.json")), "made");

    // A pipe and a folder are neither read (a pipe would wait for a writer)
    // nor replaced.
    const std::string pipe = dir.file("pipe.json");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = dir.file("folder.json");
    fs::create_directory(folder);
    fs::create_symlink("pipe.json", dir.file("to-pipe.json"));
    for (const std::string& path : {pipe, folder, dir.file("to-pipe.json")}) {
        EXPECT_FALSE(writeFileAtomically(path, "x", error)) << path;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_FALSE(readWholeFile(path, error).has_value()) << path;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"chain.json", "folder.json", "link.json", "made.json",
                                                             "new.json", "pipe.json", "target.json", "to-pipe.json"}));
}
