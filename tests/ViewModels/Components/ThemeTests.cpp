/*
 * Tests how a theme picks light or dark from the stored choice and the desktop's preference, and
 * when it announces a repaint. Each test stores a choice in preferences of its own, makes a Theme
 * and ties it to a fake desktop through followDesktop(); after that, changing either source should
 * reach the theme without a further call on it.
 */
#include "ViewModels/Components/Theme.h"

#include "Platform/UserDefaults.h"
#include "Shared/AppColorScheme.h"
#include "TestSupport/FakeDesktopAppearance.h"
#include "TestSupport/ScopedPreferences.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Preferences of the test's own, and the application's palette, which every Theme sets, as it
// was before.
class ThemeTest : public ::testing::Test
{
protected:
    // Stops the test before it stores a choice if its own preferences could not be set up.
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }
    void TearDown() override { QGuiApplication::setPalette(m_palette); }

    // "system", "light" or "dark", stored as the user's choice.
    static void useScheme(QStringView choice)
    {
        ASSERT_TRUE(UserDefaults::standard()->set(AppColorScheme::defaultsKey.toString(),
                                                  choice.toString()));
    }

    TestSupport::ScopedPreferences m_preferences;
    const QPalette m_palette = QGuiApplication::palette();
};

TEST_F(ThemeTest, theStoredChoiceOverridesTheDesktopAndAnyOtherTextFollowsIt)
{
    const struct
    {
        QString stored;
        // Set against the stored choice where there is one, so "light" on a dark desktop proves
        // the override. "Dark" with a capital is not a choice: it follows the light desktop.
        bool desktopPrefersDark;
        Palette::ColorScheme expected;
    } cases[] = {
            {u"system"_s, true, Palette::ColorScheme::dark},
            {u"system"_s, false, Palette::ColorScheme::light},
            {u"light"_s, true, Palette::ColorScheme::light},
            {u"dark"_s, false, Palette::ColorScheme::dark},
            {u"Dark"_s, false, Palette::ColorScheme::light},
            {u"sepia"_s, true, Palette::ColorScheme::dark},
    };
    for (const auto &[stored, desktopPrefersDark, expected] : cases) {
        SCOPED_TRACE(stored.toStdString());
        useScheme(stored);
        TestSupport::FakeDesktopAppearance desktop;
        desktop.setPrefersDark(desktopPrefersDark);
        Theme theme;
        theme.followDesktop(&desktop);
        EXPECT_EQ(theme.scheme(), expected);
        EXPECT_EQ(theme.palette().surface, Palette::forScheme(expected).surface);
    }
}

TEST_F(ThemeTest, repaintsWhenTheDesktopChangesOnlyWhileFollowingIt)
{
    useScheme(u"system");
    TestSupport::FakeDesktopAppearance desktop;
    Theme theme;
    theme.followDesktop(&desktop);
    QSignalSpy repaints(&theme, &Theme::appearanceChanged);

    desktop.setPrefersDark(true);
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(repaints.size(), 1);

    useScheme(u"light");
    EXPECT_FALSE(theme.isDark());
    // The desktop turns light and dark again under a stored "light". The count of 2 is the first
    // desktop change and the stored "light"; these two add nothing.
    desktop.setPrefersDark(false);
    desktop.setPrefersDark(true);
    EXPECT_EQ(repaints.size(), 2);

    // The desktop was left dark, so following it again turns the theme from light to dark: the
    // third repaint.
    useScheme(u"system");
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(repaints.size(), 3);
}

} // namespace
