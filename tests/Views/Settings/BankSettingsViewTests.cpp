/*
 * Exercises the Banks tab over a real profile view model whose requests are replaced by lambdas.
 * Requests to list or delete connections wait in two queues, and the test answers or fails them by
 * index, counted in the order they were made. When the tab appears while the first load is still
 * open, it asks for nothing itself; when that load has been answered, it fetches again. Tests that
 * answer request 0 before loading the view therefore answer request 1 after it.
 */
#include "Networking/APIError.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Account/ProfileViewModel.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace BankSettingsViewTestsFile {

// The Banks tab over a profile whose connection requests wait for the test.
class BankSettingsViewTest : public ViewTest
{
protected:
    void TearDown() override
    {
        // Ends the requests still open while the profile that waits for them exists. Some tests
        // leave one behind, such as the reload after the add-bank sheet closes.
        m_connections.failUnanswered();
        m_deletes.failUnanswered();
        m_view.clear();
        ViewTest::TearDown();
    }

    // Called while the profile member is being initialised. The lambdas keep the fixture's pointer
    // and touch the queues only when a request is made. Listing and deleting wait for the test;
    // the others finish at once, or fail as if no response had come.
    ProfileViewModel::Dependencies dependencies()
    {
        return {
                .fetchUserProfile = [](Async::CancellationToken) -> QCoro::Task<> { co_return; },
                .listConnections =
                        [this](Async::CancellationToken token) {
                            return m_connections.next(std::move(token));
                        },
                .fetchGamification
                = [](Async::CancellationToken) -> QCoro::Task<GamificationProfile> {
                    throw APIError::noResponse();
                    // Not reached, but it makes the lambda a coroutine. Without it the exception
                    // would leave the call itself and not come out of the awaited task.
                    co_return {};
                },
                .fetchVersion = [](Async::CancellationToken) -> QCoro::Task<BackendVersionInfo> {
                    throw APIError::noResponse();
                    co_return {};
                },
                .syncConnection
                = [](QString, Async::CancellationToken) -> QCoro::Task<> { co_return; },
                .deleteConnection
                = [this](QString, Async::CancellationToken token) -> QCoro::Task<> {
                    // The value of the answer is dropped, since a deletion returns nothing; what
                    // counts is whether the wait ends normally or with a failure.
                    auto waiting = m_deletes.next(std::move(token));
                    co_await waiting;
                },
                .noConnectedBankLeft = [] {},
        };
    }

    QQuickItem *load()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            Item {
                width: 492; height: 380
                property ProfileViewModel profile
                property PresentedSheets sheets
                WindowLayout.presentedSheets: sheets
                BankSettings {
                    anchors.fill: parent
                    profile: parent.profile
                    sheetHost: host
                }
                SheetHost { id: host }
            })",
                                 {{u"profile"_s, QVariant::fromValue(&m_profile)},
                                  {u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                 {492, 380});
    }

    // An ASSERT leaves only the function it stands in. After a wait that times out, the test is
    // marked as failed but continues with its next line.
    void settleUntil(const std::function<bool()> &condition)
    {
        ASSERT_TRUE(TestSupport::runUntil([&] {
            m_view.settle();
            return condition();
        }));
    }

    // The sync time is the same for all banks, so two of them differ only in id, name and status.
    static BankConnection bank(const QString &id, const QString &name,
                               BankConnectionStatus::Value status)
    {
        return {.id = id,
                .institutionName = name,
                .status = status,
                .lastSyncedAt = u"2025-03-05T14:07:00Z"_s};
    }

    // The queues are declared ahead of the profile, so the profile is destroyed first and its
    // lambdas do not outlive what they reach.
    TestSupport::PendingAnswers<QList<BankConnection>> m_connections;
    TestSupport::PendingAnswers<bool> m_deletes;
    ProfileViewModel m_profile {dependencies()};
    PresentedSheets m_sheets;
};

TEST_F(BankSettingsViewTest, AFirstLoadShowsAnEmptySectionThenTheNoticeWhenNothingCame)
{
    // The load is started before the view exists and left open, so the tab meets a profile that is
    // already loading.
    auto loading = m_profile.loadIfNeeded();
    ASSERT_TRUE(load());
    EXPECT_EQ(m_connections.count(), 1) << "the tab does not load before the window has";
    EXPECT_FALSE(m_view.isShown(u"no-connected-banks"_s));
    screenshotAll(u"BankSettings-loading"_s);

    // Only this empty answer brings up the notice; before it, an empty section must not claim that
    // there are no banks.
    m_connections.answer(0, {});
    settleUntil([&] { return m_view.isShown(u"no-connected-banks"_s); });
    screenshotAll(u"BankSettings-empty"_s);
}

