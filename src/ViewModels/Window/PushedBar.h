// Where a screen's title and back button show, by where the screen stands: in the detail
// column, pushed onto a navigation stack, as the root of a master-detail pane's detail, or in
// the side panel (which never offers a way back).
#pragma once

class PushedBar
{
public:
    static bool showsBackButton(bool showsBack, bool isPresented, bool isSidePanel)
    {
        return showsBack && isPresented && !isSidePanel;
    }
    // The root of a detail pane leaves the title to the list beside it.
    static bool showsTitle(bool isDetailPane, bool showsBackButton)
    {
        return !isDetailPane || showsBackButton;
    }
};
