// When the home screen presents its join sheet for a pending join code. A sheet presented while
// another is still coming or going can be lost, so the presenter waits until the code has been
// pending and uncovered for a moment, presents, and withdraws the sheet when the code is still
// pending a little later, so that the next decision can present it again; it gives up after a
// few presentations. A plain value kept in the home screen's state.
//
// Times are seconds on the system's monotonic clock (see now()).
#pragma once

#include <optional>

class JoinPresenter
{
public:
    enum class Action { none, present, withdraw };

    struct Decision
    {
        Action action = Action::none;
        // When to decide again, on the same clock; none when only a change of the inputs calls
        // for a new decision.
        std::optional<double> recheckAt;

        friend bool operator==(const Decision &, const Decision &) = default;
    };

    static constexpr double readyDelay = 0.7;
    static constexpr double checkDelay = 3.0;
    static constexpr int maximumPresentations = 3;

    // The monotonic clock the home screen passes as `now`: it never goes back, whatever happens
    // to the wall clock.
    static double now();

    // pending: a join code waits; blocked: something covers the home screen. Being covered only
    // delays a presentation; a presented sheet is judged by `pending` alone.
    Decision decide(bool pending, bool blocked, double now);
    // A new join code gets its own presentations; the times stay as they are.
    void resetAttempts() { m_attempts = 0; }

    std::optional<double> readySince() const { return m_readySince; }
    std::optional<double> presentedAt() const { return m_presentedAt; }
    int attempts() const { return m_attempts; }

private:
    std::optional<double> m_readySince;
    std::optional<double> m_presentedAt;
    int m_attempts = 0;
};
