/*
 * Decides from the two flags and a clock reading whether the join sheet goes up, comes down or
 * stays as it is. The caller carries out the action and asks again at recheckAt.
 */
#include "ViewModels/App/JoinPresenter.h"

#include <chrono>

double JoinPresenter::now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
}

JoinPresenter::Decision JoinPresenter::decide(bool pending, bool blocked, double now)
{
    if (m_presentedAt) {
        if (!pending) {
            // The code was taken: the sheet did its work.
            m_presentedAt.reset();
            m_readySince.reset();
            return {};
        }
        // Presented at 10.0, a sheet whose code is still pending stays until 13.0 and is then
        // withdrawn.
        const double due = *m_presentedAt + checkDelay;
        if (now < due)
            return {Action::none, due};
        m_presentedAt.reset();
        m_readySince.reset();
        return {Action::withdraw, std::nullopt};
    }

    // Forgetting the start here makes the full delay run again once the screen is uncovered.
    if (!pending || blocked || m_attempts >= maximumPresentations) {
        m_readySince.reset();
        return {};
    }
    // First ready at 5.0, the sheet is due at 5.7; later calls keep that start, so asking often
    // doesn't postpone it.
    const double readySince = m_readySince.value_or(now);
    const double due = readySince + readyDelay;
    if (now < due) {
        m_readySince = readySince;
        return {Action::none, due};
    }
    m_presentedAt = now;
    m_readySince.reset();
    ++m_attempts;
    return {Action::present, now + checkDelay};
}
