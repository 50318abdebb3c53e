/*
 * Checks the what's-new sheet, detail and list from the items they are given to what they report.
 * The sheet and detail views send their views and taps to a WhatsNewStore, whose callbacks write
 * analytics to m_sent and followed links to m_followed, so the tests read the outcome there. The
 * list has a view model and a feed of its own, whose requests are answered by index to lead it
 * through loading, failure, empty and loaded. The store is created and shared in SetUp(), before
 * any view is loaded.
 */
#include "Models/ServerDate.h"
#include "Services/WhatsNewStore.h"
#include "Shared/DateLabels.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Help/WhatsNewEntry.h"
#include "ViewModels/Help/WhatsNewLinkOpener.h"
#include "ViewModels/Help/WhatsNewListViewModel.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::FakeWhatsNewFeed;

namespace {

// The id runs through the slug and the title, so item("a") reports as slug-a and reads "Budgets
// that roll over a". The label comes and goes with the link: without a link the item has neither,
// and so no call to action.
WhatsNewItem item(const QString &id, const std::optional<QString> &link = std::nullopt)
{
    return {id,
            u"slug-"_s + id,
            u"feature"_s,
            u"Budgets that roll over "_s + id,
            u"Unspent money now carries into next month, so a quiet month pays for a busy one."_s,
            link ? std::optional(u"Try it"_s) : std::nullopt,
            link,
            u"2026-03-01T09:30:00Z"_s};
}

constexpr QSize viewSize {520, 560};

// The screens fill the sheet or the stack they are shown in.
QVariantMap filling(QVariantMap properties)
{
    properties.insert(u"width"_s, viewSize.width());
    properties.insert(u"height"_s, viewSize.height());
    return properties;
}

class WhatsNewViewsTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Each signal becomes one string of its event name and slug, such as "whats_new_viewed
        // slug-a", so the tests can compare order and number at once. Links handed to the store
        // are recorded and not opened.
        m_store = WhatsNewStore::create(
                {m_feed, LaunchedVersionStore(UserDefaults::standard()), std::nullopt,
                 [this](const AnalyticsSignal &signal) {
                     m_sent.append(signal.event.name() + u' ' + signal.parameters.value(u"slug"_s));
                 },
                 [this](const QUrl &url) { m_followed.append(url); },
                 [] {
                     return true;
                 }});
        WhatsNewStore::setShared(m_store);
    }

    void TearDown() override
    {
        // The sheet goes before the pages it shows.
        m_view.clear();
        ViewTest::TearDown();
    }

    // A sheet's pages, kept for the rest of the test.
    QVariant entries(const QList<WhatsNewItem> &items)
    {
        QList<WhatsNewEntryRow> rows;
        for (const WhatsNewItem &each : items)
            rows.append({each.id, WhatsNewEntry(each)});
        // The variant returned carries a bare pointer, so m_lists has to keep the model alive
        // while a view shows it. Holding the models by unique_ptr keeps their addresses fixed when
        // the vector grows.
        auto &list = m_lists.emplace_back(std::make_unique<KeyedListModel<WhatsNewEntryRow>>());
        EXPECT_TRUE(list->replace(std::move(rows)));
        return QVariant::fromValue<QObject *>(list.get());
    }

    QQuickItem *loadSheet(const QList<WhatsNewItem> &items)
    {
        return m_view.load(u"WhatsNewSheetView"_s,
                           filling({{u"items"_s, entries(items)},
                                    {u"store"_s, QVariant::fromValue<QObject *>(m_store.get())}}),
                           viewSize);
    }

    std::vector<std::unique_ptr<KeyedListModel<WhatsNewEntryRow>>> m_lists;
    std::shared_ptr<FakeWhatsNewFeed> m_feed = FakeWhatsNewFeed::holding();
    std::shared_ptr<WhatsNewStore> m_store;
    QStringList m_sent;
    QList<QUrl> m_followed;
};

