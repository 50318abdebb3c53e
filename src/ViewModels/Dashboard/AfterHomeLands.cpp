/*
 * Keeps one flag between request() and the landed signal, so many requests during a landing end in
 * a single run.
 */
#include "ViewModels/Dashboard/AfterHomeLands.h"

#include "ViewModels/Dashboard/DashboardViewModel.h"

#include <utility>

AfterHomeLands::AfterHomeLands(DashboardViewModel &home, QObject *context,
                               std::function<void()> work)
    : m_home(home)
    , m_work(std::move(work))
{
    QObject::connect(&home, &DashboardViewModel::landed, context, [this] {
        // Lowered before the work runs, so the flag can be raised again meanwhile.
        if (std::exchange(m_held, false))
            m_work();
    });
}

void AfterHomeLands::request()
{
    if (m_home.isLanding()) {
        m_held = true;
        return;
    }
    m_held = false;
    m_work();
}
