/*
 * Puts a WhatsNewStore through launches, links and taps over a fake feed, and checks what it
 * shows, fetches, records and reports. The preferences belong to the fixture and not to the store,
 * so calling launch() twice in a test plays two runs of the application one after the other. The
 * recorded version decides whether an update sheet is owed; presentIfNeeded() then fetches and
 * fills sheet(), and sheetDismissed() ends it. Where something must happen in mid-fetch, the test
 * sets holdAnswers, keeps the unfinished task, acts, answers the fetch by its index and only then
 * runs the task to its end.
 */
#include "Services/WhatsNewStore.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/WarningCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::FakeWhatsNewFeed;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Written and read here directly, so it must match the key the store uses: under another key
// launchAfterUpdate() would look like a first launch, and no sheet would be owed.
const QString versionKey = u"whatsNew.lastLaunchedVersion"_s;

// Two items built from the same arguments compare equal, which lets a test compare a sheet with a
// newly built item. The slug follows from the id: wn-1 gives slug-wn-1, the text expected in the
// analytics signals.
WhatsNewItem whatsNewItem(const QString &id, std::optional<QString> ctaLabel = {},
                          std::optional<QString> ctaDeepLink = {})
{
    return {id,        u"slug-"_s + id,     u"feature"_s,           u"Title"_s,
            u"Body"_s, std::move(ctaLabel), std::move(ctaDeepLink), u"2025-03-04T09:00:00Z"_s};
}

// The feed as the service gives it: two unseen items and one seen.
std::shared_ptr<FakeWhatsNewFeed> feedOfThree()
{
    auto feed = std::make_shared<FakeWhatsNewFeed>();
    feed->unseen = {whatsNewItem(u"wn-1"_s), whatsNewItem(u"wn-2"_s)};
    feed->seen = {whatsNewItem(u"wn-0"_s)};
    return feed;
}

class WhatsNewStoreTest : public ::testing::Test
{
protected:
    // A run of the application at that version over the same preferences.
    std::shared_ptr<WhatsNewStore> launch(const QString &version)
    {
        // The callbacks capture the fixture, so a store must not be used after its test.
        // m_canPresent is read each time the store asks and can change during a run;
        // m_openDeepLink is handed over as it stands, so a test that wants no router clears it
        // before launching.
        return WhatsNewStore::create({m_feed, LaunchedVersionStore(m_defaults.get()), version,
                                      [this](const AnalyticsSignal &signal) {
                                          m_sent.append(signal.event.name() + u' '
                                                        + signal.parameters.value(u"slug"_s));
                                      },
                                      m_openDeepLink,
                                      [this] {
                                          return m_canPresent;
                                      }});
    }

    // A launch of 1.3 after 1.2 ran here.
    std::shared_ptr<WhatsNewStore> launchAfterUpdate()
    {
        // The older version has to be recorded before the store is built. Each call puts the
        // record back to 1.2, so a loop can play the same update again.
        m_defaults->set(versionKey, u"1.2"_s);
        return launch(u"1.3"_s);
    }

    TestSupport::ScopedPreferences m_preferences;
    // Members are initialised in the order of declaration and destroyed in reverse, so these
    // defaults open once m_preferences is in place and close before it goes.
    std::unique_ptr<UserDefaults> m_defaults = UserDefaults::open(u"test.whatsNew"_s);
    std::shared_ptr<FakeWhatsNewFeed> m_feed = feedOfThree();
    bool m_canPresent = true;
    QStringList m_sent;
    QList<QUrl> m_followed;
    // None stands for a launch whose link router is not installed yet.
    std::function<void(const QUrl &)> m_openDeepLink = [this](const QUrl &url) {
        m_followed.append(url);
    };
};

} // namespace

