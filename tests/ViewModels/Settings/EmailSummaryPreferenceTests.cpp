/*
 * Tests the e-mail summary switch over a fake disclosure service whose loads and saves wait for an
 * answer. A change shows at once and sends a save; a failed save takes the switch back, unless a
 * newer choice has replaced it. A load sets the switch to the recorded choice, unless the user has
 * changed it meanwhile. The tests start the tasks, answer the requests by index and then run each
 * task to its end, since the order of the answers decides the outcome.
 */
#include "ViewModels/Settings/EmailSummaryPreference.h"

#include "TestSupport/RunTask.h"
#include "ViewModels/FakeCDRDisclosureService.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

using TestSupport::runTask;

namespace {

class EmailSummaryPreferenceTest : public ::testing::Test
{
protected:
    void loadAnswering(const std::optional<CDRDisclosureState> &state)
    {
        auto loading = m_preference->load();
        // The load has just sent its request, so the last index is its own, however many loads
        // came before. A missing state makes the load fail.
        const int call = m_service->states.count() - 1;
        if (state)
            m_service->states.answer(call, *state);
        else
            m_service->states.fail(call);
        runTask(std::move(loading));
    }

    std::shared_ptr<FakeCDRDisclosureService> m_service
            = std::make_shared<FakeCDRDisclosureService>();
    std::shared_ptr<EmailSummaryPreference> m_preference
            = EmailSummaryPreference::create(m_service);
};

TEST_F(EmailSummaryPreferenceTest, ShowsTheRecordedChoiceOnceLoaded)
{
    EXPECT_FALSE(m_preference->isOn());
    EXPECT_FALSE(m_preference->isLoaded());

    loadAnswering(std::nullopt);
    EXPECT_FALSE(m_preference->isLoaded()) << "a failed load keeps the switch disabled";

    // The last argument is the recorded choice: true turns the switch on here, while the false in
    // the next test leaves it off.
    loadAnswering(disclosureState(false, true, true));
    EXPECT_TRUE(m_preference->isOn()) << "the switch shows the choice whatever else the state says";
    EXPECT_TRUE(m_preference->isLoaded());
}

TEST_F(EmailSummaryPreferenceTest, AChangeShowsAtOnceAndGoesBackWhenItIsNotRecorded)
{
    loadAnswering(disclosureState(true, true, false));
    QSignalSpy switches(m_preference.get(), &EmailSummaryPreference::isOnChanged);

    auto failing = m_preference->change(true);
    EXPECT_TRUE(m_preference->isOn());
    m_service->choices.fail(0);
    runTask(std::move(failing));
    EXPECT_FALSE(m_preference->isOn());
    // Once on with the change and once off with its failure. The spy was made after the load, so
    // the load adds nothing.
    EXPECT_EQ(switches.count(), 2);

    auto recording = m_preference->change(true);
    m_service->choices.answer(1, true);
    runTask(std::move(recording));
    EXPECT_TRUE(m_preference->isOn());
    EXPECT_EQ(m_service->sentChoices, (QList<bool> {true, true}));
}

TEST_F(EmailSummaryPreferenceTest, OverlappingSavesLeaveTheSwitchOnTheNewestChoice)
{
    struct Step
    {
        // Index of the save in the case's choices, in the fake's queue and in the list of tasks;
        // the three agree because the changes are started in order.
        int save;
        bool recorded;
    };
    struct Case
    {
        const char *name;
        QList<bool> choices;
        // The order in which the service answers the saves.
        QList<Step> answers;
        bool expectedOn;
    };
    // In the first case save 2 has put the switch on for good, so save 0 failing last changes
    // nothing. In the second, save 1 fails and the switch returns from off to on, the choice of
    // save 0. In the third, save 1 fails first, the switch returns to off, and save 0 being
    // recorded keeps it there.
    const QList<Case> cases {
            {"an older save failing last keeps the newer choice",
             {true, false, true},
             {{2, true}, {1, true}, {0, false}},
             true},
            {"the newest save failing undoes only itself",
             {true, false},
             {{0, true}, {1, false}},
             true},
            {"the newest save failing first still undoes itself",
             {false, true},
             {{1, false}, {0, true}},
             false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new service for each case makes its saves count from 0 again.
        const auto service = std::make_shared<FakeCDRDisclosureService>();
        const auto preference = EmailSummaryPreference::create(service);
        std::vector<QCoro::Task<>> saves;
        // All changes are made before any answer arrives, so the saves really overlap.
        for (const bool choice : testCase.choices)
            saves.push_back(preference->change(choice));
        for (const Step &step : testCase.answers) {
            if (step.recorded)
                service->choices.answer(step.save, testCase.choices[step.save]);
            else
                service->choices.fail(step.save);
            // The task is moved out, so a case may name each save only once in its answers.
            runTask(std::move(saves[size_t(step.save)]));
        }
        EXPECT_EQ(preference->isOn(), testCase.expectedOn);
    }
}

TEST_F(EmailSummaryPreferenceTest, ALoadAnswerOvertakenByASaveKeepsTheUsersChoice)
{
    auto loading = m_preference->load();
    auto recording = m_preference->change(true);
    // The load was sent before the change and answers with off. That answer is older than the
    // user's choice and must not overwrite it, but it still marks the switch as loaded.
    m_service->states.answer(0, disclosureState(true, true, false));
    runTask(std::move(loading));
    EXPECT_TRUE(m_preference->isOn());
    EXPECT_TRUE(m_preference->isLoaded()) << "the switch is usable once the load answered";
    m_service->choices.answer(0, true);
    runTask(std::move(recording));
    EXPECT_TRUE(m_preference->isOn());
}

TEST_F(EmailSummaryPreferenceTest, ASaveFinishesAfterTheScreenLetGoOfItsModel)
{
    auto recording = m_preference->change(true);
    const std::weak_ptr<EmailSummaryPreference> preference = m_preference;
    m_preference.reset();
    // The running save owns the model too, so it outlives the test's pointer. The failure that
    // follows can then still take the switch back on a living object, and the model goes once the
    // task has ended.
    EXPECT_FALSE(preference.expired());
    m_service->choices.fail(0);
    runTask(std::move(recording));
    EXPECT_TRUE(preference.expired());
}

} // namespace
