/*
 * Checks that help sheets, links and alerts asked for on one window appear there and not on the
 * other, and that the settings section enables its entries by what that window can do. A request
 * goes to the shared HelpCenter with a surface; the HelpPresenter for that surface picks it up and
 * shows the sheet in its own SheetHost. Most tests load both windows into one scene first, then
 * call m_center and let the view settle before looking. The last one loads the settings section
 * alone and reads the requests it leaves in the centre.
 */
#include "TestSupport/FakeFeedbackSending.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/FakeWhatsNewFeed.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/TestSession.h"
#include "TestSupport/WarningCapture.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Help/HelpModels.h"
#include "ViewModels/Help/HelpSurfaceModel.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "Views/ViewTest.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::FakeIdeaBoard;

namespace {

// Two windows' presenters, each over a sheet host of its own, and a signed-in help centre.
class HelpPresenterTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_router = TestSupport::makeRouter();
        // The help centre gets the same router as the shared slot, so signing out through m_router
        // reaches the help entries too. The shared objects and the factory below must be in place
        // before a test loads any view that looks them up.
        AppRouter::setShared(m_router);
        m_center = HelpCenter::create({m_board, m_router, TestSupport::makeLock(),
                                       std::make_shared<TestSupport::RecordingBrowser>()});
        HelpCenter::setShared(m_center);
        // Counts the requests to open the main window and reports success, so a test can tell that
        // following a link asked for it.
        m_appState->setMainWindowOpener([this] {
            ++m_reopened;
            return true;
        });
        MacAppState::setShared(m_appState);
        ScreenWiring<HelpModels>::install([] {
            return HelpModels::Dependencies {std::make_shared<TestSupport::FakeFeedbackSending>(),
                                             std::make_shared<TestSupport::FakeWhatsNewFeed>()};
        });
    }

    void TearDown() override
    {
        // The windows go first, while the two PresentedSheets members and the models they are
        // bound to still exist.
        m_view.clear();
        ViewTest::TearDown();
    }

    // Two panels of 520 by 560 side by side make up the scene's 1040 by 560. The first presenter
    // leaves its surface at the default, which the tests expect to be the main window; the second
    // names the settings window.
    QQuickItem *loadWindows()
    {
        return m_view.loadSource(
                R"(
            import QtQuick
            import Pelfin

            Row {
                property PresentedSheets mainWindowSheets
                property PresentedSheets settingsWindowSheets
                Item {
                    objectName: "main-window"
                    width: 520; height: 560
                    WindowLayout.presentedSheets: parent.mainWindowSheets
                    SheetHost { id: mainSheets }
                    HelpPresenter { sheetHost: mainSheets }
                }
                Item {
                    objectName: "settings-window"
                    width: 520; height: 560
                    WindowLayout.presentedSheets: parent.settingsWindowSheets
                    SheetHost { id: settingsSheets }
                    HelpPresenter {
                        sheetHost: settingsSheets
                        surface: HelpSurfaceModel.SettingsWindow
                    }
                }
            }
        )",
                {{u"mainWindowSheets"_s, QVariant::fromValue(&m_mainSheets)},
                 {u"settingsWindowSheets"_s, QVariant::fromValue(&m_settingsSheets)}},
                {1040, 560});
    }

    // Searches inside one window only, so the same sheet open in the other is not mistaken for it.
    // The windows must be loaded first, as the window's item is used directly.
    QQuickItem *in(const QString &window, const QString &name) const
    {
        return m_view.find(window)->findChild<QQuickItem *>(name);
    }

    std::shared_ptr<FakeIdeaBoard> m_board = std::make_shared<FakeIdeaBoard>();
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<HelpCenter> m_center;
    std::shared_ptr<MacAppState> m_appState = std::make_shared<MacAppState>();
    int m_reopened = 0;
    // Each window counts its own sheets.
    PresentedSheets m_mainSheets;
    PresentedSheets m_settingsSheets;
};

