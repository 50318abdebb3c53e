// The width the transactions screen and its table have for their content.
#pragma once

#include <optional>

class SidebarState;

// Below this content width the transactions screen lays out narrow.
inline constexpr double transactionsWideContentWidth = 330;

// The window's width, less the sidebar's 210 unless the sidebar counts as collapsed (the user's
// choice when one is stored, else a window narrower than SidebarState::narrowWindowWidth), less
// the inspector's 360 when it is counted.
double transactionsContentWidth(double windowWidth, std::optional<bool> sidebarChoice,
                                bool withInspector);
double transactionsContentWidth(const SidebarState &sidebar, bool withInspector);
