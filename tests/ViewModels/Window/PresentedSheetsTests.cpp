#include "ViewModels/Window/PresentedSheets.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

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

// Sheets that appear in the window when their turn comes, and note the order they came in.
class SheetTurnsTest : public ::testing::Test
{
protected:
    // A sheet asked for from a place `presenterDepth` sheets enclose.
    QObject *ask(const QString &name, int presenterDepth)
    {
        auto &sheet = m_made.emplace_back(std::make_unique<QObject>());
        sheet->setObjectName(name);
        m_sheets.awaitTurn(sheet.get(), presenterDepth, [this, name] {
            m_shown.append(name);
            m_sheets.sheetDidAppear();
        });
        return sheet.get();
    }

    // The top sheet goes, and the event loop runs on.
    void closeTop()
    {
        m_sheets.sheetDidDisappear();
        QCoreApplication::processEvents();
    }

    PresentedSheets m_sheets;
    std::vector<std::unique_ptr<QObject>> m_made;
    QStringList m_shown;
};

TEST_F(SheetTurnsTest, aSheetAskedForUnderAnotherWaitsAndSheetsComeInTheOrderAskedFor)
{
    ask(u"disclosure"_s, 0);
    EXPECT_EQ(m_shown, QStringList {u"disclosure"_s}) << "nothing covers the window: at once";

    const QObject *prompt = ask(u"daily prompt"_s, 0);
    const QObject *passkey = ask(u"passkey offer"_s, 0);
    EXPECT_EQ(m_sheets.depth(), 1);
    EXPECT_TRUE(m_sheets.isWaiting(prompt));
    EXPECT_TRUE(m_sheets.isWaiting(passkey));

    ask(u"disclosure's own sheet"_s, 1);
    EXPECT_EQ(m_shown.last(), u"disclosure's own sheet"_s)
            << "the sheet on top opens one over itself at once";
    closeTop();
    EXPECT_EQ(m_sheets.depth(), 1) << "nothing waits over the disclosure";

    m_sheets.sheetDidDisappear();
    EXPECT_EQ(m_sheets.depth(), 0) << "the next sheet comes from the event loop, not within";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shown.last(), u"daily prompt"_s);
    EXPECT_TRUE(m_sheets.isWaiting(passkey));
    closeTop();
    EXPECT_EQ(m_shown.last(), u"passkey offer"_s);
    closeTop();
    EXPECT_EQ(m_shown.size(), 4);
    EXPECT_EQ(m_sheets.depth(), 0);
}

TEST_F(SheetTurnsTest, aSheetThatStopsWaitingNeverShowsAndTheNextTakesItsTurn)
{
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "withdrawn");
        ask(u"first"_s, 0);
        QObject *gone = ask(u"gone"_s, 0);
        ask(u"last"_s, 0);
        if (destroyed)
            std::erase_if(m_made, [&](const auto &sheet) { return sheet.get() == gone; });
        else
            m_sheets.withdraw(gone);
        closeTop();
        closeTop();
        EXPECT_EQ(m_shown, QStringList({u"first"_s, u"last"_s}));
        EXPECT_FALSE(m_sheets.covers(0));
        m_shown.clear();
    }
}

TEST_F(SheetTurnsTest, endingEverySheetLeavesNoneWaitingAndAsksTheHostForThoseItShows)
{
    QSignalSpy endRequests(&m_sheets, &PresentedSheets::endAllRequested);
    ask(u"first user's home prompt"_s, 0);
    const QObject *waiting = ask(u"first user's goal suggestion"_s, 0);

    m_sheets.endAll();
    EXPECT_EQ(endRequests.count(), 1);
    EXPECT_FALSE(m_sheets.isWaiting(waiting));
    EXPECT_FALSE(m_sheets.covers(1)) << "nothing waits to stand over the window";

    closeTop();
    EXPECT_EQ(m_shown, QStringList {u"first user's home prompt"_s})
            << "the sheet that waited never gets its turn";
    EXPECT_FALSE(m_sheets.covers(0));
    m_made.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_shown.size(), 1);
}

TEST_F(SheetTurnsTest, aLayerIsCoveredBySheetsStandingOverItAndBySheetsWaitingToStandOverIt)
{
    EXPECT_FALSE(m_sheets.covers(0));
    ask(u"first"_s, 0);
    EXPECT_TRUE(m_sheets.covers(0)) << "the window's content";
    EXPECT_FALSE(m_sheets.covers(1)) << "the sheet on top";

    ask(u"over the first"_s, 1);
    ask(u"waits over the window"_s, 0);
    closeTop();
    EXPECT_FALSE(m_sheets.covers(1)) << "a sheet waiting over the window never stands over one";
    EXPECT_TRUE(m_sheets.covers(0));

    m_sheets.sheetDidDisappear();
    EXPECT_TRUE(m_sheets.covers(0)) << "between the sheet gone and the next one";
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_sheets.covers(0));
    closeTop();
    EXPECT_FALSE(m_sheets.covers(0));
}

// A sheet that goes making way for the next keeps what it stood over covered until that one is
// presented, and no sheet waiting there takes the turn in between; a sign-out ends it too.
TEST_F(SheetTurnsTest, aHandOverKeepsTheLayerCoveredAndTheTurnHeldUntilItEnds)
{
    ask(u"daily prompt"_s, 0);
    ask(u"passkey offer"_s, 0);
    m_sheets.beginHandOver(0);
    closeTop();
    EXPECT_TRUE(m_sheets.covers(0)) << "the window's content stays covered";
    EXPECT_EQ(m_shown, QStringList {u"daily prompt"_s}) << "the waiting sheet keeps waiting";

    ask(u"challenge"_s, 0);
    m_sheets.endHandOver();
    EXPECT_EQ(m_shown.last(), u"challenge"_s) << "the sheet handed to comes at once";
    closeTop();
    EXPECT_EQ(m_shown.last(), u"passkey offer"_s);
    closeTop();
    EXPECT_FALSE(m_sheets.covers(0));

    m_sheets.beginHandOver(0);
    m_sheets.endAll();
    EXPECT_FALSE(m_sheets.covers(0)) << "a sign-out ends the hand-over";
    m_sheets.endHandOver();
    EXPECT_FALSE(m_sheets.covers(0));
}

} // namespace
