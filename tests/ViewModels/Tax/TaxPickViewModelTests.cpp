/*
 * Drives TaxPickViewModel against a fake tax service that leaves each request open until a test
 * settles it. A test starts a load, a next page or a save, answers or fails the matching request
 * by its index, then reads the model's rows, error text and flags. Requests of one kind are
 * numbered from 0 in the order they were made, so adding or removing a call shifts the indexes
 * after it. Kinds are settled before the first page, because the model asks for no page without
 * them.
 */
#include "ViewModels/Tax/TaxPickViewModel.h"

#include "FakeTaxService.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using Filter = TaxPickViewModel::Filter;

namespace {

// The count is the number of ids on this page, not a total over pages; whether a next value is
// present tells the model if more rows follow.
TaxClaimablePage taxPickPage(const QStringList &ids, bool more)
{
    TaxClaimablePage made {.count = int(ids.size()),
                           .next = more ? std::optional(u"next"_s) : std::nullopt,
                           .results = {}};
    for (const QString &id : ids)
        made.results << TaxClaimableTransaction {
                id, u"2025-03-02"_s, id, u"-10.00"_s, u"AUD"_s, std::nullopt, std::nullopt};
    return made;
}

const TaxExpenseKindsResponse kinds {
        {{u"equipment"_s, u"Equipment"_s, u""_s}, {u"uniform"_s, u"Uniforms"_s, u""_s}}};

class TaxPickViewModelTest : public LanguageTest
{
protected:
    // Ends the requests a test left open while the model and the service are both still alive, as
    // members are destroyed after this body has run.
    ~TaxPickViewModelTest() override { m_service->failUnanswered(); }

    // Answers a kinds request only when one is still open, then the newest page request, so a test
    // can call it repeatedly. The load must have finished once its page is answered.
    void loadPage(const QStringList &ids, bool more = false)
    {
        auto loading = m_model.load();
        if (m_service->kinds.count() > m_kindAnswers)
            m_service->kinds.answer(m_kindAnswers++, kinds);
        m_service->pages.answer(m_service->pages.count() - 1, taxPickPage(ids, more));
        ASSERT_TRUE(loading.isReady());
    }

