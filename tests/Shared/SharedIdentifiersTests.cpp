/*
 * Checks the names derived from the running program's bundle identifier and identifier prefix, and
 * the preferences store chosen by them. The fixture sets both inputs; a test replaces one and asks
 * again, so the answers must follow the present setting and not an earlier one.
 */
#include "Shared/SharedIdentifiers.h"
#include "TestSupport/QtPrinters.h"

#include "LanguageTest.h"
#include "Platform/UserDefaults.h"
#include "Shared/AppLanguage.h"

#include <gmock/gmock.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

using SharedIdentifiersTest = LanguageTest;

// Exactly one ".Widgets" is taken off, and only as a whole last part: "Pelfin.Widgets.Widgets"
// keeps one, while "app.Widgets.Pelfin" and "PelfinWidgets" stay whole. An empty identifier has no
// base.
TEST_F(SharedIdentifiersTest, bothDeliverablesNameTheApplicationsIdentifier)
{
    const struct
    {
        QString running;
        std::optional<QString> base;
    } cases[] = {
            {u"app.pelfin.Pelfin.Widgets"_s, u"app.pelfin.Pelfin"_s},
            {u"app.pelfin.Pelfin"_s, u"app.pelfin.Pelfin"_s},
            {u"app.pelfin.Pelfin.Widgets.Widgets"_s, u"app.pelfin.Pelfin.Widgets"_s},
            {u"app.Widgets.Pelfin"_s, u"app.Widgets.Pelfin"_s},
            {u"app.pelfin.PelfinWidgets"_s, u"app.pelfin.PelfinWidgets"_s},
            {QString(), std::nullopt},
    };
    for (const auto &[running, base] : cases) {
        SCOPED_TRACE(running.toStdString());
        SharedIdentifiers::setBundleIdentifier(running);
        EXPECT_EQ(SharedIdentifiers::baseBundleIdentifier(), base);
    }
}

TEST_F(SharedIdentifiersTest, theWidgetHostOpensTheApplicationsGroup)
{
    SharedIdentifiers::setBundleIdentifier(u"app.pelfin.Pelfin.Widgets"_s);
    // The prefix "PELFIN." is joined to the base identifier, without ".Widgets", so both programs
    // arrive at one group.
    EXPECT_EQ(SharedIdentifiers::appGroupIdentifier(), u"PELFIN.app.pelfin.Pelfin"_s);
    EXPECT_EQ(SharedIdentifiers::sharedKeychainGroup(), u"PELFIN.app.pelfin.Pelfin.shared"_s);
    EXPECT_EQ(SharedIdentifiers::sharedDefaults()->domain(), u"PELFIN.app.pelfin.Pelfin"_s);
}

// Without a usable prefix there is no group: the choice is read from and written to the
// application's standard store.
TEST_F(SharedIdentifiersTest, anUnusablePrefixLeavesNoGroupAndTheStandardStore)
{
    // An empty prefix and two with an unexpanded "$(...)" variable. The last ends in a dot, as a
    // real prefix does, so a dot alone does not make a prefix usable.
    for (const QString &prefix : {QString(), u"$(AppIdentifierPrefix)"_s, u"$(TEAM_ID)."_s}) {
        SCOPED_TRACE(prefix.toStdString());
        SharedIdentifiers::setAppIdentifierPrefix(prefix);
        EXPECT_EQ(SharedIdentifiers::appGroupIdentifier(), std::nullopt);
        EXPECT_EQ(SharedIdentifiers::sharedKeychainGroup(), std::nullopt);
        // Asserted because the lines below write to the standard store and read it back.
        ASSERT_EQ(SharedIdentifiers::sharedDefaults(), UserDefaults::standard());

        AppLanguage::apply(AppLanguage::spanish, {SharedIdentifiers::sharedDefaults()});
        EXPECT_EQ(UserDefaults::standard()->string(u"appLanguage"_s), u"es"_s);
        EXPECT_EQ(AppLanguage::current(), AppLanguage::spanish);
        // Without this the next prefix would find "es" already stored and could pass without apply
        // having written it.
        ASSERT_TRUE(UserDefaults::standard()->remove(u"appLanguage"_s));
    }
}

} // namespace
