// Home's refreshes and the order of their steps. Refresh reads the home data again, then marks
// the tag totals stale, then counts the unread notifications. The application coming to the
// front reads the inbox's list again while the inbox is open, else only its unread count. The
// connect-bank sheet's end asks whether the bank connection stands, then refreshes the home data
// whatever the answer: that refresh reads the connections again anyway.
//
// The steps run by value: what they capture lives as long as the refresh, so that a refresh
// outlives the screen that started it. Main thread only.
#pragma once

#include <QCoroTask>

#include <functional>

struct HomeRefresh
{
    std::function<QCoro::Task<>()> refreshHome;
    std::function<void()> markTagTotalsStale;
    std::function<QCoro::Task<>()> reloadInbox;
    std::function<QCoro::Task<>()> countUnread;
    std::function<QCoro::Task<>()> checkBankConnection;

    static QCoro::Task<> refresh(HomeRefresh steps);
    static QCoro::Task<> activation(HomeRefresh steps, bool inboxOpen);
    static QCoro::Task<> afterConnectingBank(HomeRefresh steps);
};
