// Work that follows the home model's changes, done at once or, while a snapshot lands, once when
// it has landed: a snapshot changes a dozen of the home's values one signal after another, and
// what reads several of them (a section's rules, a card's figures, the rows of a list) is worked
// out, and told to its view, once for them all.
//
// Main thread only; the work never runs once `context` has gone.
#pragma once

#include <QObject>

#include <functional>

class DashboardViewModel;

class AfterHomeLands
{
public:
    AfterHomeLands(DashboardViewModel &home, QObject *context, std::function<void()> work);

    // Does the work now, or, while the home's snapshot lands, once it has landed. Work done now
    // stands for any that was held.
    void request();

private:
    DashboardViewModel &m_home;
    const std::function<void()> m_work;
    bool m_held = false;
};
