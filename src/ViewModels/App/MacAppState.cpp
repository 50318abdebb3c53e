/*
 * Holds the active flag, the main window and its open flag for others to observe. Their setters
 * store a new value before they emit, so handlers read the new state, and an equal value emits
 * nothing. Opening the window is left to the installed opener.
 */
#include "ViewModels/App/MacAppState.h"

#include "Platform/SharedInstance.h"

namespace {

SharedInstance<MacAppState> &sharedState()
{
    static SharedInstance<MacAppState> shared("MacAppState");
    return shared;
}

} // namespace

MacAppState::MacAppState(QObject *parent)
    : QObject(parent)
{ }

std::shared_ptr<MacAppState> MacAppState::shared()
{
    return sharedState().get();
}

void MacAppState::setShared(std::shared_ptr<MacAppState> state)
{
    sharedState().set(std::move(state));
}

void MacAppState::setActive(bool active)
{
    if (m_isActive == active)
        return;
    m_isActive = active;
    Q_EMIT isActiveChanged();
}

void MacAppState::setMainWindowOpen(bool open)
{
    if (m_isMainWindowOpen == open)
        return;
    m_isMainWindowOpen = open;
    Q_EMIT isMainWindowOpenChanged();
}

void MacAppState::setMainWindow(QWindow *window)
{
    if (m_mainWindow == window)
        return;
    m_mainWindow = window;
    Q_EMIT mainWindowChanged();
}

void MacAppState::setMainWindowOpener(MainWindowOpener opener)
{
    m_opener = std::move(opener);
}

bool MacAppState::reopenMainWindow()
{
    // False without a call when the window is already open or no opener is installed; otherwise
    // the opener's answer is passed on. The open flag is not changed here, only through
    // setMainWindowOpen().
    if (m_isMainWindowOpen || !m_opener)
        return false;
    return m_opener();
}
