/*
 * Plays short scripts of waits, clicks and changed display times against a confetti dismissal that
 * sleeps on a virtual clock. Each case makes a new clock and dismissal, sets any display time of
 * its own before componentComplete(), and compares the signals sent so far with the expected count
 * after every step, so a late or repeated signal shows at the step that caused it.
 */
#include "ViewModels/Components/ConfettiDismissal.h"

#include "TestSupport/VirtualClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace std::chrono_literals;

namespace {

TEST(ConfettiDismissalTest, goesOnceAtTheFirstClickOrWhenItsTimeIsUp)
{
    struct Step
    {
        enum Kind { wait, click, retime } kind;
        // How long to wait, or the display time to set.
        std::chrono::milliseconds duration {};
        // The signals in all since the start, not this step's own: 0, 1, 1 for waits of 799 ms, 1
        // ms and 1 h means the last one added nothing.
        int dismissals;
    };
    const struct
    {
        const char *name;
        std::optional<int> displayTime; // none: the default
        std::vector<Step> steps;
    } cases[] = {
            {"left alone, 3.5 seconds unless told otherwise",
             std::nullopt,
             {{Step::wait, 3499ms, 0}, {Step::wait, 1ms, 1}}},
            {"left alone, its own time and only once",
             800,
             {{Step::wait, 799ms, 0}, {Step::wait, 1ms, 1}, {Step::wait, 1h, 1}}},
            {"a click at once, and its time passing later adds nothing",
             800,
             {{Step::click, {}, 1}, {Step::wait, 1h, 1}}},
            {"a click after its time adds nothing",
             800,
             {{Step::wait, 800ms, 1}, {Step::click, {}, 1}}},
            {"a second click adds nothing", 800, {{Step::click, {}, 1}, {Step::click, {}, 1}}},
            {"a time set once it runs changes nothing",
             800,
             {{Step::retime, 10s, 0}, {Step::wait, 800ms, 1}}},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        TestSupport::VirtualClock clock;
        ConfettiDismissal dismissal(clock.sleep());
        if (test.displayTime)
            dismissal.setDisplayTime(*test.displayTime);
        // The spy listens before componentComplete(), so a signal sent during that call would be
        // counted too.
        QSignalSpy dismissed(&dismissal, &ConfettiDismissal::dismissed);
        dismissal.componentComplete();
        for (std::size_t index = 0; index < test.steps.size(); ++index) {
            SCOPED_TRACE(index);
            const Step &step = test.steps[index];
            switch (step.kind) {
            case Step::wait:
                clock.advance(step.duration);
                break;
            case Step::click:
                dismissal.dismiss();
                break;
            case Step::retime:
                // Comes after componentComplete(): the 10 s given here must leave the 800 ms in
                // force, so the next wait of 800 ms still brings the signal.
                dismissal.setDisplayTime(int(step.duration.count()));
                break;
            }
            EXPECT_EQ(dismissed.count(), step.dismissals);
            EXPECT_EQ(dismissal.isDismissed(), step.dismissals > 0);
        }
    }
}

} // namespace