TEST_F(WhatsNewViewsTest, ASheetPagesThroughItsItemsAndReportsEachPageOnce)
{
    QQuickItem *sheet = loadSheet({item(u"a"_s), item(u"b"_s), item(u"c"_s)});
    ASSERT_TRUE(sheet);
    QSignalSpy closing(sheet, SIGNAL(closeRequested()));
    screenshotAll(u"WhatsNewSheet-first-of-three"_s);

    // Each step checks the page before clicking on. The button reads Next until the last page,
    // where it reads Done, and the close request may come only after that third click.
    const struct
    {
        QString indicator;
        QString button;
    } steps[] = {{u"1 of 3"_s, u"Next"_s}, {u"2 of 3"_s, u"Next"_s}, {u"3 of 3"_s, u"Done"_s}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.indicator.toStdString());
        EXPECT_EQ(m_view.text(u"whats-new-page-indicator"_s), step.indicator);
        EXPECT_EQ(m_view.text(u"whats-new-sheet-button"_s), step.button);
        EXPECT_EQ(closing.count(), 0);
        m_view.click(u"whats-new-sheet-button"_s);
    }
    EXPECT_EQ(closing.count(), 1);
    // Three pages give three signals and three marks, in the order they were shown. A page
    // reported twice would lengthen either list.
    EXPECT_EQ(m_sent,
              QStringList({u"whats_new_viewed slug-a"_s, u"whats_new_viewed slug-b"_s,
                           u"whats_new_viewed slug-c"_s}));
    EXPECT_EQ(m_feed->marked, QStringList({u"a"_s, u"b"_s, u"c"_s}));
}

TEST_F(WhatsNewViewsTest, AOneItemSheetIsDoneAtOnceWithoutAnIndicator)
{
    ASSERT_TRUE(loadSheet({item(u"a"_s, u"https://orvanta.example/rollover"_s)}));
    EXPECT_EQ(m_view.text(u"whats-new-sheet-button"_s), u"Done"_s);
    EXPECT_FALSE(m_view.isShown(u"whats-new-page-indicator"_s));
    EXPECT_TRUE(m_view.isShown(u"whats-new-cta"_s));
    EXPECT_EQ(m_sent, QStringList({u"whats_new_viewed slug-a"_s}));
    screenshotAll(u"WhatsNewSheet-single"_s);
}

TEST_F(WhatsNewViewsTest, AnEmptySheetMarksNothingAndOnlyOffersDone)
{
    ASSERT_TRUE(loadSheet({}));
    EXPECT_EQ(m_view.text(u"whats-new-sheet-button"_s), u"Done"_s);
    EXPECT_FALSE(m_view.isShown(u"whats-new-page-indicator"_s));
    EXPECT_FALSE(m_view.isShown(u"whats-new-cta"_s));
    EXPECT_TRUE(m_sent.isEmpty());
}

