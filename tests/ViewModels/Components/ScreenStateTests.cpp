/*
 * Tests how a screen's state moves between loading, ready, empty and failed as it is told of
 * attempts, answers and failures. The first test plays scripts of such calls on a new state and
 * compares phase and message after every step; the second counts the signals and checks retry.
 * What the scripts turn on is whether an answer is held: a failure shows only when there is none.
 */
#include "ViewModels/Components/ScreenState.h"

#include "TestSupport/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using Phase = ScreenState::Phase;

namespace ScreenStateTests {

// One call on the state, with the phase and message expected right after it. The message is empty
// in every step but those that end in Failed.
struct Step
{
    std::function<void(ScreenState &)> tell;
    Phase phase;
    QString message;
};

// Keeps an answer on show: Ready stays Ready, and the phase is Loading only while no answer is
// held.
const auto asking = [](ScreenState &state) {
    state.setAsking();
};
// Shows the loader over an answer but keeps it, so a failure afterwards returns to Ready.
const auto askingCovered = [](ScreenState &state) {
    state.setAsking(ScreenState::Held::Covered);
};
// Forgets the answer, so a failure afterwards does show, as on a first attempt.
const auto askingAnew = [](ScreenState &state) {
    state.setAsking(ScreenState::Held::Dropped);
};
const auto failing = [](ScreenState &state) {
    state.setFailed(LocalizedText::fixed(u"Could not load."_s));
};
// The argument says whether the answer is empty: true leads to Empty, false to Ready. Both count
// as answers that a later failure cannot replace.
const auto answeringEmpty = [](ScreenState &state) {
    state.setAnswered(true);
};
const auto answering = [](ScreenState &state) {
    state.setAnswered(false);
};

TEST(ScreenStateTest, AFailureShowsOnlyWhileNoAnswerCameAndAnAnswerOutlivesLaterAttempts)
{
    const struct
    {
        const char *name;
        std::vector<Step> steps;
    } cases[] = {
            {"a failed first attempt, then a retry that answers",
             {{asking, Phase::Loading, {}},
              {failing, Phase::Failed, u"Could not load."_s},
              {asking, Phase::Loading, {}},
              {answering, Phase::Ready, {}}}},
            {"an empty answer, then one with something in it",
             {{answeringEmpty, Phase::Empty, {}}, {answering, Phase::Ready, {}}}},
            {"an answer kept through a reload that fails",
             {{answering, Phase::Ready, {}},
              {asking, Phase::Ready, {}},
              {failing, Phase::Ready, {}}}},
            {"an empty answer is not a failure's to replace",
             {{answeringEmpty, Phase::Empty, {}}, {failing, Phase::Empty, {}}}},
            {"a covered reload shows the loader, then the answer it kept",
             {{answering, Phase::Ready, {}},
              {askingCovered, Phase::Loading, {}},
              {failing, Phase::Ready, {}}}},
            {"a dropped answer no longer outlives a failure",
             {{answering, Phase::Ready, {}},
              {askingAnew, Phase::Loading, {}},
              {failing, Phase::Failed, u"Could not load."_s},
              {askingAnew, Phase::Loading, {}},
              {answeringEmpty, Phase::Empty, {}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScreenState state([] {});
        EXPECT_EQ(state.phase(), Phase::Loading) << "nothing is stated before an answer";
        for (const Step &step : c.steps) {
            step.tell(state);
            EXPECT_EQ(state.phase(), step.phase);
            EXPECT_EQ(state.message(), step.message);
        }
    }
}

TEST(ScreenStateTest, TellsOnlyRealChangesAndRetryAsksTheScreenAgain)
{
    int retries = 0;
    ScreenState state([&] { ++retries; });
    QSignalSpy phases(&state, &ScreenState::phaseChanged);
    QSignalSpy messages(&state, &ScreenState::messageChanged);
    // The state starts in Loading, so asking changes nothing and must send no signal.
    state.setAsking();
    EXPECT_EQ(phases.count(), 0);
    const auto cause = LocalizedText::fixed(u"Could not load."_s);
    state.setFailed(cause);
    // The same cause a second time: both counts stay at 1.
    state.setFailed(cause);
    EXPECT_EQ(phases.count(), 1);
    EXPECT_EQ(messages.count(), 1);
    // Another failure while failed: the phase stays, its words are told.
    state.setFailed(LocalizedText::fixed(u"No se pudo cargar."_s));
    EXPECT_EQ(phases.count(), 1);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(state.message(), u"No se pudo cargar."_s);

    // Retrying does no loading itself; it calls the function the state was made with, here the
    // counter.
    state.retry();
    EXPECT_EQ(retries, 1);
}

} // namespace ScreenStateTests