TEST_F(HelpPresenterTest, EachWindowShowsOnlyTheSheetAskedForOnIt)
{
    ASSERT_TRUE(loadWindows());
    m_center->perform(HelpItem::feedback, HelpSurface::settingsWindow);
    m_view.settle();
    EXPECT_TRUE(in(u"settings-window"_s, u"feedback-form"_s));
    EXPECT_FALSE(in(u"main-window"_s, u"feedback-form"_s));
    m_view.screenshot(u"HelpPresenter-settings-feedback"_s);

    m_center->perform(HelpItem::whatsNew, HelpSurface::mainWindow);
    m_view.settle();
    EXPECT_TRUE(in(u"main-window"_s, u"whats-new-list"_s));
    EXPECT_FALSE(in(u"settings-window"_s, u"whats-new-list"_s));
}

TEST_F(HelpPresenterTest, ALinkFromTheSettingsWindowClosesItsSheetAndGoesToTheMainWindow)
{
    ASSERT_TRUE(loadWindows());
    m_center->perform(HelpItem::whatsNew, HelpSurface::settingsWindow);
    m_view.settle();
    QQuickItem *list = in(u"settings-window"_s, u"whats-new-list"_s);
    ASSERT_TRUE(list);
    // The sheet in the settings window is given an opener of its own, marked with that window's
    // name. In the main window the property stays empty, which the end of this test checks.
    auto *opener = list->property("linkOpener").value<QObject *>();
    ASSERT_TRUE(opener);
    EXPECT_EQ(opener->property("window"), u"settings"_s);
    EXPECT_FALSE(in(u"main-window"_s, u"whats-new-list"_s));

    // The opener is known here only as a QObject read from a QML property, so its method is called
    // by name.
    QMetaObject::invokeMethod(opener, "open", Q_ARG(QUrl, QUrl(u"lumbry://nowhere"_s)));
    m_view.settle();
    // Following the link has two effects: the settings window's request is dropped, which closes
    // its sheet, and the main window is opened once.
    EXPECT_FALSE(m_center->sheetRequests().settingsWindow.has_value());
    // The closed sheet is deleted later; the test body runs inside an event, so only an explicit
    // flush reaches that deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(in(u"settings-window"_s, u"whats-new-list"_s))
            << "the settings window's sheet closes";
    EXPECT_EQ(m_reopened, 1);

    m_center->perform(HelpItem::whatsNew, HelpSurface::mainWindow);
    m_view.settle();
    EXPECT_FALSE(
            in(u"main-window"_s, u"whats-new-list"_s)->property("linkOpener").value<QObject *>())
            << "the main window leaves links to the what's-new store";
}

TEST_F(HelpPresenterTest, EveryHelpSheetOpensAndClosesWithoutAWarning)
{
    ASSERT_TRUE(loadWindows());
    // Capturing starts once the windows are loaded, so what counts is the warnings from the four
    // rounds of opening and closing, two sheets on each of two windows.
    const TestSupport::WarningCapture warnings;
    for (const auto surface : {HelpSurface::mainWindow, HelpSurface::settingsWindow}) {
        const QString window
                = surface == HelpSurface::mainWindow ? u"main-window"_s : u"settings-window"_s;
        for (const auto item : {HelpItem::whatsNew, HelpItem::feedback}) {
            m_center->perform(item, surface);
            m_view.settle();
            // The same object name is expected in every round, so a sheet left over from the round
            // before would be taken for the new one. That is why each round ends by checking that
            // it has gone.
            QQuickItem *sheet = in(window, u"sheet-1"_s);
            ASSERT_TRUE(sheet);
            // The sheet's one way out: its close button, with no back chevron above it.
            const QQuickItem *back = TestSupport::ViewHarness::findIn(sheet, u"pushed-bar-back"_s);
            EXPECT_FALSE(back && back->isVisible());
            m_view.click(TestSupport::ViewHarness::findIn(sheet, u"sheet-close-button"_s));
            // The closed sheet is deleted later; the test body runs inside an event, so only an
            // explicit flush reaches that deletion.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_view.settle();
            EXPECT_FALSE(in(window, u"sheet-1"_s)) << "the sheet closed";
        }
    }
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.all();
}

