/*
 * Awaits each step to its end before the next starts, so a step that throws ends its sequence
 * there; only the bank check has its std::exception swallowed, which lets the home refresh after
 * it run regardless.
 */
#include "ViewModels/Dashboard/HomeRefresh.h"

#include <exception>

QCoro::Task<> HomeRefresh::refresh(HomeRefresh steps)
{
    auto refreshing = steps.refreshHome();
    co_await refreshing;
    steps.markTagTotalsStale();
    auto counting = steps.countUnread();
    co_await counting;
}

QCoro::Task<> HomeRefresh::activation(HomeRefresh steps, bool inboxOpen)
{
    auto reading = inboxOpen ? steps.reloadInbox() : steps.countUnread();
    co_await reading;
}

QCoro::Task<> HomeRefresh::afterConnectingBank(HomeRefresh steps)
{
    try {
        auto checking = steps.checkBankConnection();
        co_await checking;
    } catch (const std::exception &) {
        // The home refresh below reads the connections again anyway.
    }
    auto refreshing = steps.refreshHome();
    co_await refreshing;
}
