/*
 * Keeps one layout context and the layout computed from it, and tells QML when either may read
 * differently. Two paths feed the context: the setters each write one field through setInput, and
 * update copies the window's state from the shared SidebarState. Both end in
 * CentredColumn::layout, so m_layout already matches m_context when layoutChanged goes out.
 */
#include "Views/Window/CentredColumnMetrics.h"

#include "ViewModels/Window/SidebarState.h"

#include <limits>

CentredColumnMetrics::CentredColumnMetrics(QObject *parent)
    : QObject(parent)
{
    SidebarState *sidebar = SidebarState::shared().get();
    for (const auto signal : {&SidebarState::windowWidthChanged, &SidebarState::isMeasuredChanged,
                              &SidebarState::panesChanged})
        connect(sidebar, signal, this, &CentredColumnMetrics::update);
    // The signals tell only of later changes, so the state as it stands now is read once here.
    update();
}

// Emits even when the layout comes out the same, because the input's own property also notifies
// through layoutChanged. An equal value stops here, so a binding that writes back what it read
// does not loop.
template<typename T>
void CentredColumnMetrics::setInput(T CentredColumn::Context::*field, const T &value)
{
    if (m_context.*field == value)
        return;
    m_context.*field = value;
    m_layout = CentredColumn::layout(m_context);
    Q_EMIT layoutChanged();
}

void CentredColumnMetrics::setColumns(CentredColumn::ScreenColumns columns)
{
    setInput(&CentredColumn::Context::columns, columns);
}

void CentredColumnMetrics::setFormWidth(double width)
{
    // Zero, a negative width and NaN all become an empty optional, which formWidth() reads back as
    // 0: going from 0 to -5 emits nothing.
    setInput(&CentredColumn::Context::formWidth,
             width > 0 ? std::optional(width) : std::optional<double>());
}

void CentredColumnMetrics::setSidePanel(bool isSidePanel)
{
    setInput(&CentredColumn::Context::isSidePanel, isSidePanel);
}

void CentredColumnMetrics::setSheetDepth(int depth)
{
    setInput(&CentredColumn::Context::sheetDepth, depth);
}

void CentredColumnMetrics::setListBesideDetail(double width)
{
    setInput(&CentredColumn::Context::listBesideDetail, width);
}

void CentredColumnMetrics::setOuterInset(double inset)
{
    setInput(&CentredColumn::Context::outerInset, inset);
}

double CentredColumnMetrics::maximumWidth() const
{
    return m_layout.maximumWidth.value_or(std::numeric_limits<double>::infinity());
}

void CentredColumnMetrics::update()
{
    // Observers hear of the window only when it moves the layout.
    const SidebarState &sidebar = *SidebarState::shared();
    m_context.windowWidth = sidebar.windowWidth();
    m_context.isMeasured = sidebar.isMeasured();
    // A pane over the detail's edge takes none of its room.
    m_context.sidebarCollapsed = !sidebar.sidebarBesideDetail();
    m_context.inspectorOpen = sidebar.inspectorBesideDetail();
    const CentredColumn::Layout layout = CentredColumn::layout(m_context);
    if (layout == m_layout)
        return;
    m_layout = layout;
    Q_EMIT layoutChanged();
}
