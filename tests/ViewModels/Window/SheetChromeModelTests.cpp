/*
 * Follows sheets through their life in a window: presented, counted, covered, asked to close and
 * gone. Each SheetChromeModel is tied to a shared PresentedSheets, which holds the depth and
 * passes a close request on; the model answers with dismissRequested only while it is shown,
 * topmost and has a close bar. setSheets comes before present, since presenting is what takes a
 * place in that count. The last test needs no window and looks at size alone.
 */
#include "ViewModels/Window/SheetChromeModel.h"

#include "ViewModels/Window/PresentedSheets.h"

#include <QCoreApplication>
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
        // A fresh count for each case, so sheets left from one case cannot cover the next.
        PresentedSheets sheets;
        SheetChromeModel chrome;
        chrome.setSheets(&sheets);
        chrome.setDeclarations(testCase.close, std::nullopt);
        if (testCase.shown)
            chrome.present();
        // Raises the depth without a second model, which is enough to cover the sheet: with one
        // above, the depth is 2 and the sheet's own is 1.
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
    chrome->present();
    EXPECT_EQ(sheets.depth(), 1);
    EXPECT_TRUE(chrome->isTopmost());

    auto second = std::make_unique<SheetChromeModel>();
    second->setSheets(&sheets);
    // The presenter is the first sheet, at depth 1, so this one may show at once at depth 2.
    // Without it the sheet would count as the window's own and wait, as the prompt does in the
    // next test.
    second->setPresenterDepth(1);
    second->present();
    EXPECT_EQ(sheets.depth(), 2);
    EXPECT_FALSE(chrome->isTopmost());
    EXPECT_TRUE(second->isTopmost());

    // Leaving the screen, then going away, uncovers the sheet under it once.
    second->disappear();
    second.reset();
    EXPECT_EQ(sheets.depth(), 1);
    EXPECT_TRUE(chrome->isTopmost());

    // Destroyed without disappear() this time: the destructor must give the place back too, or the
    // window would count a sheet that no longer exists.
    chrome.reset();
    EXPECT_EQ(sheets.depth(), 0);
}

// A prompt the window raises while a sheet is up: it waits unseen, answers nothing, and shows
// once the sheet over the window has gone; one that goes while it waits never counts.
TEST(SheetChromeModelTest, aSheetPresentedUnderAnotherWaitsUnseenForItsTurn)
{
    PresentedSheets sheets;
    auto first = std::make_unique<SheetChromeModel>();
    first->setSheets(&sheets);
    first->present();
    // Builds a sheet with no presenter depth, so it is presented from the window while the first
    // sheet occupies it.
    const auto waiting = [&] {
        auto sheet = std::make_unique<SheetChromeModel>();
        sheet->setSheets(&sheets);
        sheet->present();
        return sheet;
    };
    auto prompt = waiting();
    auto withdrawn = waiting();
    QSignalSpy dismissals(prompt.get(), &SheetChromeModel::dismissRequested);
    EXPECT_EQ(sheets.depth(), 1);
    EXPECT_FALSE(prompt->isShown());
    EXPECT_FALSE(prompt->isTopmost()) << "its depth is the top sheet's, but it is not shown";
    sheets.requestClose();
    EXPECT_EQ(dismissals.size(), 0);

    // Goes before its turn, so the depth of 1 expected below can only be the prompt's.
    withdrawn.reset();
    first->disappear();
    // Lets queued events run, so the prompt has had its turn before its state is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompt->isShown());
    EXPECT_TRUE(prompt->isTopmost());
    EXPECT_EQ(sheets.depth(), 1);
    prompt->disappear();
    QCoreApplication::processEvents();
    EXPECT_EQ(sheets.depth(), 0);
}

TEST(SheetChromeModelTest, theCloseBarAddsItsHeightToWhatTheContentNeeds)
{
    SheetChromeModel chrome;
    chrome.setWindowHeight(900);
    chrome.setBarHeight(44);

    chrome.setDeclarations(SheetClose::own(), 300);
    const double withoutBar = chrome.size().height();
    // The same content height of 300 is declared both times, so the difference of 44 can come only
    // from the bar.
    chrome.setDeclarations(SheetClose::standard(), 300);
    EXPECT_EQ(chrome.size().height(), withoutBar + 44);
    EXPECT_EQ(chrome.closeTitle(), SheetClose::text(SheetClose::Title::Close));
}

} // namespace
