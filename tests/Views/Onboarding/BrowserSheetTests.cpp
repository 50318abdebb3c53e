/*
 * Drives the sheet that sends the user to a bank's page in the browser, from opening the page to
 * the link that comes back or the attempt that ends without one. The window in windowSource
 * presents the sheet and counts the failed ends, while the fixture records the pages opened and
 * gathers in routed the links handed on. Tests play the returning link through
 * WebAuthenticationSession::deliver(), or through a real second process. What deliver() remembers
 * outlives a single test, so no attempt may be left waiting, and settle() must run before a closed
 * sheet is judged.
 */
#include "Views/ViewTest.h"

#include "Platform/BrowserOpening.h"
#include "Platform/SingleInstance.h"
#include "Platform/WebAuthenticationSession.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingBrowser.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Onboarding/BrowserSheetModel.h"
#include "ViewModels/Onboarding/WebSignInSession.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::RecordingBrowser;
using TestSupport::runUntil;

namespace {

// A window that presents the sheet as the connect-bank screen does, closing it when it asks,
// and counts the attempts that ended without the link.
constexpr auto windowSource = R"(
    import QtQuick
    import Pelfin
    Item {
        id: screen
        property PresentedSheets sheets
        property int endedWithoutLink: 0
        property Item sheet: null
        width: 480
        height: 360
        WindowLayout.presentedSheets: sheets

        function open(url, returnsToApp) {
            sheet = host.present(0, browserSheet, {
                url: url,
                returnsToApp: returnsToApp,
                callbackHost: "bank-connected",
                endedWithoutLink: () => screen.endedWithoutLink += 1
            })
        }
        function closeFromOutside() { sheet.dismiss() }

        Component {
            id: browserSheet
            BrowserSheet {
                onCloseRequested: screen.sheet.dismiss()
            }
        }
        SheetHost { id: host }
    })";

const QString consentPage = u"https://bank.example/consent?ref=1"_s;
// Each test returns with a link of its own: a link taken once is refused for the rest of the
// process.
QString consentLink(QStringView code)
{
    return u"lumbry://bank-connected?code="_s + code + u"&state=s"_s;
}

class BrowserSheetTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Both factories are installed before a sheet is opened, and both hold the same recording
        // browser, so a page opened through either one lands in the same list.
        ScreenWiring<BrowserSheetModel>::install([this] {
            return BrowserSheetModel::Dependencies {m_browser, [this](const QUrl &link) {
                                                        routed.append(link);
                                                    }};
        });
        ScreenWiring<WebSignInSession>::install([browser = m_browser] {
            return WebSignInSession::Dependencies {WebAuthenticationSession::inBrowser(browser)};
        });
        m_root = m_view.loadSource(windowSource, {{u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                   {480, 360});
        // open() and endedWithoutLink() use m_root without checking it, so a window that did not
        // load has to stop the test here.
        ASSERT_TRUE(m_root);
    }
    void TearDown() override { ViewTest::TearDown(); }

    void open(const QString &url, bool returnsToApp)
    {
        // Parameters of a QML function without types are QVariants to the caller, so the arguments
        // must be passed as QVariant for the method to be found. The result is not looked at: a
        // wrong name would show only as a sheet that never opens.
        QMetaObject::invokeMethod(m_root, "open", Q_ARG(QVariant, url),
                                  Q_ARG(QVariant, returnsToApp));
        settle();
    }

    // Also deletes the sheets that were closed, as the event loop would.
    void settle()
    {
        m_view.settle();
        // The null receiver stands for all objects. Deferred deletions need this explicit call,
        // because merely processing events outside the loop that posted them can leave them
        // pending.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int endedWithoutLink() const { return m_root->property("endedWithoutLink").toInt(); }

    std::shared_ptr<RecordingBrowser> m_browser = std::make_shared<RecordingBrowser>();
    PresentedSheets m_sheets;
    QQuickItem *m_root = nullptr;
    QList<QUrl> routed;
};

TEST_F(BrowserSheetTest, TheReturningLinkGoesToTheRouterOnceAndTheSheetCloses)
{
    open(consentPage, true);
    EXPECT_EQ(m_browser->pages, QList<QUrl> {QUrl(consentPage)});
    EXPECT_EQ(m_view.text(u"browser-sheet-message"_s), u"Continue in the browser window."_s);
    EXPECT_FALSE(m_view.find(u"sheet-close-bar"_s)->isVisible()) << "the sheet closes itself";
    screenshotAll(u"BrowserSheet-waiting"_s);

    // The foreign link comes while the attempt is waiting, so it is refused for its host and not
    // for lack of an attempt. The delivery below then shows that the attempt survived it.
    EXPECT_FALSE(WebAuthenticationSession::deliver(u"lumbry://budgets"_s))
            << "a link of another host is not the one awaited";
    const QString link = consentLink(u"returned");
    EXPECT_TRUE(WebAuthenticationSession::deliver(link));
    settle();

    EXPECT_EQ(routed, QList<QUrl> {QUrl(link)}) << "handed on as it came";
    EXPECT_EQ(endedWithoutLink(), 0);
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_FALSE(WebAuthenticationSession::deliver(link)) << "taken once";
    EXPECT_EQ(routed.size(), 1);
}

TEST_F(BrowserSheetTest, EveryEndWithoutTheLinkCallsTheCallerOnceAndClosesTheSheet)
{
    // With byItself the test does nothing after opening, and the sheet has to end on its own.
    enum class End { cancel, closeFromOutside, byItself };
    struct Case
    {
        const char *name;
        QString page;
        bool browserOpens;
        End end;
    };
    const Case cases[] = {
            {"Cancel", consentPage, true, End::cancel},
            {"closed from outside", consentPage, true, End::closeFromOutside},
            {"not https", u"http://bank.example/consent"_s, true, End::byItself},
            {"no browser took the page", consentPage, false, End::byItself},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one window and so one counter. Without the reset the second case would
        // read 2 instead of 1.
        m_root->setProperty("endedWithoutLink", 0);
        // This must be set before open(), which tries the browser straight away.
        m_browser->opens = c.browserOpens;
        open(c.page, true);
        if (c.end == End::cancel)
            m_view.click(u"browser-sheet-cancel"_s);
        else if (c.end == End::closeFromOutside)
            QMetaObject::invokeMethod(m_root, "closeFromOutside");
        settle();

        EXPECT_EQ(endedWithoutLink(), 1);
        EXPECT_EQ(m_sheets.depth(), 0);
        // The same link can serve all cases, because it is refused each time and so is never used
        // up.
        EXPECT_FALSE(WebAuthenticationSession::deliver(consentLink(u"ended")))
                << "no attempt waits";
        EXPECT_TRUE(routed.isEmpty());
    }
    // The list is not cleared between the cases, so one check after the loop covers them all.
    EXPECT_FALSE(m_browser->pages.contains(QUrl(u"http://bank.example/consent"_s)))
            << "only https reaches the desktop";
}

TEST_F(BrowserSheetTest, APageThatDoesNotReturnOpensInTheBrowserAndTheSheetClosesAtOnce)
{
    const struct
    {
        QString page;
        bool handedToDesktop;
    } cases[] = {{consentPage, true}, {u"file:///etc/passwd"_s, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        // Here the list is cleared for each case, so the check below sees only the page of this
        // round.
        m_browser->pages.clear();
        open(c.page, false);

        EXPECT_EQ(m_browser->pages.contains(QUrl(c.page)), c.handedToDesktop);
        EXPECT_EQ(m_sheets.depth(), 0);
        // The caller is told of an end only where a return was expected. Neither the page that
        // opens nor the one that is refused counts as one.
        EXPECT_EQ(endedWithoutLink(), 0);
        EXPECT_FALSE(WebAuthenticationSession::deliver(consentLink(u"not-awaited")))
                << "no attempt was made";
    }
}

// The desktop starts the program again for the link the bank's page calls; that second process
// forwards the link and exits, and the link finishes the waiting attempt alone.
TEST_F(BrowserSheetTest, ALinkForwardedByASecondProcessReachesTheWaitingSheetOnce)
{
    QTemporaryDir runtime;
    const QString channel = runtime.filePath(u"app.test.links"_s);
    QList<QUrl> toHandler;
    // The callback refers to toHandler, which is declared first and therefore outlives this
    // object.
    SingleInstance running(channel, {u"lumbry"_s, u"https"_s},
                           [&](const QUrl &link) { toHandler.append(link); });
    // The channel must be claimed before the second process starts, or that process would find
    // nobody to forward its link to.
    ASSERT_EQ(running.claim(), SingleInstance::Claim::running);
    open(consentPage, true);
    const QString link = consentLink(u"forwarded");

    // The same link is sent twice. The first launch ends the waiting attempt and fills routed; by
    // the second the link is used up, so it falls through to toHandler. Each list ends with one
    // entry.
    for (int launch = 0; launch < 2; ++launch) {
        QProcess second;
        second.start(TestSupport::linkForwarderProgram(), {channel, link});
        // runUntil() keeps this process handling events while the other runs, which it must do to
        // receive the link. A blocking wait on the process would not.
        ASSERT_TRUE(runUntil([&] { return second.state() == QProcess::NotRunning; }));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
        settle();
    }

    EXPECT_EQ(routed, QList<QUrl> {QUrl(link)});
    EXPECT_EQ(toHandler, QList<QUrl> {QUrl(link)})
            << "the late duplicate is any other incoming link, not a second return";
    EXPECT_EQ(endedWithoutLink(), 0);
    EXPECT_EQ(m_sheets.depth(), 0);
}

} // namespace
