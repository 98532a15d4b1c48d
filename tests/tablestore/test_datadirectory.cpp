/*
 * Checks which folder DefaultDataDirectory returns for each mix of LOCALDIR, XDG_DATA_HOME and
 * HOME. A nonempty LOCALDIR gives LOCALDIR/mixer. Otherwise an absolute XDG_DATA_HOME gives its
 * varenmix/mixer, and failing that HOME's .local/share/varenmix/mixer. A trailing slash never
 * doubles. Each case sets all three variables through ScopedEnv for one test.
 */
#include "DataDirectory.h"

#include "../ScopedEnv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// One environment and the folder expected from it; a null entry is handed to ScopedEnv as nullptr.
struct EnvironmentCase
{
    const char* localDir;
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

// Names a case in test output by its three inputs, with "-" for a null one.
void PrintTo(const EnvironmentCase& c, std::ostream* out)
{
    *out << (c.localDir ? c.localDir : "-") << " " << (c.xdgDataHome ? c.xdgDataHome : "-") << " "
         << (c.home ? c.home : "-");
}

class DataDirectoryTest : public ::testing::TestWithParam<EnvironmentCase>
{
};

TEST_P(DataDirectoryTest, FollowsTheEnvironment)
{
    const EnvironmentCase& c = GetParam();
    const ScopedEnv localDir("LOCALDIR", c.localDir);
    const ScopedEnv dataHome("XDG_DATA_HOME", c.xdgDataHome);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DefaultDataDirectory(), c.expected);
}

// With LOCALDIR "/" the slash is dropped before "/mixer" is added, giving "/mixer" rather than
// "//mixer".
INSTANTIATE_TEST_SUITE_P(
    Cases, DataDirectoryTest,
    ::testing::Values(
        // LOCALDIR with or without its final slash gives the same folder.
        EnvironmentCase{"/d/data", "/x/share", "/home/u", "/d/data/mixer"},
        EnvironmentCase{"/d/data/", nullptr, "/home/u", "/d/data/mixer"},
        EnvironmentCase{"/", nullptr, "/home/u", "/mixer"},
        // An empty LOCALDIR is as good as none.
        EnvironmentCase{"", "/x/share", "/home/u", "/x/share/varenmix/mixer"},
        EnvironmentCase{nullptr, "/x/share/", "/home/u", "/x/share/varenmix/mixer"},
        // A relative XDG_DATA_HOME is ignored.
        EnvironmentCase{nullptr, "share", "/home/u", "/home/u/.local/share/varenmix/mixer"},
        EnvironmentCase{nullptr, nullptr, "/home/u/", "/home/u/.local/share/varenmix/mixer"}));

} // namespace