    const std::shared_ptr<FakeTaxService> m_service = std::make_shared<FakeTaxService>();
    TaxPickViewModel m_model {m_service};
    // Index of the next kinds request to answer; a test that settles one itself must move this on.
    int m_kindAnswers = 0;
};

TEST_F(TaxPickViewModelTest, TheKindsAreAskedForOnceAndEachShowChoiceFiltersAsItSays)
{
    const struct
    {
        Filter filter;
        std::optional<bool> picked;
        QString title;
    } cases[] = {
            {Filter::all, std::nullopt, u"All"_s},
            {Filter::picked, true, u"Picked"_s},
            {Filter::notPicked, false, u"Not picked"_s},
    };
    for (const auto &testCase : cases) {
        m_model.setFilter(testCase.filter);
        loadPage({u"t-1"_s});
        const auto &sent = m_service->claimableCalls.last();
        EXPECT_EQ(sent.picked, testCase.picked);
        EXPECT_EQ(sent.limit, 50);
        EXPECT_EQ(sent.offset, 0);
        EXPECT_EQ(TaxPickViewModel::title(testCase.filter), testCase.title);
    }
    EXPECT_EQ(m_service->kinds.count(), 1);
    EXPECT_EQ(m_model.kindLabel(u"uniform"_s), u"Uniforms"_s);
    EXPECT_EQ(m_model.kindLabel(u"travel"_s), std::nullopt);
    EXPECT_EQ(m_model.kindLabel(std::nullopt), std::nullopt);
}

TEST_F(TaxPickViewModelTest, AKindsFailureAsksForNoPageAndTheNextLoadTriesThemAgain)
{
    auto loading = m_model.load();
    m_service->kinds.fail(0);
    EXPECT_EQ(m_model.errorText(), u"Couldn't load your spending. Press Ctrl-R to try again."_s);
    EXPECT_EQ(m_service->pages.count(), 0);
    EXPECT_FALSE(m_model.isLoading());

    // Kinds request 0 has already failed, so the helper has to answer request 1.
    m_kindAnswers = 1;
    loadPage({u"t-1"_s});
    EXPECT_EQ(m_service->kinds.count(), 2);
    EXPECT_TRUE(m_model.errorText().isEmpty());
}

TEST_F(TaxPickViewModelTest, OnlyTheNewestLoadCounts)
{
    loadPage({u"t-0"_s});
    auto older = m_model.load();
    auto newer = m_model.load();
    EXPECT_TRUE(older.isReady()) << "stopped by the newer load";
    EXPECT_TRUE(m_model.isLoading());
    // Page request 0 was the first load and 1 the stopped one, so 2 belongs to the newer load.
    m_service->pages.answer(2, taxPickPage({u"t-2"_s}, false));
    EXPECT_EQ(m_model.rows().first().id, u"t-2"_s);
    EXPECT_FALSE(m_model.isLoading());
    EXPECT_TRUE(m_model.errorText().isEmpty()) << "the stopped load shows no failure";
}

TEST_F(TaxPickViewModelTest, NextPagesFollowTheRowsHeldAndStopWithTheLastPage)
{
    QStringList first;
    for (int index = 0; index < 50; ++index)
        first << u"t-%1"_s.arg(index, 3, 10, QChar(u'0'));
    loadPage(first, true);

    // A row far from the end asks for nothing, while t-049, the last of the 50 held, asks for the
    // page at offset 50.
    auto notLast = m_model.loadMoreIfNeeded(u"t-010"_s);
    EXPECT_EQ(m_service->pages.count(), 1);
    auto more = m_model.loadMoreIfNeeded(u"t-049"_s);
    auto again = m_model.loadMoreIfNeeded(u"t-049"_s);
    ASSERT_EQ(m_service->pages.count(), 2) << "one next page at a time";
    EXPECT_EQ(m_service->claimableCalls.last().offset, 50);
    m_service->pages.answer(1, taxPickPage({u"t-050"_s}, false));
    EXPECT_EQ(m_model.rows().size(), 51);
    EXPECT_FALSE(m_model.hasMore());

    auto past = m_model.loadMoreIfNeeded(u"t-050"_s);
    EXPECT_EQ(m_service->pages.count(), 2);
}

TEST_F(TaxPickViewModelTest, ANextPageAskedBeforeANewLoadIsDropped)
{
    loadPage({u"t-1"_s}, true);
    auto more = m_model.loadMoreIfNeeded(u"t-1"_s);
    auto reloading = m_model.load();
    // Request 1 is the next page asked for before the reload, so its late row is not added;
    // request 2 is the reload.
    m_service->pages.answer(1, taxPickPage({u"t-2"_s}, false));
    EXPECT_EQ(m_model.rows().size(), 1);
    EXPECT_FALSE(m_model.isLoadingMore());

    auto failing = m_model.loadMoreIfNeeded(u"t-1"_s);
    m_service->pages.answer(2, taxPickPage({u"t-1"_s}, true));
    auto failed = m_model.loadMoreIfNeeded(u"t-1"_s);
    m_service->pages.fail(3);
    EXPECT_EQ(m_model.errorText(), u"Couldn't load more of your spending."_s);
}

// A next page that arrives clears the error of an earlier failed next page, but the same success
// leaves a failed save's error standing.
TEST_F(TaxPickViewModelTest, ANextPageTakesBackOnlyTheFailureOfTheNextPageBefore)
{
    loadPage({u"t-1"_s}, true);
    auto failed = m_model.loadMoreIfNeeded(u"t-1"_s);
    m_service->pages.fail(1);
    ASSERT_EQ(m_model.errorText(), u"Couldn't load more of your spending."_s);

    auto more = m_model.loadMoreIfNeeded(u"t-1"_s);
    m_service->pages.answer(2, taxPickPage({u"t-2"_s}, true));
    EXPECT_EQ(m_model.errorText(), QString());
    EXPECT_EQ(m_model.rows().size(), 2);

    m_model.toggle(u"t-1"_s);
    auto saving = m_model.setPicks(std::nullopt);
    m_service->picks.fail(0);
    EXPECT_FALSE(runTask(std::move(saving)));
    auto after = m_model.loadMoreIfNeeded(u"t-2"_s);
    m_service->pages.answer(3, taxPickPage({u"t-3"_s}, false));
    EXPECT_EQ(m_model.rows().size(), 3);
    EXPECT_EQ(m_model.errorText(), u"Couldn't save your picks."_s) << "not the page's to take back";
}

// A set has no fixed order, so the ids are sorted as text before they are sent: t-10 comes before
// t-2 because 1 sorts before 2. Toggling t-1 twice takes it out again.
TEST_F(TaxPickViewModelTest, SavingSendsTheSelectionSortedAndReloads)
{
    loadPage({u"t-2"_s, u"t-10"_s, u"t-1"_s});
    auto nothingSelected = m_model.setPicks(u"uniform"_s);
    EXPECT_FALSE(runTask(std::move(nothingSelected)));

    m_model.toggle(u"t-2"_s);
    m_model.toggle(u"t-10"_s);
    m_model.toggle(u"t-1"_s);
    m_model.toggle(u"t-1"_s);
    auto failing = m_model.setPicks(std::nullopt);
    m_service->picks.fail(0);
    EXPECT_FALSE(runTask(std::move(failing)));
    EXPECT_EQ(m_model.errorText(), u"Couldn't save your picks."_s);
    EXPECT_EQ(m_model.selected(), (QSet<QString> {u"t-2"_s, u"t-10"_s}));

    auto saving = m_model.setPicks(std::nullopt);
    // A second save while the first is open returns false and sends nothing, so the two calls
    // counted are the failed save and the one before this.
    auto twice = m_model.setPicks(u"uniform"_s);
    EXPECT_FALSE(runTask(std::move(twice)));
    ASSERT_EQ(m_service->picksCalls.size(), 2);
    EXPECT_EQ(m_service->picksCalls.last().transactionIDs, (QStringList {u"t-10"_s, u"t-2"_s}));
    EXPECT_EQ(m_service->picksCalls.last().kind, std::nullopt);
    m_service->picks.answer(1, {2});
    EXPECT_TRUE(m_model.selected().isEmpty());
    m_service->pages.answer(1, taxPickPage({u"t-2"_s}, false));
    EXPECT_TRUE(runTask(std::move(saving)));
    EXPECT_FALSE(m_model.isSaving());
}

TEST_F(TaxPickViewModelTest, ALoadKeepsOnlyTheSelectedRowsItShows)
{
    loadPage({u"t-1"_s, u"t-2"_s});
    m_model.toggle(u"t-1"_s);
    m_model.toggle(u"t-2"_s);
    // The selection {t-1, t-2} is cut to what the new page holds, {t-2, t-3}, which leaves t-2.
    loadPage({u"t-2"_s, u"t-3"_s});
    EXPECT_EQ(m_model.selected(), QSet<QString> {u"t-2"_s});
}

} // namespace
