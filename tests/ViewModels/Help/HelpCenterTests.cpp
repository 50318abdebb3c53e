/*
 * Checks which help entries can be used from which window, where their sheets, pages and errors
 * go, and how the idea board's availability and link requests behave over a session. The help
 * centre is built over a router, a lock, a fake board whose answers the tests give by index, and a
 * browser that records the pages it is asked to open. The board has to be answered available
 * first; only then does opening it ask for a link, which the centre passes to the browser. The
 * later fixture tests the board's view model without a centre around it.
 */
#include "ViewModels/Help/HelpCenter.h"

#include "Models/IdeaBoardLink.h"
#include "Networking/APIError.h"
#include "Platform/BrowserOpening.h"
#include "Shared/MakerPages.h"
#include "TestSupport/FakeIdeaBoard.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/Help/IdeaBoardViewModel.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::FakeIdeaBoard;
using TestSupport::RecordingBrowser;

namespace {

const QUrl boardPage(u"https://ideas.example/board?sig=abc"_s);

using TestSupport::Session;

// A help centre over a router, a lock, a board and a browser of the test's own.
class HelpCenterTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without valid
    // scoped preferences.
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }

    // Each call replaces the router and the lock, so m_router and m_lock belong to the latest
    // centre, while the board and the browser are shared by the centres of one test.
    std::shared_ptr<HelpCenter> makeCenter(const Session &session = {})
    {
        m_router = TestSupport::makeRouter(session);
        m_lock = TestSupport::makeLock();
        return HelpCenter::create({m_board, m_router, m_lock, m_browser});
    }

    // The board answers available to a check the help centre makes.
    void makeAvailable(HelpCenter &center)
    {
        // The check is forced so that a request goes out even if the centre has already loaded the
        // board. The last index is then the request just made, whatever came before it.
        auto loading = center.loadIdeaBoard(true, {});
        m_board->availability.answer(m_board->availability.count() - 1, true);
        ASSERT_TRUE(center.ideaBoard()->isAvailable());
    }

    // Declared first, so the scoped preferences are in place before the other members are made.
    TestSupport::ScopedPreferences m_preferences;
    std::shared_ptr<FakeIdeaBoard> m_board = std::make_shared<FakeIdeaBoard>();
    std::shared_ptr<RecordingBrowser> m_browser = std::make_shared<RecordingBrowser>();
    std::shared_ptr<AppRouter> m_router;
    std::shared_ptr<AppLock> m_lock;
};

TEST_F(HelpCenterTest, EntriesBeyondSupportNeedAUsableApplicationAWindowAndNoSheet)
{
    // The default session is the usable one, and each later row spoils it in a single way, so a
    // wrong result points to one condition.
    const struct
    {
        const char *name;
        Session session;
        bool usable;
    } sessions[] {
            {"signed in and past onboarding", {}, true},
            {"signed out", {.signedIn = false}, false},
            {"intro owed", {.introSeen = false}, false},
            {"locked", {.locked = true}, false},
    };
    // The main window's menu needs that window open, while the settings window works without it. A
    // sheet that is up blocks either surface, whether there is one or more.
    const struct
    {
        const char *name;
        HelpSurface::Value surface;
        bool isMainWindowOpen;
        int sheets;
        bool allowed;
    } windows[] {
            {"menu, main window open", HelpSurface::mainWindow, true, 0, true},
            {"menu, main window closed", HelpSurface::mainWindow, false, 0, false},
            {"menu, a sheet up", HelpSurface::mainWindow, true, 1, false},
            {"settings, main window closed", HelpSurface::settingsWindow, false, 0, true},
            {"settings, a sheet up", HelpSurface::settingsWindow, true, 2, false},
    };
    for (const auto &session : sessions) {
        const auto center = makeCenter(session.session);
        for (const auto &window : windows) {
            SCOPED_TRACE(std::string(session.name) + ", " + window.name);
            for (const HelpItem item : HelpItem::visibleItems(true)) {
                // Support stays enabled in every combination; the other entries need both halves.
                // Signed out with the main window open gives false && true, so only support is
                // left.
                const bool expected
                        = item == HelpItem::support || (session.usable && window.allowed);
                EXPECT_EQ(center->isEnabled(item.value(), window.surface, window.isMainWindowOpen,
                                            window.sheets),
                          expected)
                        << item.rawValue().toStdString();
            }
        }
    }
}