TEST_F(WhatsNewViewsTest, ACallToActionShowsOnlyWithALabelAndALink)
{
    // Each row leaves the button without something it needs: a label with text in it, or a link
    // that is present, not empty and usable as a link. "see the budgets page" has text but is no
    // link, so having text is not enough.
    const struct
    {
        const char *name;
        std::optional<QString> label;
        std::optional<QString> link;
    } cases[] = {
            {"empty label", u""_s, u"https://orvanta.example"_s},
            {"no link", u"Try it"_s, std::nullopt},
            {"empty link", u"Try it"_s, u""_s},
            {"not a link", u"Try it"_s, u"see the budgets page"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WhatsNewItem raw = item(u"a"_s);
        raw.ctaLabel = c.label;
        raw.ctaDeepLink = c.link;
        for (const QString &type : {u"WhatsNewSheetView"_s, u"WhatsNewDetailView"_s}) {
            SCOPED_TRACE(type.toStdString());
            // The two views take the item in different forms, the sheet as a model of pages and
            // the detail as a single entry, yet both must hide the button.
            const QVariantMap properties = type == u"WhatsNewSheetView"_s
                    ? QVariantMap {{u"items"_s, entries({raw})}}
                    : QVariantMap {{u"entry"_s, QVariant::fromValue(WhatsNewEntry(raw))}};
            ASSERT_TRUE(m_view.load(type, filling(properties), viewSize));
            EXPECT_FALSE(m_view.isShown(u"whats-new-cta"_s));
        }
    }
}

TEST_F(WhatsNewViewsTest, ACallToActionGoesToTheInstalledOpenerElseToTheStore)
{
    const WhatsNewItem raw = item(u"a"_s, u"lumbry://budgets"_s);
    // With an opener installed the link goes out through its signal and the store must not follow
    // it. The second load leaves the opener out, and the same tap then reaches the store.
    WhatsNewLinkOpener opener;
    opener.setWindow(u"settings"_s);
    QSignalSpy opened(&opener, &WhatsNewLinkOpener::openRequested);

    ASSERT_TRUE(m_view.load(u"WhatsNewDetailView"_s,
                            filling({{u"entry"_s, QVariant::fromValue(WhatsNewEntry(raw))},
                                     {u"linkOpener"_s, QVariant::fromValue(&opener)}}),
                            viewSize));
    EXPECT_EQ(m_view.text(u"whats-new-cta"_s), u"Try it"_s);
    m_view.click(u"whats-new-cta"_s);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toUrl(), QUrl(u"lumbry://budgets"_s));
    EXPECT_TRUE(m_followed.isEmpty());
    screenshotAll(u"WhatsNewDetail"_s);

    ASSERT_TRUE(m_view.load(u"WhatsNewDetailView"_s,
                            filling({{u"entry"_s, QVariant::fromValue(WhatsNewEntry(raw))}}),
                            viewSize));
    m_view.click(u"whats-new-cta"_s);
    EXPECT_EQ(m_followed, QList<QUrl>({QUrl(u"lumbry://budgets"_s)}));
    // Both taps are reported whichever way the link went, while the view is reported once,
    // although the detail was loaded twice.
    EXPECT_EQ(m_sent.count(u"whats_new_cta_tapped slug-a"_s), 2);
    EXPECT_EQ(m_sent.count(u"whats_new_viewed slug-a"_s), 1) << "a detail shown again reports "
                                                                "nothing more";
}

TEST_F(WhatsNewViewsTest, DatesFollowALanguageChosenWhileTheSheetIsUp)
{
    const WhatsNewItem raw = item(u"a"_s);
    // The expected text is worked out from this date once before and once after the switch, so
    // each comparison uses the language in force at that moment.
    const QDateTime published = *parseServerDate(raw.publishedAt);
    ASSERT_TRUE(loadSheet({raw}));
    const QString english = m_view.text(u"whats-new-content-date"_s);
    EXPECT_EQ(english, DateLabels::fullDateLabel(published));

    useLanguage(u"es"_s);

    const QString spanish = m_view.text(u"whats-new-content-date"_s);
    EXPECT_EQ(spanish, DateLabels::fullDateLabel(published));
    // Without this, a label that ignored the language everywhere would pass both comparisons
    // above.
    EXPECT_NE(spanish, english);
}

TEST_F(WhatsNewViewsTest, AnUnreadableDateLeavesAnEmptyLineAndTheRestAsItIs)
{
    WhatsNewItem raw = item(u"a"_s);
    raw.publishedAt = u"soon"_s;
    ASSERT_TRUE(m_view.load(u"WhatsNewDetailView"_s,
                            filling({{u"entry"_s, QVariant::fromValue(WhatsNewEntry(raw))}}),
                            viewSize));
    EXPECT_EQ(m_view.text(u"whats-new-content-date"_s), QString());
    // The date's text is empty but its line keeps its height, so the date still takes up room in
    // the layout.
    EXPECT_GT(m_view.find(u"whats-new-content-date"_s)->height(), 0);
    EXPECT_EQ(m_view.text(u"whats-new-content-title"_s), raw.title);
}

