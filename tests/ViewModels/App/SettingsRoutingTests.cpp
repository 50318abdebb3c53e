/*
 * Pins the values that decide how the settings window opens and what it shows: the tab list with
 * its raw texts, the access level derived from a situation, and the router holding the selected
 * tab and a pending request to open. The tab and access tests are tables whose rows carry the
 * expected result. The router tests depend on call order: requestOpen() raises a request, which
 * stays raised until takeOpenRequest() returns true once, while signal spies count the
 * notifications in between.
 */
#include "ViewModels/App/SettingsAccess.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/SettingsTab.h"

#include "TestSupport/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SettingsTab, TabsKeepTheirOrderRawValuesAndTitles)
{
    // The order of the rows is part of the expectation, because inOrder is built from them; a new
    // tab needs its row in the right place.
    const struct
    {
        SettingsTab tab;
        QString rawValue;
        QString title;
    } cases[] = {
            {SettingsTab::general, u"general"_s, u"General"_s},
            {SettingsTab::account, u"account"_s, u"Account"_s},
            {SettingsTab::banks, u"banks"_s, u"Banks"_s},
            {SettingsTab::notifications, u"notifications"_s, u"Notifications"_s},
    };
    QList<SettingsTab> inOrder;
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.rawValue.toStdString());
        inOrder.append(testCase.tab);
        EXPECT_EQ(testCase.tab.rawValue(), testCase.rawValue);
        EXPECT_EQ(SettingsTab::fromRawValue(testCase.rawValue), testCase.tab);
        EXPECT_EQ(testCase.tab.title(), testCase.title);
    }
    EXPECT_EQ(SettingsTab::allCases(), inOrder);
    // Matching is exact: the capitalised title is not a raw value, and "you", which TabRouter
    // accepts as a section name, names no tab.
    EXPECT_EQ(SettingsTab::fromRawValue(u"Account"), std::nullopt);
    EXPECT_EQ(SettingsTab::fromRawValue(u"you"), std::nullopt);
}

TEST(SettingsAccess, TheFirstMissingConditionDecidesWhatTheWindowShows)
{
    using Situation = SettingsAccess::Situation;
    // The first two rows set several conditions at once to pin the precedence: signed out beats
    // locked, and locked beats unfinished onboarding.
    const struct
    {
        const char *name;
        Situation situation;
        SettingsAccess access;
    } cases[] = {
            {"signed out, even when locked",
             {.isLocked = true, .needsIntro = true},
             SettingsAccess::signedOut},
            {"locked, even with onboarding unfinished",
             {.isAuthenticated = true, .isLocked = true, .needsIntro = true},
             SettingsAccess::locked},
            {"the intro still to do",
             {.isAuthenticated = true, .needsIntro = true},
             SettingsAccess::accountOnly},
            {"the bank step due",
             {.isAuthenticated = true, .needsBankStep = true},
             SettingsAccess::accountOnly},
            {"the onboarding experiment unresolved",
             {.isAuthenticated = true, .isResolvingArm = true},
             SettingsAccess::accountOnly},
            {"onboarded and unlocked", {.isAuthenticated = true}, SettingsAccess::full},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(SettingsAccess::of(testCase.situation), testCase.access);
    }
}

TEST(SettingsAccess, EveryLevelButFullExplainsItself)
{
    // The texts are optional so that full access, which has nothing to explain, differs from a
    // level with an empty text.
    const struct
    {
        SettingsAccess access;
        std::optional<QString> title;
        std::optional<QString> message;
    } cases[] = {
            {SettingsAccess::signedOut, u"Not signed in"_s,
             u"Sign in to Orvanta to see your account here."_s},
            {SettingsAccess::locked, u"Orvanta is locked"_s,
             u"Unlock Orvanta to see your account here."_s},
            {SettingsAccess::accountOnly, u"Finish setting up first"_s,
             u"This shows here once you are into Orvanta."_s},
            {SettingsAccess::full, std::nullopt, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(int(testCase.access.value()));
        EXPECT_EQ(testCase.access.title(), testCase.title);
        EXPECT_EQ(testCase.access.message(), testCase.message);
    }
}

TEST(SettingsRouter, ARequestWaitsUntilTheOpenerTakesItOnce)
{
    SettingsRouter router;
    QSignalSpy requests(&router, &SettingsRouter::isOpenRequestedChanged);
    QSignalSpy selections(&router, &SettingsRouter::selectionChanged);

    // Raised before any window is there to serve it, then raised again.
    router.requestOpen(SettingsTab::account);
    // Neither the tab nor the raised flag changes here, so both spies must stay at one.
    router.requestOpen(SettingsTab::account);
    EXPECT_EQ(router.selection(), SettingsTab::account);
    EXPECT_EQ(selections.count(), 1);
    EXPECT_EQ(requests.count(), 1) << "a raised request raised again changes nothing";

    // The main window's content shows and takes it.
    EXPECT_TRUE(router.takeOpenRequest());
    EXPECT_FALSE(router.takeOpenRequest()) << "served once";
    EXPECT_FALSE(router.isOpenRequested());
    // One notification for raising the request and one for taking it; the second take, which found
    // nothing, adds none.
    EXPECT_EQ(requests.count(), 2);
}

TEST(SettingsRouter, ARequestWithoutATabKeepsTheTabLastSelected)
{
    SettingsRouter router;
    EXPECT_EQ(router.selection(), SettingsTab::general);
    // A tab other than the default is chosen first, since a kept general could not be told from a
    // reset to general.
    router.setSelection(SettingsTab::notifications);
    // Attached after the first selection, so it counts only the repeated selection and the request
    // without a tab.
    QSignalSpy selections(&router, &SettingsRouter::selectionChanged);
    router.setSelection(SettingsTab::notifications);
    router.requestOpen();
    EXPECT_EQ(router.selection(), SettingsTab::notifications);
    EXPECT_EQ(selections.count(), 0);
    EXPECT_TRUE(router.isOpenRequested());
}
