/*
 * Checks which color scheme the widget host draws in, given the application's stored choice and
 * the desktop's preference, and that a running host notices changes to both. Two UserDefaults
 * objects on the same suite play the two processes: the host reads through one, and the
 * application later writes through the other.
 */
#include "Widgets/Host/HostAppearance.h"

#include "Platform/UserDefaults.h"
#include "Shared/AppColorScheme.h"
#include "TestSupport/FakeDesktopAppearance.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr auto suiteName = "PELFIN.app.pelfin.Pelfin";

// The host draws in the application's choice over the desktop's scheme, and hears the
// application change it as another process does, through the suite's file.
TEST(HostAppearanceTest, TheApplicationsChoiceWinsOverTheDesktopAndIsHeardWhenItChanges)
{
    const TestSupport::ScopedPreferences preferences;
    ASSERT_TRUE(preferences.isValid());
    UserDefaults *shared = UserDefaults::suite(QString::fromLatin1(suiteName));
    ASSERT_TRUE(shared);
    const std::unique_ptr<UserDefaults> application
            = UserDefaults::open(QString::fromLatin1(suiteName));
    ASSERT_TRUE(application);

    // Without a choice, with system, or with an unknown value such as sepia, the desktop decides.
    // Only dark and light override it, and both are tried against the opposite desktop preference.
    const struct
    {
        const char *choice;
        bool desktopPrefersDark;
        Palette::ColorScheme drawn;
    } cases[] = {
            {nullptr, true, Palette::ColorScheme::dark},
            {"system", false, Palette::ColorScheme::light},
            {"dark", false, Palette::ColorScheme::dark},
            {"light", true, Palette::ColorScheme::light},
            {"sepia", true, Palette::ColorScheme::dark},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.choice ? test.choice : "no choice");
        if (test.choice)
            ASSERT_TRUE(shared->set(AppColorScheme::defaultsKey.toString(),
                                    QString::fromLatin1(test.choice)));
        else
            shared->remove(AppColorScheme::defaultsKey.toString());
        TestSupport::FakeDesktopAppearance desktop;
        desktop.setPrefersDark(test.desktopPrefersDark);
        const HostAppearance appearance(desktop, *shared);
        EXPECT_EQ(appearance.scheme(), test.drawn);
    }

    TestSupport::FakeDesktopAppearance desktop;
    ASSERT_TRUE(shared->set(AppColorScheme::defaultsKey.toString(), u"system"_s));
    HostAppearance appearance(desktop, *shared);
    // Connected after construction, so the scheme the host starts with is not counted.
    QSignalSpy changes(&appearance, &HostAppearance::schemeChanged);
    desktop.setPrefersDark(true);
    EXPECT_EQ(appearance.scheme(), Palette::ColorScheme::dark) << "following the desktop";

    AppColorScheme::apply(AppColorScheme::light, {application.get()});
    // The write went through the other object, so the host may learn of it only later, and the
    // test polls.
    EXPECT_TRUE(TestSupport::runUntil(
            [&] { return appearance.scheme() == Palette::ColorScheme::light; }));
    desktop.setPrefersDark(false);
    desktop.setPrefersDark(true);
    EXPECT_EQ(appearance.scheme(), Palette::ColorScheme::light) << "the choice holds";
    // One change came from the desktop turning dark and one from the choice of light. The
    // desktop's two later flips must not add to the count.
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
