// Lets QML hold the windows' counts of stacked sheets.
#pragma once

#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"
#include "Views/SharedSingleton.h"

#include <QtQml/qqml.h>

struct PresentedSheetsForeign
{
    Q_GADGET
    QML_FOREIGN(PresentedSheets)
    QML_NAMED_ELEMENT(PresentedSheets)
    QML_UNCREATABLE("Every window has its count of sheets; read WindowLayout.presentedSheets.")
};

// The shared sidebar state, for the sidebar toggle and the split view.
struct SidebarStateForeign
{
    Q_GADGET
    QML_FOREIGN(SidebarState)
    QML_NAMED_ELEMENT(SidebarState)
    QML_SINGLETON

public:
    static SidebarState *create(QQmlEngine *, QJSEngine *)
    {
        return sharedSingleton<SidebarState>();
    }
};
