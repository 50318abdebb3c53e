/*
 * Checks how the stored colour scheme and the desktop's preference together decide a theme's
 * scheme, and when the theme announces a change. The choice goes through the stored defaults and
 * the preference through a fake desktop that the theme is told to follow.
 */
#include "Shared/AppColorScheme.h"
#include "Views/ViewTest.h"

#include "Platform/DesktopAppearance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The desktop, told by the test what it prefers.
class FakeDesktopAppearance final : public DesktopAppearance
{
public:
    bool prefersDark() const override { return m_prefersDark; }
    void setPrefersDark(bool prefersDark)
    {
        // Stored before the signal, so a slot that asks prefersDark() gets the new value.
        m_prefersDark = prefersDark;
        Q_EMIT prefersDarkChanged();
    }

private:
    bool m_prefersDark = false;
};

using ThemeTest = ViewTest;

TEST_F(ThemeTest, theStoredChoiceOverridesTheDesktopAndAnyOtherTextFollowsIt)
{
    // Stored texts match exactly: Dark with a capital is no choice, so the desktop's light wins.
    const struct
    {
        QString stored;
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
        ASSERT_TRUE(UserDefaults::standard()->set(AppColorScheme::defaultsKey.toString(), stored));
        // Declared before the theme, so it is destroyed after the theme that follows it.
        FakeDesktopAppearance desktop;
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
    FakeDesktopAppearance desktop;
    Theme theme;
    theme.followDesktop(&desktop);
    QSignalSpy repaints(&theme, &Theme::appearanceChanged);

    desktop.setPrefersDark(true);
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(repaints.size(), 1);

    useScheme(u"light");
    EXPECT_FALSE(theme.isDark());
    // Neither change repaints under a fixed choice: the count of 2 is the desktop's first change
    // plus the switch to light. The desktop ends up dark, so following it again below gives the
    // third.
    desktop.setPrefersDark(false);
    desktop.setPrefersDark(true);
    EXPECT_EQ(repaints.size(), 2);

    useScheme(u"system");
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(repaints.size(), 3);
}

} // namespace