TEST_F(WhatsNewStoreTest, TheFirstLaunchRecordsItsVersionAndShowsNothing)
{
    const auto store = launch(u"1.2"_s);
    // A first launch records its version when the store is created, with no call to
    // presentIfNeeded(). After an update the record stays at the old version until the check is
    // settled.
    EXPECT_EQ(m_defaults->string(versionKey), u"1.2"_s);
    EXPECT_FALSE(store->owesUpdateSheet());
    runTask(store->presentIfNeeded());
    EXPECT_FALSE(store->sheet());
    EXPECT_TRUE(m_feed->fetches.isEmpty());

    EXPECT_FALSE(launch(u"1.2"_s)->owesUpdateSheet()) << "the same version again";
}

TEST_F(WhatsNewStoreTest, AnUpdateShowsTheUnseenItemsOnceAndRecordsTheVersion)
{
    const auto store = launchAfterUpdate();
    EXPECT_TRUE(store->owesUpdateSheet());
    // Attached before the call, so that it counts both changes: on for the fetch and off after it.
    QSignalSpy preparing(store.get(), &WhatsNewStore::isPreparingChanged);
    runTask(store->presentIfNeeded());
    ASSERT_TRUE(store->sheet());
    EXPECT_EQ(store->sheet()->items, m_feed->unseen);
    EXPECT_EQ(m_feed->fetches, QList {false});
    EXPECT_EQ(m_defaults->string(versionKey), u"1.3"_s);
    EXPECT_FALSE(store->owesUpdateSheet());
    EXPECT_EQ(preparing.count(), 2);

    // Dismissed first, so that an empty sheet() below means that no second sheet came up.
    store->sheetDismissed();
    runTask(store->presentIfNeeded());
    EXPECT_FALSE(store->sheet()) << "once per run";
    EXPECT_EQ(m_feed->fetches.size(), 1);
}

