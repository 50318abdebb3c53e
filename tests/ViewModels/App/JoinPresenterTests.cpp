/*
 * Feeds JoinPresenter::decide made-up times and checks the action, the time of the next re-check
 * and the count of presentations, so no test really waits. The presenter remembers earlier calls,
 * so the steps of a table depend on their order and on the times before them.
 */
#include "ViewModels/App/JoinPresenter.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by argument-dependent lookup, so it lives where the presenter does.
static void PrintTo(const JoinPresenter::Decision &decision, std::ostream *out)
{
    // Indexed by the value of the action, so the order must match JoinPresenter::Action, and a
    // further action needs a name here.
    const char *names[] = {"none", "present", "withdraw"};
    *out << '(' << names[int(decision.action)] << ", ";
    if (decision.recheckAt)
        *out << *decision.recheckAt;
    else
        *out << "no re-check";
    *out << ')';
}

namespace {

using JoinAction = JoinPresenter::Action;
using Decision = JoinPresenter::Decision;

struct JoinStep
{
    bool pending;
    bool blocked;
    double now;
    Decision decision;
    // The count after the call: it rises with a present and stays through a withdraw.
    int attempts;
};

// One presenter through the steps, in order.
void runSteps(const char *name, std::initializer_list<JoinStep> steps)
{
    SCOPED_TRACE(name);
    // A new presenter for each table, so two tables in one test share no state.
    JoinPresenter presenter;
    for (const JoinStep &step : steps) {
        SCOPED_TRACE(::testing::Message() << "at " << step.now << (step.pending ? " pending" : "")
                                          << (step.blocked ? " blocked" : ""));
        EXPECT_EQ(presenter.decide(step.pending, step.blocked, step.now), step.decision);
        EXPECT_EQ(presenter.attempts(), step.attempts);
    }
}

} // namespace

TEST(JoinPresenter, PresentsAfterTheCodeWasReadyForAMoment)
{
    // The wait runs from the first ready call: 10.0 + 0.7 = 10.7, and the call at 10.3 does not
    // move it. Reaching 10.7 exactly is enough, and the sheet is then checked at 10.7 + 3.0 =
    // 13.7.
    runSteps("ready at 10.0",
             {
                     {true, false, 10.0, {JoinAction::none, 10.7}, 0},
                     {true, false, 10.3, {JoinAction::none, 10.7}, 0},
                     {true, false, 10.7, {JoinAction::present, 13.7}, 1},
             });
    runSteps("nothing pending: nothing to wait for", {{false, false, 10.0, {}, 0}});
}

TEST(JoinPresenter, WithdrawsASheetWhoseCodeWasNotTakenAndTriesAgain)
{
    // A withdrawal names no re-check. The new wait starts with the next call, 13.8 + 0.7 = 14.5,
    // not from 13.7.
    runSteps("withdrawn at 13.7, waiting anew at 13.8",
             {
                     {true, false, 10.0, {JoinAction::none, 10.7}, 0},
                     {true, false, 10.7, {JoinAction::present, 13.7}, 1},
                     {true, false, 12.0, {JoinAction::none, 13.7}, 1},
                     {true, false, 13.7, {JoinAction::withdraw, std::nullopt}, 1},
                     {true, false, 13.8, {JoinAction::none, 14.5}, 1},
                     {true, false, 14.5, {JoinAction::present, 17.5}, 2},
             });
    // A presented sheet is judged by the code alone: covering it changes nothing.
    runSteps("blocked while presented",
             {
                     {true, false, 10.0, {JoinAction::none, 10.7}, 0},
                     {true, false, 10.7, {JoinAction::present, 13.7}, 1},
                     {true, true, 12.0, {JoinAction::none, 13.7}, 1},
                     {true, true, 13.7, {JoinAction::withdraw, std::nullopt}, 1},
             });
}

TEST(JoinPresenter, ATakenCodeEndsThePresentation)
{
    // At 13.7, when the sheet would have been withdrawn, nothing is left to do.
    runSteps("taken at 12.0",
             {
                     {true, false, 10.0, {JoinAction::none, 10.7}, 0},
                     {true, false, 10.7, {JoinAction::present, 13.7}, 1},
                     {false, false, 12.0, {}, 1},
                     {false, false, 13.7, {}, 1},
             });
}

TEST(JoinPresenter, BeingCoveredRestartsTheWait)
{
    // Had the wait gone on from 10.0, the call at 11.0 would present at once; instead it waits
    // until 11.7.
    runSteps("blocked at 10.5",
             {
                     {true, false, 10.0, {JoinAction::none, 10.7}, 0},
                     {true, true, 10.5, {}, 0},
                     {true, false, 11.0, {JoinAction::none, 11.7}, 0},
                     {true, false, 11.7, {JoinAction::present, 14.7}, 1},
             });
}

TEST(JoinPresenter, GivesUpAfterThreePresentations)
{
    JoinPresenter presenter;
    double now = 0.0;
    // Each round starts at the very time the previous one withdrew.
    for (int attempt = 1; attempt <= JoinPresenter::maximumPresentations; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(presenter.decide(true, false, now).action, JoinAction::none);
        now += JoinPresenter::readyDelay;
        EXPECT_EQ(presenter.decide(true, false, now).action, JoinAction::present);
        now += JoinPresenter::checkDelay;
        EXPECT_EQ(presenter.decide(true, false, now).action, JoinAction::withdraw);
    }
    // The code stays pending throughout, so even a long wait does not bring a fourth presentation.
    for (const double later : {now, now + 1.0, now + 100.0}) {
        SCOPED_TRACE(later);
        EXPECT_EQ(presenter.decide(true, false, later), Decision {});
        EXPECT_EQ(presenter.readySince(), std::nullopt);
    }
    // The literal pins the limit: changing maximumPresentations fails here, though the loop would
    // follow it.
    EXPECT_EQ(presenter.attempts(), 3);
}
