/*
 * Checks the text LongPasses makes of one main-thread pass, and that no recorder exists unless it
 * is asked for.
 */
#include "App/LongPasses.h"

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

TEST(LongPassesTest, APassLongerThanAFrameIsOneLineWithWhatItDeliveredFirst)
{
    const struct
    {
        const char *name;
        // Wall time, cpu time, then the type and the receiver's class of the first event
        // delivered. QEvent::User is 1000, so User + 7 is printed as 1007.
        MainThreadPasses::Pass pass;
        // Empty unless the wall time exceeds 16 ms; exactly 16 ms gives no line. Times are rounded
        // to a tenth of a millisecond: 16'050us reads 16.1 and 2'449us reads 2.4.
        std::optional<QByteArray> line;
    } cases[] = {
            {"within a frame", {15'900us, 15ms, QEvent::Timer, "QTimer"}, std::nullopt},
            {"a frame exactly", {16ms, 16ms, QEvent::Timer, "QTimer"}, std::nullopt},
            {"just over a frame",
             {16'050us, 2'449us, QEvent::UpdateRequest, "QQuickWindowQmlImpl"},
             "long-pass 16.1 ms wall, 2.4 ms cpu, first UpdateRequest to QQuickWindowQmlImpl\n"},
            {"delivered nothing",
             {189ms, 180ms, QEvent::None, nullptr},
             "long-pass 189.0 ms wall, 180.0 ms cpu\n"},
            // An application's own types have no names.
            {"own event type",
             {40ms, 39ms, QEvent::Type(QEvent::User + 7), "QuietPasses"},
             "long-pass 40.0 ms wall, 39.0 ms cpu, first 1007 to QuietPasses\n"},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(LongPasses::lineFor(each.pass), each.line);
    }
}

TEST(LongPassesTest, NotAskedForNoneAreKept)
{
    // The test program is started without "-printLongPasses YES".
    QObject parent;
    EXPECT_EQ(LongPasses::forApplication(&parent), nullptr);
}

} // namespace
