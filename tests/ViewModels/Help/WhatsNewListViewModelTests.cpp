/*
 * Tests the What's New list and the entries it is made of. The list model asks a fake feed whose
 * answers the tests give by index, and a screen state moves between Loading, Ready, Empty and
 * Failed as they arrive. Spies on that state and on the entries model count notices, which shows
 * when an equal answer causes none. An entry wraps a raw item and decides whether to offer its
 * link and how to read its date.
 */
#include "ViewModels/Help/WhatsNewListViewModel.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/ScopedTimeZone.h"
#include "ViewModels/Help/WhatsNewEntry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::FakeWhatsNewFeed;

namespace {

// Two items made from the same id are equal in every field, which the test of an unchanged refresh
// relies on.
WhatsNewItem whatsNewListItem(const QString &id)
{
    return {id, u"slug-"_s + id,          u"feature"_s, u"Title "_s + id, u"Body"_s, {},
            {}, u"2026-03-01T09:30:00Z"_s};
}

using ListPhase = ScreenState::Phase;

class WhatsNewListViewModelTest : public ::testing::Test
{
protected:
    std::shared_ptr<FakeWhatsNewFeed> feed = FakeWhatsNewFeed::holding();
    WhatsNewListViewModel model {feed};
    // In Fatal mode the tester aborts the run as soon as the entries model breaks the rules of
    // QAbstractItemModel, so every test here also checks its row signals.
    QAbstractItemModelTester tester {model.entries(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal};
    QSignalSpy phases {model.state(), &ScreenState::phaseChanged};
    QSignalSpy insertions {model.entries(), &QAbstractItemModel::rowsInserted};
    QSignalSpy rowChanges {model.entries(), &QAbstractItemModel::dataChanged};
};

TEST_F(WhatsNewListViewModelTest, LoadsTheWholeFeedAndKeepsAnEqualAnswerWithoutNotifying)
{
    model.appeared();
    ASSERT_EQ(feed->answers.count(), 1);
    EXPECT_EQ(feed->fetches, QList<bool>({true}));
    EXPECT_EQ(model.state()->phase(), ListPhase::Loading);
    // The state starts out as Loading, so appearing changes no phase; the first change is the one
    // to Ready.
    EXPECT_EQ(phases.count(), 0);

    feed->answers.answer(0, {whatsNewListItem(u"a"_s), whatsNewListItem(u"b"_s)});
    EXPECT_EQ(model.state()->phase(), ListPhase::Ready);
    ASSERT_EQ(model.entries()->count(), 2);
    EXPECT_EQ(model.entries()->rows().at(1).entry.id(), u"b"_s);
    EXPECT_EQ(phases.count(), 1);
    // Both rows arrive in a single insertion, not one for each item.
    EXPECT_EQ(insertions.count(), 1);

    model.startRefresh();
    EXPECT_EQ(model.state()->phase(), ListPhase::Ready)
            << "a refresh keeps the list on screen meanwhile";
    feed->answers.answer(1, {whatsNewListItem(u"a"_s), whatsNewListItem(u"b"_s)});
    EXPECT_EQ(phases.count(), 1);
    EXPECT_EQ(insertions.count(), 1) << "the same items must not re-render the list";
    EXPECT_EQ(rowChanges.count(), 0) << "the same items must not re-render the list";
}

TEST_F(WhatsNewListViewModelTest, AFailedRefreshReplacesTheListAndARetryBringsItBack)
{
    model.appeared();
    feed->answers.answer(0, {whatsNewListItem(u"a"_s)});
    model.startRefresh();
    // Unlike a refresh under way, a failed one does not keep the old rows: the list is emptied and
    // the message takes its place.
    feed->answers.fail(1);
    EXPECT_EQ(model.state()->phase(), ListPhase::Failed);
    EXPECT_EQ(model.state()->message(), u"Couldn't load What's New"_s);
    EXPECT_EQ(model.entries()->count(), 0);

    model.state()->retry();
    EXPECT_EQ(model.state()->phase(), ListPhase::Failed)
            << "a retry keeps the failure until it ends";
    // The retry, request 2, is still open, and this refresh adds request 3 without ending it.
    // Request 3 is answered first and gives Empty; the later answer to request 2 then replaces
    // that with z.
    model.startRefresh();
    feed->answers.answer(3, {});
    EXPECT_EQ(model.state()->phase(), ListPhase::Empty);
    feed->answers.answer(2, {whatsNewListItem(u"z"_s)});
    EXPECT_EQ(model.state()->phase(), ListPhase::Ready);
    ASSERT_EQ(model.items().size(), 1) << "answers apply in the order they arrive";
    EXPECT_EQ(model.items().at(0).id(), u"z"_s);
}

TEST_F(WhatsNewListViewModelTest, ComingBackShowsTheSpinnerAndLeavingDropsTheLoad)
{
    model.appeared();
    feed->answers.answer(0, {whatsNewListItem(u"a"_s)});
    model.disappeared();
    // Coming back loads again as request 1 and returns to Loading, although a list was loaded
    // before.
    model.appeared();
    EXPECT_EQ(model.state()->phase(), ListPhase::Loading);
    model.disappeared();
    feed->answers.answer(1, {whatsNewListItem(u"late"_s)});
    EXPECT_EQ(model.state()->phase(), ListPhase::Loading)
            << "a load of a list that left is dropped";
}

class WhatsNewEntryTest : public LanguageTest
{
};

TEST_F(WhatsNewEntryTest, OffersACallToActionOnlyWithALabelAndAnAbsoluteLink)
{
    struct Case
    {
        std::optional<QString> label;
        std::optional<QString> link;
        bool offered;
    };
    // A custom scheme is as good as https, since only an absolute and valid address is needed.
    // "not a link" has no scheme, and a space in the host makes the last address invalid.
    const Case cases[] = {
            {u"Try it"_s, u"https://orvanta.example/budgets"_s, true},
            {u"Try it"_s, u"lumbry://budgets"_s, true},
            {u""_s, u"https://orvanta.example"_s, false},
            {std::nullopt, u"https://orvanta.example"_s, false},
            {u"Try it"_s, std::nullopt, false},
            {u"Try it"_s, u""_s, false},
            {u"Try it"_s, u"not a link"_s, false},
            {u"Try it"_s, u"http://exa mple.com"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(
                QString(c.label.value_or(u"<none>"_s) + u" / "_s + c.link.value_or(u"<none>"_s))
                        .toStdString());
        WhatsNewItem raw = whatsNewListItem(u"a"_s);
        raw.ctaLabel = c.label;
        raw.ctaDeepLink = c.link;
        const WhatsNewEntry entry(raw);
        EXPECT_EQ(entry.offersCallToAction(), c.offered);
        // The label is emptied whenever nothing is offered, even if the raw item has one: "Try it"
        // without a link gives an empty label.
        EXPECT_EQ(entry.ctaLabel().isEmpty(), !c.offered);
    }
}

TEST_F(WhatsNewEntryTest, DatesThatDoNotParseGiveNoDate)
{
    // A calendar day is the user's day: east of UTC too, where its first moment is the day
    // before's in UTC.
    const TestSupport::ScopedTimeZone auckland("Pacific/Auckland");
    WhatsNewItem raw = whatsNewListItem(u"a"_s);
    raw.publishedAt = u"2024-05-01"_s;
    // Auckland is at UTC+12 in May, so the first moment of 1 May there is noon on 30 April in UTC;
    // the day is therefore compared in local time.
    EXPECT_EQ(WhatsNewEntry(raw).publishedDate().toLocalTime().date(), QDate(2024, 5, 1));
    raw.publishedAt = u"last Tuesday"_s;
    // Text that is no date gives an invalid date, and the rest of the entry, such as its title,
    // stays usable.
    EXPECT_FALSE(WhatsNewEntry(raw).publishedDate().isValid());
    EXPECT_EQ(WhatsNewEntry(raw).title(), u"Title a"_s);
}

} // namespace
