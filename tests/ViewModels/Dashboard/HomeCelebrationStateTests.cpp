/*
 * Checks which banner home shows for the four combinations of two flags: a joined challenge wins
 * over a streak milestone, and with neither the answer is Quiet.
 */
#include "ViewModels/Dashboard/HomeCelebrationState.h"

#include <gtest/gtest.h>

namespace {

using Celebration = HomeCelebrationState::Celebration;

TEST(HomeCelebrationStateTest, AJoinedChallengesBannerGoesBeforeAStreakMilestone)
{
    const struct
    {
        bool enrolled;
        bool milestone;
        // The last row, with both flags set, is the one that fixes the precedence.
        Celebration banner;
    } cases[] = {
            {false, false, Celebration::Quiet},
            {false, true, Celebration::StreakMilestone},
            {true, false, Celebration::ChallengeStarted},
            {true, true, Celebration::ChallengeStarted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "enrolled " << c.enrolled << ", milestone " << c.milestone);
        EXPECT_EQ(HomeCelebrationState::banner(c.enrolled, c.milestone), c.banner);
    }
}

} // namespace
