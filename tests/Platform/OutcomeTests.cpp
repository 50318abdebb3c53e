#include "Platform/Outcome.h"

#include "Platform/CancellationToken.h"
#include "TestSupport/Gate.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using TestSupport::Gate;
using TestSupport::runTask;

namespace {

// What a failure kept by an outcome is, read back by rethrowing it.
std::string causeOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Async::Cancelled &) {
        return "cancelled";
    } catch (const std::exception &error) {
        return std::string("std: ") + error.what();
    } catch (int code) {
        return "int: " + std::to_string(code);
    }
}

QCoro::Task<int> endingWith(Gate &gate, std::function<int()> end)
{
    co_await gate;
    co_return end();
}

QCoro::Task<> endingWithoutAValue(bool fails)
{
    if (fails)
        throw std::logic_error("gone");
    co_return;
}

QCoro::Task<std::string> endingWithText(bool fails)
{
    if (fails)
        throw std::runtime_error("no");
    co_return "kept";
}

} // namespace

TEST(AsyncOutcome, KeepsTheValueOrTheWholeCauseWhateverWasThrown)
{
    const struct
    {
        const char *name;
        std::function<int()> end;
        std::optional<int> value;
        std::string cause;
    } cases[] = {
            {"a value", [] { return 7; }, 7, ""},
            {"a refusal", []() -> int { throw std::runtime_error("refused"); }, std::nullopt,
             "std: refused"},
            {"a cancellation", []() -> int { throw Async::Cancelled(); }, std::nullopt,
             "cancelled"},
            {"a failure of no standard type", []() -> int { throw 42; }, std::nullopt, "int: 42"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        for (const bool finishedFirst : {false, true}) {
            SCOPED_TRACE(finishedFirst ? "finished before it is awaited" : "still running");
            Gate gate;
            auto running = endingWith(gate, test.end);
            if (finishedFirst)
                gate.open();
            auto reading = Async::outcomeOf(std::move(running));
            EXPECT_EQ(reading.isReady(), finishedFirst);
            gate.open();
            const Async::Outcome<int> outcome = runTask(std::move(reading));
            EXPECT_EQ(outcome.hasValue(), test.value.has_value());
            EXPECT_EQ(outcome.valueOr(-1), test.value.value_or(-1));
            if (test.value)
                EXPECT_EQ(outcome.failure(), nullptr);
            else
                EXPECT_EQ(causeOf(outcome.failure()), test.cause);
        }
    }
}

TEST(AsyncOutcome, ATaskWithoutAValueSucceedsOrKeepsItsCause)
{
    const auto succeeded = runTask(Async::outcomeOf(endingWithoutAValue(false)));
    const auto failed = runTask(Async::outcomeOf(endingWithoutAValue(true)));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(succeeded.failure(), nullptr);
    EXPECT_FALSE(failed);
    EXPECT_EQ(causeOf(failed.failure()), "std: gone");
}

TEST(AsyncOutcome, ACallerThatGoesOnWithoutTheCauseGetsTheValueOrNone)
{
    EXPECT_EQ(runTask(Async::outcomeOf(endingWithText(false))).valueOrNone(), "kept");
    EXPECT_EQ(runTask(Async::outcomeOf(endingWithText(true))).valueOrNone(), std::nullopt);
}
