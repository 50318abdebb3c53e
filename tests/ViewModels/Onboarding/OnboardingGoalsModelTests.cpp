/*
 * Checks how the goals page loads its options, tracks picks and saves them before it continues.
 * The fake service holds each request open until the test answers or fails it by index, so a test
 * can look at the model while a load or save is still running. The usual order is to start the
 * task, answer its request and then run the task to its end.
 */
#include "ViewModels/Onboarding/OnboardingGoalsModel.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Onboarding/FakeOnboardingGoalsService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// The selected ids are independent of the three options, so a test can pass one that no option
// has.
OnboardingGoals goals(const QStringList &selected)
{
    return {{{u"save"_s, u"Save more"_s, u"Put money aside"_s},
             {u"debt"_s, u"Pay off debt"_s, u"Clear what you owe"_s},
             {u"track"_s, u"Track spending"_s, u"See where it goes"_s}},
            selected};
}

class OnboardingGoalsModelTest : public ::testing::Test
{
protected:
    void loadAnswering(const OnboardingGoals &answer)
    {
        auto loading = m_model->load();
        // load() has to come first, since it makes the request answered here. The last index is
        // the newest request, so this also works after earlier loads.
        m_service->loads.answer(m_service->loads.count() - 1, answer);
        runTask(std::move(loading));
    }

    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    std::shared_ptr<FakeOnboardingGoalsService> m_service
            = std::make_shared<FakeOnboardingGoalsService>();
    int m_continues = 0;
    std::shared_ptr<OnboardingGoalsModel> m_model
            = OnboardingGoalsModel::create(m_service, [this] { ++m_continues; });
};

TEST_F(OnboardingGoalsModelTest, TheAnswersEarlierPicksShowPickedAndReadContinue)
{
    EXPECT_EQ(m_model->continueTitle(), u"Skip for now"_s);
    loadAnswering(goals({u"debt"_s}));
    ASSERT_EQ(m_model->rowCount(), 3);
    const auto picked = [this](int row) {
        return m_model->data(m_model->index(row), OnboardingGoalsModel::pickedRole).toBool();
    };
    EXPECT_EQ(m_model->data(m_model->index(1), OnboardingGoalsModel::titleRole).toString(),
              u"Pay off debt"_s);
    EXPECT_FALSE(picked(0));
    EXPECT_TRUE(picked(1));
    EXPECT_EQ(m_model->continueTitle(), u"Continue"_s);
}

TEST_F(OnboardingGoalsModelTest, AnEmptyAnswerIsNoFailure)
{
    loadAnswering({});
    EXPECT_EQ(m_model->rowCount(), 0);
    EXPECT_FALSE(m_model->loadFailed());
    EXPECT_EQ(m_model->continueTitle(), u"Skip for now"_s);
}

TEST_F(OnboardingGoalsModelTest, ARetryHidesTheFailureAtOnceAndLoadedChoicesAreKept)
{
    auto failing = m_model->load();
    m_service->loads.fail(0);
    runTask(std::move(failing));
    EXPECT_TRUE(m_model->loadFailed());

    auto retrying = m_model->load();
    EXPECT_FALSE(m_model->loadFailed()) << "while the retry runs";
    // This load ends although the retry is still unanswered: it neither waits for the running
    // request nor sends one of its own.
    runTask(m_model->load());
    EXPECT_EQ(m_service->loads.count(), 2) << "one load at a time";
    m_service->loads.answer(1, goals({}));
    runTask(std::move(retrying));
    EXPECT_EQ(m_model->rowCount(), 3);

    runTask(m_model->load());
    // A third request would have no answer waiting, so the count also shows that the call returned
    // early.
    EXPECT_EQ(m_service->loads.count(), 2) << "loaded choices are not asked for again";
}

TEST_F(OnboardingGoalsModelTest, PicksGoOutInTheOrderOfTheOptionsWithoutUnknownIDs)
{
    // "gone" was stored earlier but is no longer offered.
    loadAnswering(goals({u"gone"_s}));
    m_model->toggle(u"track"_s);
    m_model->toggle(u"save"_s);
    m_model->toggle(u"debt"_s);
    // The second toggle takes "debt" back out, which leaves "track" and "save", picked in the
    // reverse of the option order.
    m_model->toggle(u"debt"_s);

    auto continuing = m_model->continueOn();
    EXPECT_TRUE(m_model->isSaving());
    // The second call returns without a save, and it doesn't run the continue callback either, as
    // the count of 1 below shows.
    runTask(m_model->continueOn());
    EXPECT_EQ(m_service->saves.count(), 1) << "one save at a time";
    m_service->saves.answer(0, goals({}));
    runTask(std::move(continuing));

    EXPECT_EQ(m_service->sentIDs, QList<QStringList> {(QStringList {u"save"_s, u"track"_s})});
    EXPECT_FALSE(m_model->isSaving());
    EXPECT_EQ(m_continues, 1);
    EXPECT_EQ(m_analytics.client().events(), QStringList {u"onboarding_goals_continued"_s});
}

TEST_F(OnboardingGoalsModelTest, OnlyUnknownPicksStillContinueWithAnEmptyList)
{
    loadAnswering(goals({u"gone"_s}));
    // An id without an option still counts as a pick here, so the title reads Continue and a save
    // goes out, but the id itself is left out of the list. With no picks at all no save would be
    // sent.
    EXPECT_EQ(m_model->continueTitle(), u"Continue"_s);
    auto continuing = m_model->continueOn();
    m_service->saves.answer(0, goals({}));
    runTask(std::move(continuing));
    EXPECT_EQ(m_service->sentIDs, QList<QStringList> {QStringList {}});
}

TEST_F(OnboardingGoalsModelTest, PickingAndUnpickingLeavesNothingToSend)
{
    loadAnswering(goals({}));
    QSignalSpy titles(m_model.get(), &OnboardingGoalsModel::continueTitleChanged);
    m_model->toggle(u"save"_s);
    m_model->toggle(u"save"_s);
    // One change to Continue at the first pick and one back when it is removed.
    EXPECT_EQ(titles.count(), 2);
    EXPECT_EQ(m_model->continueTitle(), u"Skip for now"_s);

    // No answer is prepared, because with nothing picked the model continues without asking the
    // service.
    runTask(m_model->continueOn());
    EXPECT_EQ(m_service->saves.count(), 0);
    EXPECT_EQ(m_continues, 1);
    EXPECT_EQ(m_analytics.client().events(), QStringList {u"onboarding_goals_skipped"_s});
}

TEST_F(OnboardingGoalsModelTest, AFailedSaveStillEndsThePageAndOutlivesIt)
{
    loadAnswering(goals({u"save"_s}));
    auto continuing = m_model->continueOn();
    std::weak_ptr<OnboardingGoalsModel> model = m_model;
    // Drops the test's own reference while the save is open, so only the unfinished save can keep
    // the model alive. The failure must still reach the continue callback, or the user would be
    // stuck on the page.
    m_model.reset();
    ASSERT_FALSE(model.expired()) << "the save keeps its model";
    m_service->saves.fail(0);
    runTask(std::move(continuing));
    EXPECT_EQ(m_continues, 1);
}

} // namespace
