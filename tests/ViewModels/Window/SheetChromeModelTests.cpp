#include "ViewModels/Window/SheetChromeModel.h"

#include "ViewModels/Window/PresentedSheets.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(SheetChromeModelTest, onlyTheTopmostShownSheetWithACloseBarAnswersACloseRequest)
{
    struct Case
    {
        const char *name;
        bool shown;
        SheetClose close;
        int sheetsAbove;
        bool answers;
    };
    const Case cases[] = {
            {"the top sheet with a close bar", true, SheetClose::standard(), 0, true},
            {"a titled close bar", true, SheetClose::titled(SheetClose::Title::Done), 0, true},
            {"a sheet that closes itself", true, SheetClose::own(), 0, false},
            {"a sheet under another", true, SheetClose::standard(), 1, false},
            {"a sheet not shown yet", false, SheetClose::standard(), 0, false},
    };
    for (const Case &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        PresentedSheets sheets;
        SheetChromeModel chrome;
        chrome.setSheets(&sheets);
        chrome.setDeclarations(testCase.close, std::nullopt);
        if (testCase.shown)
            chrome.componentComplete();
        for (int above = 0; above < testCase.sheetsAbove; ++above)
            sheets.sheetDidAppear();
        QSignalSpy dismissals(&chrome, &SheetChromeModel::dismissRequested);

        sheets.requestClose();
        EXPECT_EQ(dismissals.size(), testCase.answers ? 1 : 0);
    }
}

TEST(SheetChromeModelTest, aSheetCountsInItsWindowOnceFromShownUntilGone)
{
    PresentedSheets sheets;
    auto chrome = std::make_unique<SheetChromeModel>();
    chrome->setSheets(&sheets);
    chrome->componentComplete();
    EXPECT_EQ(sheets.depth(), 1);
    EXPECT_TRUE(chrome->isTopmost());

    auto second = std::make_unique<SheetChromeModel>();
    second->setSheets(&sheets);
    second->setPresenterDepth(1);
    second->componentComplete();
    EXPECT_EQ(sheets.depth(), 2);
    EXPECT_FALSE(chrome->isTopmost());
    EXPECT_TRUE(second->isTopmost());

    // Leaving the screen, then going away, uncovers the sheet under it once.
    second->disappear();
    second.reset();
    EXPECT_EQ(sheets.depth(), 1);
    EXPECT_TRUE(chrome->isTopmost());

    chrome.reset();
    EXPECT_EQ(sheets.depth(), 0);
}

TEST(SheetChromeModelTest, theCloseBarAddsItsHeightToWhatTheContentNeeds)
{
    SheetChromeModel chrome;
    chrome.setWindowHeight(900);
    chrome.setBarHeight(44);

    chrome.setDeclarations(SheetClose::own(), 300);
    const double withoutBar = chrome.size().height();
    chrome.setDeclarations(SheetClose::standard(), 300);
    EXPECT_EQ(chrome.size().height(), withoutBar + 44);
    EXPECT_EQ(chrome.closeTitle(), SheetClose::text(SheetClose::Title::Close));
}

} // namespace
