#include "uitesthelpers.h"

#include "common/messagehelpers.h"

#include <QFontMetrics>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// The box's width as shown, with the width its title needs in a bold title
// bar font.
struct Shown
{
    int width = 0;
    int titleWidth = 0;
};

Shown Show(void (*helper)(QWidget*, const QString&, const QString&), const QString& title, const QString& text)
{
    Shown shown;
    UiTest::OnNextModal([&shown](QWidget* modal) {
        QFont bold = modal->font();
        bold.setBold(true);
        shown = {modal->width(), QFontMetrics(bold).horizontalAdvance(modal->windowTitle())};
        modal->close();
    });
    helper(nullptr, title, text);
    return shown;
}

// A box narrower than its title shows the title cut short ("Ope... ject");
// a short text must not make a narrow box either.
TEST(MessageHelpers, ABoxIsAtLeast300PixelsWideAndWideEnoughForItsTitle)
{
    const struct
    {
        void (*helper)(QWidget*, const QString&, const QString&);
        const char* title;
        const char* text;
    } cases[] = {
        {&ShowInformation, "VarenMIX", "Done."},
        {&ShowWarning, "User Logon", "Wrong password!"},
        {&ShowError, "Open project", "Invalid file type!"},
        {&ShowWarning, "Machine configuration data (protected)", "Saved."},
        {&ShowAbout, "About", "VarenMIX 3.4.0"},
    };
    for (const auto& c : cases) {
        const Shown shown = Show(c.helper, QLatin1String(c.title), QLatin1String(c.text));
        EXPECT_GE(shown.width, 300) << c.title;
        // Beside the title, the title bar holds the window's icon and its
        // buttons.
        EXPECT_GE(shown.width, shown.titleWidth + 100) << c.title;
    }
}

} // namespace
