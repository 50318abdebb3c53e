/*
 * Works out from the window width, the inspector and the user's choice whether the sidebar is
 * collapsed and which panes cover the detail. Widths enter through noteWidth(), may wait in
 * m_pendingWidth for the timer, and end in apply(). The collapse and pane answers are computed on
 * demand, so changes to their inputs run inside changingCollapse(), which compares the answers
 * before and after to decide what to emit.
 */
#include "ViewModels/Window/SidebarState.h"

#include "Platform/SharedInstance.h"
#include "Shared/AppLanguage.h"

#include <array>
#include <utility>

namespace {

SharedInstance<SidebarState> &sharedInstance()
{
    static SharedInstance<SidebarState> shared("SidebarState");
    return shared;
}

bool isNarrow(double width)
{
    return width < SidebarState::narrowWindowWidth;
}

} // namespace

SidebarState::SidebarState(QObject *parent)
    : QObject(parent)
{
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(settleDelay);
    connect(&m_settleTimer, &QTimer::timeout, this, &SidebarState::settle);
}

std::shared_ptr<SidebarState> SidebarState::shared()
{
    return sharedInstance().get();
}

void SidebarState::setShared(std::shared_ptr<SidebarState> state)
{
    sharedInstance().set(std::move(state));
}

double SidebarState::roomForSidebar() const
{
    return m_windowWidth - (m_isInspectorOpen ? inspectorWidth : 0);
}

bool SidebarState::isCollapsed() const
{
    return m_choice.value_or(isNarrow(roomForSidebar()));
}

bool SidebarState::sidebarCoversDetail() const
{
    // A sidebar shown by choice in a window of 700 leaves 700 - 210 = 490, less than the minimum
    // of 610, so it covers the detail.
    return !isCollapsed() && m_windowWidth - sidebarWidth < minimumDetailWidth;
}

bool SidebarState::inspectorCoversDetail() const
{
    // A sidebar that itself covers the detail takes no width here. At 1200 with both panes open,
    // 1200 - 210 - 360 = 630 still leaves room beside the detail.
    return m_isInspectorOpen
            && m_windowWidth - (sidebarBesideDetail() ? sidebarWidth : 0) - inspectorWidth
            < minimumDetailWidth;
}

template<typename Change> void SidebarState::changingCollapse(Change change)
{
    const auto panes = [this] {
        return std::array {isCollapsed(), sidebarCoversDetail(), inspectorCoversDetail(),
                           inspectorBesideDetail()};
    };
    const bool wasCollapsed = isCollapsed();
    const auto before = panes();
    change();
    if (isCollapsed() != wasCollapsed)
        Q_EMIT isCollapsedChanged();
    if (panes() != before)
        Q_EMIT panesChanged();
}

void SidebarState::setChoice(std::optional<bool> choice)
{
    if (choice == m_choice)
        return;
    changingCollapse([&] { m_choice = choice; });
    Q_EMIT choiceChanged();
}

void SidebarState::attach(QObject *window)
{
    if (m_measuredWindow && m_measuredWindow == window)
        return;
    m_measuredWindow = window;
    // A width still waiting came from the former window and must not settle into the new one.
    m_settleTimer.stop();
    m_hasFirstWidth = false;
    m_pendingWidth.reset();
    setMeasured(false);
}

void SidebarState::noteWidth(double width)
{
    if (!m_hasFirstWidth) {
        m_hasFirstWidth = true;
        setMeasured(true);
        apply(width);
        return;
    }
    m_pendingWidth = width;
    // Starting a running timer restarts it, so a steady stream of widths keeps postponing settle()
    // and only the last one applies.
    m_settleTimer.start();
}

void SidebarState::settle()
{
    if (const std::optional<double> width = std::exchange(m_pendingWidth, std::nullopt))
        apply(*width);
}

void SidebarState::apply(double width)
{
    if (width == m_windowWidth)
        return;
    const double inspector = m_isInspectorOpen ? inspectorWidth : 0;
    // Must run before the new width is stored, because roomForSidebar() still has to read the old
    // one. With the inspector open, going from 1200 to 1100 takes the room from 840 to 740, across
    // 820, and drops the choice.
    if (isNarrow(width - inspector) != isNarrow(roomForSidebar()))
        setChoice(std::nullopt);
    changingCollapse([&] { m_windowWidth = width; });
    Q_EMIT windowWidthChanged();
}

void SidebarState::setInspectorOpen(bool open)
{
    if (open == m_isInspectorOpen)
        return;
    // The user's choice holds: it was made about the sidebar, whatever stands at the other side.
    changingCollapse([&] { m_isInspectorOpen = open; });
    Q_EMIT isInspectorOpenChanged();
}

void SidebarState::setCollapsed(bool collapsed)
{
    if (collapsed != isCollapsed())
        setChoice(collapsed);
}

void SidebarState::toggle()
{
    // Toggling twice leaves an explicit choice behind, not none, so the sidebar stays put until
    // the breakpoint is crossed.
    setChoice(!isCollapsed());
}

QString SidebarState::toggleTitle() const
{
    return isCollapsed() ? AppLanguage::localized("Show Sidebar")
                         : AppLanguage::localized("Hide Sidebar");
}

void SidebarState::setMeasured(bool measured)
{
    if (measured == m_isMeasured)
        return;
    m_isMeasured = measured;
    Q_EMIT isMeasuredChanged();
}