TEST_F(HelpPresenterTest, ChecksTheBoardOnShowAndShowsItsErrorWhereItWasRaised)
{
    ASSERT_TRUE(loadWindows());
    EXPECT_EQ(m_board->availability.count(), 2) << "each window checks when it shows";
    // One request came from each presenter, and both are answered by their index before the board
    // is opened.
    m_board->availability.answer(0, true);
    m_board->availability.answer(1, true);

    auto opening = m_center->openIdeaBoard(HelpSurface::settingsWindow);
    // The first request for a link to the board fails, which is what raises the alert.
    m_board->links.fail(0);
    m_view.settle();
    QQuickItem *alert = m_view.waitFor(u"idea-board-alert-ok"_s);
    ASSERT_TRUE(alert);
    m_view.screenshot(u"HelpPresenter-idea-board-alert"_s);
    m_view.click(alert);
    m_view.settle();
    // Pressing OK must clear the error in the model too, not just hide the alert.
    EXPECT_EQ(m_center->ideaBoard()->errorText(), QString());
}

TEST_F(HelpPresenterTest, TheSettingsSectionOffersTheEntriesAsTheSettingsWindowAllowsThem)
{
    m_appState->setMainWindowOpen(false);
    const QQuickItem *section = m_view.load(u"HelpSettingsSection"_s, {}, {320, 200});
    ASSERT_TRUE(section);
    auto *surface = section->findChild<HelpSurfaceModel *>();
    ASSERT_TRUE(surface);
    // In fatal mode the tester aborts the run as soon as the model breaks the item model contract,
    // so it watches every change made below.
    QAbstractItemModelTester tester(surface->entries(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(surface->entries(), &QAbstractItemModel::modelReset);
    const QStringList entries
            = {u"help-entry-support"_s, u"help-entry-whatsNew"_s, u"help-entry-feedback"_s};
    // The states follow the order of the entries: support, what's new, feedback.
    const auto enabled = [&] {
        QList<bool> states;
        for (const QString &entry : entries)
            states.append(m_view.find(entry)->isEnabled());
        return states;
    };
    EXPECT_EQ(m_view.text(u"help-entry-feedback"_s), u"Send Feedback\u2026"_s);
    EXPECT_FALSE(m_view.find(u"help-entry-ideaBoard"_s)) << "the board was never found available";
    EXPECT_EQ(enabled(), QList<bool>({true, true, true})) << "the main window being closed does "
                                                             "not matter here";
    screenshotAll(u"HelpSettingsSection"_s);

    // A sheet on the main window leaves the settings entries alone, while one on the secondary
    // window disables the two that would open a sheet there; support stays enabled. Each
    // appearance is paired with a disappearance, since these counters are shared and a leftover
    // would carry into the next check.
    PresentedSheets::main()->sheetDidAppear();
    EXPECT_EQ(enabled(), QList<bool>({true, true, true}));
    PresentedSheets::main()->sheetDidDisappear();
    PresentedSheets::secondary()->sheetDidAppear();
    EXPECT_EQ(enabled(), QList<bool>({true, false, false}));
    PresentedSheets::secondary()->sheetDidDisappear();

    m_view.click(u"help-entry-feedback"_s);
    // No presenter is loaded here, so the request stays in the centre, where it can be read.
    EXPECT_EQ(m_center->sheetRequests().settingsWindow, HelpSheet(HelpSheet::feedback));
    EXPECT_FALSE(m_center->sheetRequests().mainWindow.has_value());

    m_router->signOut();
    m_view.settle();
    EXPECT_EQ(enabled(), QList<bool>({true, false, false}));
    EXPECT_EQ(resets.count(), 0) << "the entries change in place";
}

} // namespace