TEST_F(HelpCenterTest, EnablementFollowsTheRouterAndTheLock)
{
    const auto center = makeCenter();
    QSignalSpy changes(center.get(), &HelpCenter::enablementChanged);
    // Asks for the settings surface without a sheet, where the windows allow everything, so only
    // the session can change the result.
    const auto usable = [&] {
        return center->isEnabled(HelpItem::feedback, HelpSurface::settingsWindow, false, 0);
    };
    ASSERT_TRUE(usable());

    m_router->signOut();
    EXPECT_FALSE(usable());
    // Only that a notice was sent matters here; a sign-out may cause more than one.
    EXPECT_GE(changes.count(), 1);
}

TEST_F(HelpCenterTest, EachSurfaceGetsOnlyItsOwnSheet)
{
    const auto center = makeCenter();
    QSignalSpy requests(center.get(), &HelpCenter::sheetRequestsChanged);

    center->perform(HelpItem::feedback, HelpSurface::settingsWindow);
    center->perform(HelpItem::whatsNew, HelpSurface::mainWindow);
    // Support opens its page straight in the browser and requests no sheet, so it leaves the
    // settings window's feedback sheet in place.
    center->perform(HelpItem::support, HelpSurface::settingsWindow);

    EXPECT_EQ(center->settingsWindowSheet(), u"feedback"_s);
    EXPECT_EQ(center->mainWindowSheet(), u"whatsNew"_s);
    EXPECT_EQ(m_browser->pages, QList {MakerPages::supportPageURL()});
    center->dismissSheet(HelpSurface::settingsWindow);
    EXPECT_EQ(center->sheetRequests().settingsWindow, std::nullopt);
    EXPECT_EQ(center->mainWindowSheet(), u"whatsNew"_s);
    // Two sheets requested and one dismissed make three changes; support adds none.
    EXPECT_EQ(requests.count(), 3);
}

TEST_F(HelpCenterTest, TheBoardOpensInTheBrowserAndItsErrorStaysWithItsSurface)
{
    const auto center = makeCenter();
    QSignalSpy listed(center.get(), &HelpCenter::visibleItemsChanged);
    // Until the board is answered available it is missing from the list, which then holds three
    // entries.
    EXPECT_EQ(center->visibleItems().size(), 3);
    makeAvailable(*center);
    EXPECT_EQ(center->visibleItems().last(), HelpItem::ideaBoard);
    EXPECT_EQ(listed.count(), 1);

    // One link request serves both surfaces, so the entry is disabled in the main window too,
    // although settings asked. The surface is remembered so that an error can be shown where the
    // request came from.
    center->perform(HelpItem::ideaBoard, HelpSurface::settingsWindow);
    for (const auto surface : {HelpSurface::mainWindow, HelpSurface::settingsWindow})
        EXPECT_FALSE(center->isEnabled(HelpItem::ideaBoard, surface, true, 0))
                << "not while the link is on its way";
    EXPECT_EQ(center->ideaBoardSurface(), HelpSurface::settingsWindow);
    m_board->links.answer(0, {boardPage});

    EXPECT_EQ(m_browser->pages, QList {boardPage});
    // The link is cleared once the page has opened. An unchanged link sends no linkChanged, so a
    // link left standing would hide a second open of the same page from a listener to that signal.
    EXPECT_EQ(center->ideaBoard()->link(), std::nullopt);
    EXPECT_TRUE(center->isEnabled(HelpItem::ideaBoard, HelpSurface::mainWindow, true, 0));

    // With linkFailure set, the fake fails the request at once, so the error can be read straight
    // after perform with no answer given.
    m_board->linkFailure = APIError::custom(u"The board is closed today."_s);
    center->perform(HelpItem::ideaBoard, HelpSurface::mainWindow);
    EXPECT_EQ(center->ideaBoard()->error(), u"The board is closed today."_s);
    EXPECT_EQ(center->ideaBoardSurface(), HelpSurface::mainWindow);
    EXPECT_EQ(m_browser->pages.size(), 1);
}

