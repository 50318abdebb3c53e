/*
 * Pins down when a screen draws a back button and a title, when it answers the back keys, and how
 * the retry message follows the language. The two PushedBar tests walk tables of situations
 * through functions that get everything they decide on as arguments. The result of backShown is
 * fed into showsTitle, so a wrong back button can also show up as a wrong title.
 */
#include "ViewModels/Window/PushedBar.h"
#include "ViewModels/Window/RetryHint.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PushedBar, titleAndBackButtonFollowWhereTheScreenStands)
{
    struct Case
    {
        const char *where;
        bool showsBack;
        bool isPushed;
        bool inSheetWithoutCloseBar;
        bool isSidePanel;
        bool isDetailPane;
        bool backButton;
        bool title;
    };
    // A detail pane has a title only beside a back button, while the other places keep theirs
    // without one. A side panel never gets the button, even when pushed. A root gets it only in a
    // sheet without a close bar, where nothing else would lead out.
    const Case cases[] = {
            {"pushed in the detail column", true, true, false, false, false, true, true},
            {"root of a detail pane", true, false, false, false, true, false, false},
            {"pushed inside a detail pane", true, true, false, false, true, true, true},
            {"pushed in the side panel", true, true, false, true, false, false, true},
            {"in the side panel's tag stack", true, true, false, true, true, false, false},
            {"no back asked, in a window", false, true, false, false, false, false, true},
            {"no back asked, in a detail pane", false, true, false, false, true, false, false},
            {"root of a sheet with its close bar", true, false, false, false, false, false, true},
            {"root of a sheet that closes itself", true, false, true, false, false, true, true},
            {"pushed inside a sheet", true, true, false, false, false, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        const bool backButton = PushedBar::backShown(c.showsBack, c.isPushed,
                                                     c.inSheetWithoutCloseBar, c.isSidePanel);
        EXPECT_EQ(backButton, c.backButton);
        EXPECT_EQ(PushedBar::showsTitle(c.isDetailPane, backButton), c.title);
    }
}

TEST(PushedBar, theBackKeysActForTheScreenOnTopOnly)
{
    struct Case
    {
        const char *where;
        bool backButton;
        bool shown;
        int sheetDepth;
        int windowSheets;
        bool takesKeys;
    };
    // Depth 0 is the window itself. The keys go to a shown screen with a back button whose depth
    // equals the number of sheets: 1 of 1 takes them, 1 of 2 and 0 of 1 do not.
    const Case cases[] = {
            {"pushed in the window, nothing over it", true, true, 0, 0, true},
            {"a sheet over it takes the keys first", true, true, 0, 1, false},
            {"no back button", false, true, 0, 0, false},
            {"under the screen pushed over it", true, false, 0, 0, false},
            {"in the top sheet", true, true, 1, 1, true},
            {"in a sheet under another sheet", true, true, 1, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(PushedBar::takesBackKeys(c.backButton, c.shown, c.sheetDepth, c.windowSheets),
                  c.takesKeys);
    }
}

class RetryHintTest : public LanguageTest
{
};

TEST_F(RetryHintTest, followsTheLanguageChosenWhenTheMessageIsBuilt)
{
    EXPECT_EQ(retryHint(), u"Press Ctrl-R to try again."_s);
    // The second call must read the choice again; a text kept from the first call would stay
    // English.
    storeChoice(u"es"_s);
    EXPECT_EQ(retryHint(), u"Presiona Ctrl-R para volver a intentarlo."_s);
}

} // namespace
