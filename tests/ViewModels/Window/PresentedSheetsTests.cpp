#include "ViewModels/Window/PresentedSheets.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(PresentedSheets, depthFollowsTheSheetsAndNeverGoesBelowZero)
{
    PresentedSheets sheets;
    QSignalSpy depthChanges(&sheets, &PresentedSheets::depthChanged);

    sheets.sheetDidAppear();
    sheets.sheetDidAppear();
    EXPECT_EQ(sheets.depth(), 2);
    sheets.sheetDidDisappear();
    sheets.sheetDidDisappear();
    EXPECT_EQ(sheets.depth(), 0);
    EXPECT_EQ(depthChanges.count(), 4);

    sheets.sheetDidDisappear();
    EXPECT_EQ(sheets.depth(), 0);
    EXPECT_EQ(depthChanges.count(), 4) << "a disappearance at depth 0 notifies nobody";
}

TEST(PresentedSheets, everyCloseRequestRaisesTheCounter)
{
    PresentedSheets sheets;
    QSignalSpy requests(&sheets, &PresentedSheets::closeRequestsChanged);
    sheets.requestClose();
    sheets.requestClose();
    EXPECT_EQ(sheets.closeRequests(), 2);
    EXPECT_EQ(requests.count(), 2);
}

TEST(PresentedSheets, theMainWindowAndOtherWindowsHaveInstancesOfTheirOwn)
{
    EXPECT_EQ(PresentedSheets::main(), PresentedSheets::main());
    EXPECT_EQ(PresentedSheets::secondary(), PresentedSheets::secondary());
    EXPECT_NE(PresentedSheets::main(), PresentedSheets::secondary());
}

} // namespace
