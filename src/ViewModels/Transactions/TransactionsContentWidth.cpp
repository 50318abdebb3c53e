/*
 * Works out the content width from plain numbers, with an overload that takes them from the
 * sidebar's state.
 */
#include "ViewModels/Transactions/TransactionsContentWidth.h"

#include "ViewModels/Window/CentredColumn.h"
#include "ViewModels/Window/SidebarState.h"

double transactionsContentWidth(double windowWidth, std::optional<bool> sidebarChoice,
                                bool withInspector)
{
    // A stored choice wins at any width. With the sidebar shown and the inspector counted, 1000
    // leaves 430.
    const bool collapsed = sidebarChoice.value_or(windowWidth < SidebarState::narrowWindowWidth);
    return windowWidth - (collapsed ? 0 : CentredColumn::sidebarWidth)
            - (withInspector ? CentredColumn::inspectorWidth : 0);
}

double transactionsContentWidth(const SidebarState &sidebar, bool withInspector)
{
    return transactionsContentWidth(sidebar.windowWidth(), sidebar.choice(), withInspector);
}