TEST_F(HelpCenterTest, ASignOutStopsTheBoardsLinkRequestAndOpensNothing)
{
    const auto center = makeCenter();
    makeAvailable(*center);
    center->perform(HelpItem::ideaBoard, HelpSurface::mainWindow);
    ASSERT_TRUE(center->ideaBoard()->isOpening());

    // Giving up the request is not a failure, so no error is left behind for the next user.
    center->reset();
    EXPECT_FALSE(center->ideaBoard()->isOpening()) << "the request ended with the session";
    EXPECT_EQ(center->ideaBoard()->error(), std::nullopt);
    // The answer comes after the reset and must not reach the browser.
    m_board->links.answer(0, {boardPage});
    EXPECT_TRUE(m_browser->pages.isEmpty());
}

// Request indexes run through the whole test: 0 and 1 are the two unforced checks, 2 the forced
// one, 3 the one open during the sign-out, 4 the cancelled one and 5 the last.
TEST_F(HelpCenterTest, TheBoardIsCheckedOncePerSessionUnlessForced)
{
    const auto center = makeCenter();
    // The static clearForSignOut is given no centre, so the one under test has to be the shared
    // one for the sign-out below to reach it.
    HelpCenter::setShared(center);

    auto first = center->loadIdeaBoard(false, {});
    auto joined = center->loadIdeaBoard(false, {});
    EXPECT_EQ(m_board->availability.count(), 2) << "checks are not joined; only completion counts";
    m_board->availability.answer(0, true);
    m_board->availability.answer(1, true);
    // A completed check is on record by now, so this call asks nothing and the count stays at 2.
    auto again = center->loadIdeaBoard(false, {});
    EXPECT_EQ(m_board->availability.count(), 2);
    auto forced = center->loadIdeaBoard(true, {});
    m_board->availability.answer(2, false);
    EXPECT_FALSE(center->ideaBoard()->isAvailable());

    Async::CancellationScope window;
    // Left open across the sign-out, so that its answer arrives in a session it was not asked for.
    auto straddling = center->loadIdeaBoard(true, {});
    center->perform(HelpItem::feedback, HelpSurface::mainWindow);
    HelpCenter::clearForSignOut();
    EXPECT_TRUE(center->hasLoadedIdeaBoard()) << "the reset waits for the main thread's turn";
    // Runs the queued reset. Without it the centre would still hold the old session's sheet and
    // loaded mark.
    QCoreApplication::processEvents();
    EXPECT_FALSE(center->hasLoadedIdeaBoard());
    EXPECT_EQ(center->mainWindowSheet(), QString());
    m_board->availability.answer(3, true);
    EXPECT_FALSE(center->ideaBoard()->isAvailable()) << "an answer for the previous user";
    EXPECT_FALSE(center->hasLoadedIdeaBoard());

    // The reset took back the loaded mark, so even an unforced check asks again. Being cancelled
    // before its answer, it does not set the mark, and the next unforced check has to ask once
    // more.
    auto cancelled = center->loadIdeaBoard(false, window.token());
    window.cancel();
    m_board->availability.answer(4, true);
    EXPECT_FALSE(center->hasLoadedIdeaBoard()) << "the window went away";
    auto next = center->loadIdeaBoard(false, {});
    EXPECT_EQ(m_board->availability.count(), 6);
    m_board->availability.answer(5, true);
    EXPECT_TRUE(center->hasLoadedIdeaBoard());
}

class IdeaBoardViewModelTest : public ::testing::Test
{
protected:
    void makeAvailable()
    {
        auto checking = m_model.checkAvailability({});
        m_board->availability.answer(m_board->availability.count() - 1, true);
    }

