// The order of home's tasks each time it is shown: the router's pending challenges request and
// the join step at once, then the display currency, the home data and the inbox one after
// another, then the decision on the daily prompt, which reads both. Each step waits for the one
// before, and none runs once `gone` answers true: a screen that has gone has nobody to read for.
//
// The steps run by value: what they capture lives as long as the sequence. Main thread only.
#pragma once

#include <QCoroTask>

#include <functional>

struct HomeLaunchSequence
{
    std::function<void()> takeRouterRequests;
    std::function<void()> stepJoin;
    std::function<QCoro::Task<>()> loadCurrency;
    std::function<QCoro::Task<>()> loadHome;
    std::function<QCoro::Task<>()> loadInbox;
    std::function<void()> decideDailyPrompt;

    static QCoro::Task<> run(HomeLaunchSequence steps, std::function<bool()> gone);
};