class WhatsNewListViewTest : public WhatsNewViewsTest
{
protected:
    // The list sits in a StackView because opening a row pushes its detail there, and the back
    // button returns from it. The model is passed in as a required property of the stack, which
    // hands it on to the list.
    QQuickItem *loadList()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin

            StackView {
                id: stack
                required property WhatsNewListViewModel model
                initialItem: WhatsNewListView { vm: stack.model }
            }
        )",
                                 filling({{u"model"_s, QVariant::fromValue(m_model)}}), viewSize);
    }

    // Kept apart from m_feed, so that the list's requests are counted without those of the store.
    // It must stay above m_model, whose initialiser uses it.
    std::shared_ptr<FakeWhatsNewFeed> m_listFeed = FakeWhatsNewFeed::holding();
    // The window's, so that it outlives the view bound to it.
    WhatsNewListViewModel *m_model = new WhatsNewListViewModel(m_listFeed, &m_view.window());
};

TEST_F(WhatsNewListViewTest, FollowsTheStatesOfItsModel)
{
    ASSERT_TRUE(loadList());
    // Showing the list is enough to make it ask once. The request stays open, which keeps the
    // loading state up.
    ASSERT_EQ(m_listFeed->answers.count(), 1);
    EXPECT_TRUE(m_view.isShown(u"whats-new-loading"_s));

    m_listFeed->answers.fail(0);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"whats-new-failed"_s));
    EXPECT_FALSE(m_view.isShown(u"whats-new-loading"_s));
    screenshotAll(u"WhatsNewList-failed"_s);

    // Retrying makes a new request, index 1. An empty answer to it is a success with nothing to
    // show, not another failure.
    m_view.click(u"whats-new-retry"_s);
    ASSERT_EQ(m_listFeed->answers.count(), 2);
    m_listFeed->answers.answer(1, {});
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"whats-new-empty"_s));
    // The empty state contains a retry button of its own that must stay hidden. The search starts
    // from that state's item, so the button of the failed state is not picked up instead.
    EXPECT_FALSE(m_view.find(u"whats-new-empty"_s)
                         ->findChild<QQuickItem *>(u"whats-new-retry"_s)
                         ->isVisible());
    screenshotAll(u"WhatsNewList-empty"_s);
}

TEST_F(WhatsNewListViewTest, ARowPushesItsDetailAndComingBackReloads)
{
    ASSERT_TRUE(loadList());
    m_listFeed->answers.answer(0, {item(u"a"_s, u"https://orvanta.example"_s), item(u"b"_s)});
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"whats-new-rows"_s));
    EXPECT_EQ(m_view.text(u"whats-new-row-title"_s), u"Budgets that roll over a"_s);
    screenshotAll(u"WhatsNewList-loaded"_s);

    m_view.click(u"whats-new-row-0"_s);
    QQuickItem *detail = m_view.waitFor(u"whats-new-detail"_s);
    ASSERT_TRUE(detail);
    // The view is reported through the shared store, and the report may come after the detail is
    // first found, so the test waits for it.
    EXPECT_TRUE(TestSupport::runUntil([&] { return !m_sent.isEmpty(); }));
    EXPECT_EQ(m_sent, QStringList({u"whats_new_viewed slug-a"_s}));

    m_view.click(detail->findChild<QQuickItem *>(u"pushed-bar-back"_s));
    EXPECT_TRUE(TestSupport::runUntil([&] { return m_listFeed->answers.count() == 2; }))
            << "the list loads again when it comes back";
    // The second request is left unanswered, so the list is seen loading again and not still
    // showing its old rows.
    EXPECT_TRUE(m_view.isShown(u"whats-new-loading"_s));
}

} // namespace