// The section is as tall as what it shows, with "Add Bank Account…" right under it: no empty
// card below the last bank, and a list longer than the tab scrolls inside the card.
TEST_F(BankSettingsViewTest, TheBanksCardIsAsTallAsItsRowsWithTheAddButtonUnderIt)
{
    auto loading = m_profile.loadIfNeeded();
    ASSERT_TRUE(load());
    const struct
    {
        const char *name;
        int banks;
        bool scrolls;
    } cases[] = {{"none", 0, false}, {"two", 2, false}, {"twelve", 12, true}};
    // The index counts the requests as well as the cases: the load started above is request 0, and
    // each later pass starts a reload that becomes request 1 and then 2.
    for (int index = 0; index < int(std::size(cases)); ++index) {
        const auto &test = cases[index];
        SCOPED_TRACE(test.name);
        QList<BankConnection> banks;
        for (int number = 0; number < test.banks; ++number)
            banks.append(bank(QString::number(number), u"Bank %1"_s.arg(number),
                              BankConnectionStatus::connected));
        std::optional<QCoro::Task<>> reloading;
        if (index > 0)
            reloading.emplace(m_profile.load());
        m_connections.answer(index, banks);
        // Rows are named from 0, so two banks end at bank-row-1 and twelve at bank-row-11. The
        // last row is only looked up and not required to be shown, because in the long list it may
        // lie outside the part the card shows.
        const QString last
                = test.banks == 0 ? u"no-connected-banks"_s : u"bank-row-%1"_s.arg(test.banks - 1);
        settleUntil([&] { return m_view.find(last) != nullptr; });
        const QQuickItem *card = m_view.find(u"bank-list-card"_s);
        const QQuickItem *list = m_view.find(u"bank-list"_s);
        const QQuickItem *add = m_view.find(u"add-bank"_s);
        const QRectF cardShown = card->mapRectToScene(card->boundingRect());
        const QRectF addShown = add->mapRectToScene(add->boundingRect());
        EXPECT_EQ(addShown.top(), cardShown.bottom() + 8) << "the button follows the card";
        // Holds for twelve banks too: a long list has to scroll before it pushes the button out of
        // the window.
        EXPECT_LE(addShown.bottom(), m_view.window().height());
        // At least a row's height, so that a list still loading keeps the card's place.
        const qreal rows = std::max(44.0,
                                    test.banks == 0 ? m_view.find(last)->height() + 24
                                                    : list->property("contentHeight").toReal() + 8);
        // The value compared is the height needed to show everything: the notice plus 24 or the
        // list's content plus 8, but at least 44. A notice 16 high would give 40 and so count as
        // 44. Only the long list may have a card shorter than that.
        if (test.scrolls)
            EXPECT_LT(card->height(), rows);
        else
            EXPECT_EQ(card->height(), rows);
        screenshotAll(u"BankSettings-"_s + QString::fromLatin1(test.name));
    }
}

TEST_F(BankSettingsViewTest, AFailedDisconnectClosesTheDetailAndKeepsTheBank)
{
    auto loading = m_profile.loadIfNeeded();
    // The first bank's name holds percent signs and placeholders, so a title built by text
    // formatting has to carry it through unchanged, as the alert's title is checked to do below.
    m_connections.answer(0,
                         {bank(u"a"_s, u"A%1 %@ 100% Bank"_s, BankConnectionStatus::expired),
                          bank(u"b"_s, u"Bank B"_s, BankConnectionStatus::connected)});
    ASSERT_TRUE(load());
    EXPECT_EQ(m_connections.count(), 2) << "shown once loaded: fetched again";
    // The second fetch gets the list the profile already holds, so the rows stay the same.
    m_connections.answer(1, m_profile.connections());
    settleUntil([&] { return m_view.isShown(u"bank-row-b"_s); });
    screenshotAll(u"BankSettings-list"_s);

    m_view.click(u"bank-row-a"_s);
    ASSERT_TRUE(m_view.waitFor(u"connection-detail"_s));
    screenshotAll(u"ConnectionDetail"_s);

    m_view.click(u"connection-disconnect"_s);
    ASSERT_TRUE(m_view.waitFor(u"disconnect-alert-title"_s));
    EXPECT_EQ(m_view.text(u"disconnect-alert-title"_s), u"Disconnect A%1 %@ 100% Bank?"_s);
    screenshotAll(u"ConnectionDetail-confirm"_s);

    m_view.click(u"disconnect-confirm"_s);
    settleUntil([&] { return m_deletes.count() == 1; });
    // The deletion is still open here, so this sees the detail in the middle of disconnecting,
    // when a sync must not be started.
    EXPECT_FALSE(m_view.find(u"connection-sync"_s)->isEnabled());
    // Failing the request closes the detail just the same, but the bank has to stay in the list.
    m_deletes.fail(0);
    settleUntil([&] { return !m_view.isShown(u"connection-detail"_s); });
    EXPECT_TRUE(m_view.isShown(u"bank-row-a"_s));
}

