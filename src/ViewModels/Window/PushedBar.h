// Where a screen's title and back button show, by where the screen stands: in the detail
// column, pushed onto a navigation stack, as the root of a master-detail pane's detail, or in
// the side panel (which never offers a way back); and when the keys that go back act for it.
#pragma once

class PushedBar
{
public:
    // A sheet's root offers a way back only when the sheet has no close bar of its own: one way
    // out, never a back chevron above a "Close".
    static bool backShown(bool showsBack, bool isPushed, bool inSheetWithoutCloseBar,
                          bool isSidePanel)
    {
        return showsBack && (isPushed || inSheetWithoutCloseBar) && !isSidePanel;
    }
    // The root of a detail pane leaves the title to the list beside it.
    static bool showsTitle(bool isDetailPane, bool backShown) { return !isDetailPane || backShown; }
    // Escape, Alt+Left and Ctrl+[ go back from the screen the person sees on top: one on screen
    // whose back button shows and that no sheet covers (the window's sheets reach no deeper
    // than the sheet the screen stands in). Inside a sheet they are the screen's before the
    // sheet's own Escape: at the sheet's root, going back closes the sheet anyway.
    static bool takesBackKeys(bool backShown, bool isShown, int sheetDepth, int windowSheets)
    {
        return backShown && isShown && windowSheets <= sheetDepth;
    }
};
