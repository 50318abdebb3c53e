// The sheet asked for on each surface; none while nothing is asked. The surfaces are
// independent: each window shows only its own request.
#pragma once

#include "ViewModels/Help/HelpSheet.h"
#include "ViewModels/Help/HelpSurface.h"

#include <optional>

struct HelpSheetRequests
{
    std::optional<HelpSheet> mainWindow;
    std::optional<HelpSheet> settingsWindow;

    std::optional<HelpSheet> &on(HelpSurface surface)
    {
        return surface == HelpSurface::mainWindow ? mainWindow : settingsWindow;
    }
    const std::optional<HelpSheet> &on(HelpSurface surface) const
    {
        return surface == HelpSurface::mainWindow ? mainWindow : settingsWindow;
    }

    friend bool operator==(const HelpSheetRequests &, const HelpSheetRequests &) = default;
};