    std::shared_ptr<FakeIdeaBoard> m_board = std::make_shared<FakeIdeaBoard>();
    IdeaBoardViewModel m_model {m_board};
};

TEST_F(IdeaBoardViewModelTest, OpensOnlyWhenAvailableAndIdle)
{
    auto early = m_model.openBoard({});
    // A task that is ready at once never waited for anything: an open is refused before any link
    // is requested.
    EXPECT_TRUE(early.isReady());
    EXPECT_EQ(m_board->links.count(), 0);

    makeAvailable();
    auto opening = m_model.openBoard({});
    // The first open is still waiting, so this one adds no request.
    auto again = m_model.openBoard({});
    EXPECT_EQ(m_board->links.count(), 1);
    m_board->links.answer(0, {boardPage});
    EXPECT_EQ(m_model.link(), boardPage);
    EXPECT_FALSE(m_model.isOpening());

    // Attached after the first link arrived, so it would count only a change made by the second
    // open. That open does send a request of its own, answered under index 1.
    QSignalSpy links(&m_model, &IdeaBoardViewModel::linkChanged);
    auto same = m_model.openBoard({});
    m_board->links.answer(1, {boardPage});
    EXPECT_EQ(links.count(), 0) << "the same address again is no change";
}

TEST_F(IdeaBoardViewModelTest, AFailedOpenShowsTheServiceWordsOrAFixedSentenceUntilTheNextOpen)
{
    const QString fixed = u"Couldn't open the idea board. Please try again."_s;
    // Words from the service win if there are any; empty words count as none and give the fixed
    // sentence, as does not found.
    const struct
    {
        const char *name;
        APIError failure;
        QString error;
    } cases[] {
            {"refusal with words", APIError::custom(u"Sign in again."_s), u"Sign in again."_s},
            {"refusal without", APIError::custom(u""_s), fixed},
            {"server words", APIError::serverError(503, u"Back soon."_s), u"Back soon."_s},
            {"server, no words", APIError::serverError(500, std::nullopt), fixed},
            {"not found", APIError::notFound(), fixed},
    };
    makeAvailable();
    for (const auto &step : cases) {
        SCOPED_TRACE(step.name);
        m_board->linkFailure = step.failure;
        // The set failure ends the open at once, so error and state can be read without an answer.
        // The board stays available after a failed open, which lets the next case try again.
        auto opening = m_model.openBoard({});
        EXPECT_EQ(m_model.error(), step.error);
        EXPECT_FALSE(m_model.isOpening());
        EXPECT_EQ(m_model.link(), std::nullopt);
    }

    // The next open takes the failure back.
    m_board->linkFailure.reset();
    auto opening = m_model.openBoard({});
    // Checked before the answer is given: the error goes when the open starts. The failed opens
    // took no index in links, so this request is number 0.
    EXPECT_EQ(m_model.error(), std::nullopt);
    m_board->links.answer(0, {boardPage});
    EXPECT_EQ(m_model.link(), boardPage);
    EXPECT_EQ(m_model.error(), std::nullopt);
}

TEST_F(IdeaBoardViewModelTest, AvailabilityFailsClosedAndIgnoresCancelledChecks)
{
    makeAvailable();
    // An error set by hand beforehand shows that availability checks neither clear nor replace it.
    m_model.setError(LocalizedText::fixed(u"An earlier failure."_s));

    Async::CancellationScope window;
    auto cancelled = m_model.checkAvailability(window.token());
    window.cancel();
    // Index 0 was used by makeAvailable. This failure reaches a check already cancelled, so the
    // earlier result stands.
    m_board->availability.fail(1);
    EXPECT_TRUE(m_model.isAvailable()) << "the answer came too late";

    // The same failure without a cancel counts as not available, although the board was available
    // before.
    auto failing = m_model.checkAvailability({});
    m_board->availability.fail(2);
    EXPECT_FALSE(m_model.isAvailable());
    EXPECT_EQ(m_model.error(), u"An earlier failure."_s) << "a failed check shows nothing";
}

} // namespace