// Each bank's row opens the detail of that bank, whose back control closes it back to the list.
TEST_F(BankSettingsViewTest, EachRowOpensItsOwnBanksDetailAndBackClosesIt)
{
    auto loading = m_profile.loadIfNeeded();
    const QList<BankConnection> banks {bank(u"a"_s, u"Bank A"_s, BankConnectionStatus::expired),
                                       bank(u"b"_s, u"Bank B"_s, BankConnectionStatus::connected)};
    m_connections.answer(0, banks);
    ASSERT_TRUE(load());
    m_connections.answer(1, m_profile.connections());
    settleUntil([&] { return m_view.isShown(u"bank-row-b"_s); });
    for (const BankConnection &connection : banks) {
        SCOPED_TRACE(connection.id.toStdString());
        m_view.click(u"bank-row-"_s + connection.id);
        // The press presents the detail with its bank before the event loop runs.
        EXPECT_EQ(m_view.presentedSheetProperties().value(u"connectionId"_s).toString(),
                  connection.id);
        ASSERT_TRUE(m_view.waitFor(u"connection-detail"_s));
        EXPECT_EQ(m_view.text(u"pushed-bar-title"_s), connection.institutionName);

        m_view.click(u"pushed-bar-back"_s);
        settleUntil([&] { return !m_view.isShown(u"connection-detail"_s); });
        EXPECT_FALSE(m_view.isShown(u"connection-detail"_s));
        // The window's record of open sheets has to be empty again too, so the next bank's detail
        // opens from the same state as the first.
        EXPECT_EQ(m_sheets.depth(), 0);
    }
}

TEST_F(BankSettingsViewTest, ClosingTheAddBankSheetWithoutABankReloadsTheListOnce)
{
    auto loading = m_profile.loadIfNeeded();
    m_connections.answer(0, {bank(u"b"_s, u"Bank B"_s, BankConnectionStatus::connected)});
    ASSERT_TRUE(load());
    // Fixes the starting point at two requests, so the third one counted below can only come from
    // closing the sheet.
    ASSERT_EQ(m_connections.count(), 2);
    m_connections.answer(1, m_profile.connections());

    m_view.click(u"add-bank"_s);
    ASSERT_TRUE(m_view.waitFor(u"connect-bank-view"_s));
    EXPECT_EQ(m_connections.count(), 2) << "opening the sheet loads nothing";
    // The sheet ends without a bank, as "Not now" ends it.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_view.find(u"connect-bank-view"_s), "dismiss"));
    settleUntil([&] { return !m_view.isShown(u"connect-bank-view"_s); });
    EXPECT_EQ(m_connections.count(), 3);
    // The count is read once when the sheet has gone and again after settling, so a second reload
    // that came late would be noticed.
    m_view.settle();
    EXPECT_EQ(m_connections.count(), 3) << "exactly one reload";

    // The reload, request 2, is still unanswered at this point, and the button has to work
    // regardless.
    m_view.click(u"add-bank"_s);
    EXPECT_TRUE(m_view.waitFor(u"connect-bank-view"_s)) << "the button opens the sheet again";
}

TEST_F(BankSettingsViewTest, StatusTitlesFollowALanguageSwitch)
{
    auto loading = m_profile.loadIfNeeded();
    m_connections.answer(0, {bank(u"b"_s, u"Bank B"_s, BankConnectionStatus::expired)});
    ASSERT_TRUE(load());
    m_connections.answer(1, m_profile.connections());
    settleUntil([&] { return m_view.isShown(u"bank-row-b"_s); });
    // Kept for comparison. No list is fetched between the two readings, so the row has to
    // translate the status it already shows.
    const QString english = m_view.accessibleName(u"bank-row-b"_s);
    useLanguage(u"es"_s);
    EXPECT_NE(m_view.accessibleName(u"bank-row-b"_s), english);
    // The bank's own name has to stay in front unchanged; only what follows the comma may differ
    // between the languages.
    EXPECT_TRUE(m_view.accessibleName(u"bank-row-b"_s).startsWith(u"Bank B, "_s));
}

} // namespace BankSettingsViewTestsFile