TEST_F(WhatsNewStoreTest, WhatEndsTheUpdateCheckAndWhatItOwesTheNextLaunch)
{
    const struct
    {
        const char *name;
        QList<WhatsNewItem> unseen;
        bool failing;
        bool linkDuringFetch;
        bool showsSheet;
        // An empty answer settles the update and records 1.3. A failed fetch or a link leaves 1.2
        // recorded, so the next launch of 1.3 still owes the sheet.
        bool owedToNextLaunch;
    } cases[] = {
            {"no unseen items", {}, false, false, false, false},
            {"the fetch fails", {whatsNewItem(u"wn-1"_s)}, true, false, false, true},
            {"a link followed during the fetch",
             {whatsNewItem(u"wn-1"_s)},
             false,
             true,
             false,
             true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new feed for each case starts its list of fetches empty, which the count of 1 below
        // relies on. It has to be in place before the launch, which hands the feed to the store.
        m_feed = feedOfThree();
        m_feed->unseen = testCase.unseen;
        m_feed->failing = testCase.failing;
        m_feed->holdAnswers = testCase.linkDuringFetch;
        const auto store = launchAfterUpdate();

        auto presenting = store->presentIfNeeded();
        if (testCase.linkDuringFetch) {
            // The task runs up to its fetch as soon as it is called, so one unanswered request
            // here proves that the link arrives in mid-fetch.
            ASSERT_EQ(m_feed->answers.count(), 1);
            // False means that the store does not keep the link for later, as no sheet is up. The
            // link's arrival alone still stops the sheet that the answer would have brought.
            EXPECT_FALSE(store->deferDeepLink(QUrl(u"lumbry://budgets"_s)));
            m_feed->answers.answer(0, testCase.unseen);
        }
        runTask(std::move(presenting));
        EXPECT_EQ(store->sheet().has_value(), testCase.showsSheet);
        EXPECT_FALSE(store->isPreparing());

        runTask(store->presentIfNeeded());
        EXPECT_EQ(m_feed->fetches.size(), 1) << "not again in this run";
        // Launched without resetting the record, so this store judges by what the run above left:
        // 1.3 owes nothing, 1.2 owes the sheet.
        EXPECT_EQ(launch(u"1.3"_s)->owesUpdateSheet(), testCase.owedToNextLaunch);
    }
}

TEST_F(WhatsNewStoreTest, AWindowThatIsBusyAfterTheFetchPostponesTheSheet)
{
    const auto store = launchAfterUpdate();
    m_feed->holdAnswers = true;
    auto presenting = store->presentIfNeeded();
    // Changed between the start of the fetch and its answer, so the sheet can only be held back by
    // a check made after the fetch.
    m_canPresent = false;
    m_feed->answers.answer(0, m_feed->unseen);
    runTask(std::move(presenting));
    EXPECT_FALSE(store->sheet());
    // A busy window undoes the start of the check, so a later call in the same run may fetch
    // again. A failed fetch, by contrast, ends the check for the run.
    EXPECT_FALSE(store->launchCheckStarted());
    EXPECT_EQ(m_defaults->string(versionKey), u"1.2"_s);

    m_canPresent = true;
    m_feed->holdAnswers = false;
    runTask(store->presentIfNeeded());
    EXPECT_TRUE(store->sheet()) << "a later call tries again";
}

TEST_F(WhatsNewStoreTest, ALinkWhileTheSheetIsUpClosesItAndIsFollowedAfterIt)
{
    const auto store = launchAfterUpdate();
    runTask(store->presentIfNeeded());
    ASSERT_TRUE(store->sheet());

    const QUrl link(u"lumbry://bills"_s);
    // True means that the store keeps the link. The sheet is cleared at once, but the link waits
    // for sheetDismissed(), which the window reports when the sheet has gone.
    EXPECT_TRUE(store->deferDeepLink(link));
    EXPECT_FALSE(store->sheet());
    EXPECT_TRUE(m_followed.isEmpty()) << "not under the closing sheet";
    store->sheetDismissed();
    EXPECT_EQ(m_followed, QList {link});
    store->sheetDismissed();
    EXPECT_EQ(m_followed.size(), 1) << "followed once";
}

TEST_F(WhatsNewStoreTest, ALinkThatCannotBeFollowedIsLoggedByItsSchemeAndHostOnly)
{
    m_openDeepLink = nullptr;
    const auto store = launchAfterUpdate();
    runTask(store->presentIfNeeded());
    ASSERT_TRUE(store->sheet());
    // Made after the sheet is up, so it collects only what handling the link logs.
    const TestSupport::WarningCapture warnings;

    // In this URL reset-password is the host, so it may appear in the message. The query carries a
    // code and must stay out of the log; comparing the whole list of messages also catches a
    // second message that would give it away.
    EXPECT_TRUE(store->deferDeepLink(QUrl(u"lumbry://reset-password?code=SECRET-1"_s)));
    store->sheetDismissed();

    EXPECT_EQ(warnings.messages(),
              QStringList {
                      u"No link router is installed yet; not following lumbry://reset-password"_s});
}

TEST_F(WhatsNewStoreTest, ALinkWithNoSheetUpIsFollowedAndNoUpdateSheetComesLater)
{
    const auto store = launchAfterUpdate();
    EXPECT_FALSE(store->deferDeepLink(QUrl(u"lumbry://safe-to-spend"_s)));
    runTask(store->presentIfNeeded());
    EXPECT_FALSE(store->sheet());
    EXPECT_TRUE(m_feed->fetches.isEmpty());
    // The link ends this run's check before any fetch and without recording 1.3.
    EXPECT_TRUE(store->owesUpdateSheet()) << "the next launch shows it";
}

TEST_F(WhatsNewStoreTest, AnItemLinkShowsThatItemSeenOrNotBeforeAnyUpdateSheet)
{
    const auto store = launchAfterUpdate();
    // An arrived link rules out the update sheet, but not the sheet for the item that the link
    // names.
    store->setDeepLinkArrived(true);
    store->setPendingItemID(u"wn-0"_s);
    runTask(store->presentIfNeeded());
    ASSERT_TRUE(store->sheet());
    EXPECT_EQ(store->sheet()->items, QList {whatsNewItem(u"wn-0"_s)});
    // The fetch for a named item is recorded as true, the update check's as false; wn-0 is in the
    // seen list alone.
    EXPECT_EQ(m_feed->fetches, QList {true});
    EXPECT_FALSE(store->pendingItemID());

    // The items are equal both times, so the id is the one thing that tells the second sheet from
    // the first.
    const QUuid first = store->sheet()->id;
    store->setPendingItemID(u"wn-0"_s);
    runTask(store->presentIfNeeded());
    EXPECT_NE(store->sheet()->id, first) << "the same item again is a new sheet";

    store->sheetDismissed();
    m_feed->failing = true;
    // wn-1 is in the feed, so the missing sheet comes from the failing fetch and not from an
    // unknown id.
    store->setPendingItemID(u"wn-1"_s);
    runTask(store->presentIfNeeded());
    EXPECT_FALSE(store->sheet());
    EXPECT_FALSE(store->pendingItemID()) << "consumed even when the fetch fails";
    EXPECT_FALSE(store->isPreparing());
}

TEST_F(WhatsNewStoreTest, EachItemIsReportedAndMarkedSeenOncePerRun)
{
    const auto store = launch(u"1.2"_s);
    // A feed that fails must not lead to a second attempt: three views of wn-1 still give one
    // signal and one mark.
    m_feed->failing = true;
    for (int view = 0; view < 3; ++view)
        store->noteViewed(whatsNewItem(u"wn-1"_s));
    store->noteViewed(whatsNewItem(u"wn-2"_s));
    EXPECT_EQ(m_sent,
              (QStringList {u"whats_new_viewed slug-wn-1"_s, u"whats_new_viewed slug-wn-2"_s}));
    EXPECT_EQ(m_feed->marked, (QStringList {u"wn-1"_s, u"wn-2"_s}));
    EXPECT_EQ(store->reported(), (QSet<QString> {u"wn-1"_s, u"wn-2"_s}));
}

TEST_F(WhatsNewStoreTest, ACallToActionOpensOnlyALabelledHttpsOrApplicationLink)
{
    // A link opens only with a label that is not empty and a scheme that is https or the
    // application's own. Each refused case breaks one of these conditions, so a failure names the
    // condition that was lost.
    const struct
    {
        const char *name;
        std::optional<QString> label;
        std::optional<QString> link;
        bool opens;
    } cases[] = {
            {"an application link", u"Set up alerts"_s, u"lumbry://budgets"_s, true},
            {"an https page", u"Read more"_s, u"https://pelfin.example/blog/pace"_s, true},
            {"no label", std::nullopt, u"lumbry://budgets"_s, false},
            {"an empty label", u""_s, u"lumbry://budgets"_s, false},
            {"no link", u"Open"_s, std::nullopt, false},
            {"not a link", u"Open"_s, u"budgets"_s, false},
            {"a malformed link", u"Open"_s, u"https://exa mple.com/%zz"_s, false},
            {"plain http", u"Open"_s, u"http://pelfin.example/blog"_s, false},
            {"a script", u"Open"_s, u"javascript:alert(1)"_s, false},
            {"a file", u"Open"_s, u"file:///etc/passwd"_s, false},
    };
    const auto store = launch(u"1.2"_s);
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_sent.clear();
        m_followed.clear();
        const WhatsNewItem offer = whatsNewItem(u"wn-9"_s, testCase.label, testCase.link);
        store->openCallToAction(offer);
        // Tapped twice because taps, unlike views, are not counted once per run: an offer that
        // opens gives two links and two signals, a refused one gives none of either.
        store->openCallToAction(offer);
        EXPECT_EQ(m_followed.size(), testCase.opens ? 2 : 0);
        EXPECT_EQ(m_sent.size(), testCase.opens ? 2 : 0) << "every tap is reported";
    }

    QList<QUrl> opened;
    // An opener given with the call takes the place of the installed one. m_followed is already
    // empty here, since the last case cleared it and opened nothing.
    store->openCallToAction(whatsNewItem(u"wn-9"_s, u"Open"_s, u"lumbry://bills"_s),
                            [&](const QUrl &url) { opened.append(url); });
    EXPECT_EQ(opened, QList {QUrl(u"lumbry://bills"_s)}) << "the given opener takes it";
    EXPECT_TRUE(m_followed.isEmpty());
}
