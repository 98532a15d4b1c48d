// Runs the window tests inside one QApplication on the offscreen platform,
// with the settings store, the log folder and the data folder redirected to
// a temporary folder so that no test touches the user's own settings.

#include "uitesthelpers.h"

#include <QApplication>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

// Every test must have met the windows it prepared answers for.
class PendingModalCheck : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo&) override { UiTest::ExpectNoPendingModal(); }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    UiTest::SetUpSandbox();
    ::testing::UnitTest::GetInstance()->listeners().Append(new PendingModalCheck);
    return RUN_ALL_TESTS();
}
