/*
 * Tests the bank settings tab and the connection detail over a real ProfileViewModel whose
 * requests wait until the test answers them. HeldBankRequests gives the profile its dependencies
 * and keeps one queue for each kind of held request; a test answers or fails a request by its
 * index, counted from 0, and checks the models in between. Tab and detail both read the profile
 * they were given, so work started on the profile shows in them too. The last two tests need no
 * profile and check only the detail's texts.
 */
#include "ViewModels/Settings/BankSettingsModel.h"
#include "ViewModels/Settings/ConnectionDetailModel.h"

#include "Networking/APIError.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/QtPrinters.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace BankSettingsTests {

// Every request of the profile waits for the test.
class HeldBankRequests
{
public:
    ProfileViewModel::Dependencies dependencies()
    {
        return {
                .fetchUserProfile = [this](Async::CancellationToken token) -> QCoro::Task<> {
                    // The queue yields a bool that carries no meaning; it is awaited and dropped,
                    // because the profile expects a task without a value.
                    auto waiting = users.next(std::move(token));
                    co_await waiting;
                },
                .listConnections =
                        [this](Async::CancellationToken token) {
                            return connections.next(std::move(token));
                        },
                .fetchGamification
                = [](Async::CancellationToken) -> QCoro::Task<GamificationProfile> {
                    // The co_return below is never reached but makes the lambda a coroutine, so
                    // the error comes out when the task is awaited, not when the lambda is called.
                    // The profile counts as loaded even though this request and the version's
                    // always fail.
                    throw APIError::noResponse();
                    co_return {};
                },
                .fetchVersion = [](Async::CancellationToken) -> QCoro::Task<BackendVersionInfo> {
                    throw APIError::noResponse();
                    co_return {};
                },
                .syncConnection = [this](QString, Async::CancellationToken token) -> QCoro::Task<> {
                    auto waiting = syncs.next(std::move(token));
                    co_await waiting;
                },
                .deleteConnection
                = [this](QString, Async::CancellationToken token) -> QCoro::Task<> {
                    auto waiting = deletes.next(std::move(token));
                    co_await waiting;
                },
                .noConnectedBankLeft = [] {},
        };
    }

    void failUnanswered()
    {
        users.failUnanswered();
        connections.failUnanswered();
        syncs.failUnanswered();
        deletes.failUnanswered();
    }

    TestSupport::PendingAnswers<bool> users;
    TestSupport::PendingAnswers<QList<BankConnection>> connections;
    TestSupport::PendingAnswers<bool> syncs;
    TestSupport::PendingAnswers<bool> deletes;
};

class BankSettingsTest : public ::testing::Test
{
protected:
    // Ends the requests a test left open while the profile and the queues still exist, so that no
    // task is left waiting on a queue that is being destroyed.
    void TearDown() override { requests.failUnanswered(); }

    // The window's first load, or a later one, whose answers all arrive.
    void loadWith(const QList<BankConnection> &connections)
    {
        // Taken before the load starts, the count is the index its request will get: 0 on a new
        // profile, 2 after two earlier requests. The users' queue is answered at the same index,
        // so both must have been asked equally often before.
        const int call = requests.connections.count();
        auto loading = profile.hasLoaded() ? profile.load() : profile.loadIfNeeded();
        requests.users.answer(call, true);
        requests.connections.answer(call, connections);
    }

    static BankConnection bank(const QString &id)
    {
        return {.id = id,
                .institutionName = u"Bank "_s + id,
                .status = BankConnectionStatus::connected};
    }

    // Declared before the profile, and so destroyed after it: the profile's dependencies hold a
    // pointer to this object.
    HeldBankRequests requests;
    ProfileViewModel profile {requests.dependencies()};
};

TEST_F(BankSettingsTest, ShowsNoBanksOnlyForAListThatCameEmpty)
{
    BankSettingsModel tab;
    tab.setProfile(&profile);
    EXPECT_FALSE(tab.showsNoBanks()) << "nothing was asked yet";

    auto failing = profile.loadIfNeeded();
    requests.users.answer(0, true);
    requests.connections.fail(0);
    EXPECT_FALSE(tab.showsNoBanks()) << "a failed list is no list without banks";
    EXPECT_EQ(profile.state()->phase(), ScreenState::Phase::Failed);

    // The retry asks for everything again, so its requests have index 1. Until they are answered
    // the tab must not claim that there are no banks.
    profile.state()->retry();
    EXPECT_FALSE(tab.showsNoBanks()) << "a load shows the loader";
    requests.users.answer(1, true);
    requests.connections.answer(1, {});
    EXPECT_TRUE(tab.showsNoBanks());

    loadWith({bank(u"a"_s)});
    EXPECT_FALSE(tab.showsNoBanks());
}

TEST_F(BankSettingsTest, RefreshesOnShowingOnlyOnceLoadedAndAfterEveryAddBankSheet)
{
    BankSettingsModel tab;
    tab.setProfile(&profile);
    tab.shown();
    EXPECT_EQ(requests.connections.count(), 0) << "the window makes the first load";

    loadWith({bank(u"a"_s)});
    tab.shown();
    // One request came from loadWith and one from this showing; the showing before the load added
    // none.
    EXPECT_EQ(requests.connections.count(), 2);
    requests.connections.answer(1, {bank(u"a"_s)});

    tab.addBankClosed();
    EXPECT_EQ(requests.connections.count(), 3);
}

TEST_F(BankSettingsTest, DetailLocksWhileEitherOperationRunsAndClosesAfterAFailedDisconnect)
{
    loadWith({bank(u"a"_s), bank(u"b"_s)});
    ConnectionDetailModel detail;
    detail.setProfile(&profile);
    detail.setConnectionId(u"a"_s);
    QSignalSpy finished(&detail, &ConnectionDetailModel::disconnectFinished);

    detail.sync();
    EXPECT_TRUE(detail.isSyncing());
    EXPECT_TRUE(detail.isLocked());
    detail.confirmDisconnect();
    // The confirmation is dropped, not queued: after the sync has failed it must be given again
    // before a delete request is sent.
    EXPECT_EQ(requests.deletes.count(), 0) << "locked while syncing";
    requests.syncs.fail(0);
    EXPECT_FALSE(detail.isLocked());

    detail.confirmDisconnect();
    EXPECT_TRUE(detail.isDisconnecting());
    EXPECT_TRUE(finished.isEmpty());
    // The signal comes after a failed disconnect as well, exactly once, while the profile's list
    // still holds both banks.
    requests.deletes.fail(0);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(detail.isLocked());
    EXPECT_EQ(profile.connections().size(), 2) << "a failed disconnect keeps the bank";
}

// What a sync did shows on the detail: the reloaded list's time of the sync, or, after a failed
// sync, what the screen showed before.
TEST_F(BankSettingsTest, DetailShowsTheSyncTimeTheListGivesOnceASyncEnds)
{
    BankConnection before = bank(u"a"_s);
    before.lastSyncedAt = u"2026-12-19T08:00:00Z"_s;
    loadWith({before, bank(u"b"_s)});
    ConnectionDetailModel detail;
    detail.setProfile(&profile);
    detail.setConnectionId(u"a"_s);
    detail.setStatus(u"connected"_s);
    // The detail is handed the time it shows at first. The failed sync below must leave it as it
    // is.
    detail.setLastSyncedAt(*before.lastSyncedAt);

    detail.sync();
    requests.syncs.fail(0);
    EXPECT_EQ(detail.lastSyncedAt(), *before.lastSyncedAt) << "a failed sync changes nothing";

    BankConnection synced = before;
    synced.lastSyncedAt = u"2026-12-20T09:30:00Z"_s;
    detail.sync();
    // A sync has two steps: the service confirms it, then the list is loaded again. The index is 1
    // because the failed sync took 0, and the detail stays syncing with the old time until the
    // list arrives.
    requests.syncs.answer(1, true);
    EXPECT_TRUE(detail.isSyncing()) << "until the list came again";
    EXPECT_EQ(detail.lastSyncedAt(), *before.lastSyncedAt);
    // Index 1 again, since loadWith used the list's first request.
    requests.connections.answer(1, {synced, bank(u"b"_s)});
    EXPECT_FALSE(detail.isSyncing());
    EXPECT_EQ(detail.lastSyncedAt(), *synced.lastSyncedAt);
    EXPECT_EQ(detail.lastSyncedText(), ConnectionDetailModel::lastSyncedText(*synced.lastSyncedAt));
}

TEST_F(BankSettingsTest, DetailOfAnotherConnectionIsNotLockedByThisOne)
{
    loadWith({bank(u"a"_s), bank(u"b"_s)});
    ConnectionDetailModel detail;
    detail.setProfile(&profile);
    detail.setConnectionId(u"b"_s);
    // Started on the profile and left unanswered until TearDown, so the sync of the other bank is
    // still running when the lock is checked.
    auto syncing = profile.sync(u"a"_s);
    EXPECT_FALSE(detail.isLocked());
}

TEST(ConnectionDetailTexts, DisconnectTitleShowsTheNameAsItStands)
{
    // Names that look like placeholders. If the title were filled in by several arg() calls, a
    // name such as %2%1 could have its own markers replaced by a later one.
    const QString names[] = {u"A%1 %@ 100% Bank"_s, u"%2%1"_s, u"Plain"_s, u"%"_s};
    for (const QString &name : names)
        EXPECT_EQ(ConnectionDetailModel::disconnectTitle(name), u"Disconnect "_s + name + u"?"_s);
}

TEST(ConnectionDetailTexts, LastSyncedTextFormatsDatesAndKeepsOtherTexts)
{
    const QDateTime moment(QDate(2025, 3, 5), QTime(14, 7), Qt::UTC);
    const QString serverDate = moment.toString(Qt::ISODateWithMs);
    const QDateTime local = moment.toLocalTime();
    // The minutes are taken from local time because some zones are not whole hours from UTC: 14:07
    // UTC is 19:37 at +05:30, so the text must contain :37 there. The day lies early in March but
    // far enough from its start that no zone changes the month.
    const QString minutes = u":"_s + local.toString(u"mm"_s);
    const struct
    {
        QString text;
        QLocale locale;
        QString contains;
    } cases[] = {
            {serverDate, QLocale(u"en_US"_s), u"Mar"_s},
            {serverDate, QLocale(u"en_US"_s), minutes},
            {serverDate, QLocale(u"es_ES"_s), u"mar"_s},
            {serverDate, QLocale(u"es_ES"_s), u"2025"_s},
    };
    for (const auto &testCase : cases)
        EXPECT_TRUE(ConnectionDetailModel::lastSyncedText(testCase.text, testCase.locale)
                            .contains(testCase.contains))
                << testCase.contains.toStdString();

    // Neither a word, nor a date with month 13, nor a null string can be read as a date; each
    // comes back as it went in.
    const QString unreadable[] = {u"yesterday"_s, u"2025-13-45"_s, QString()};
    for (const QString &text : unreadable)
        EXPECT_EQ(ConnectionDetailModel::lastSyncedText(text, QLocale(u"en_US"_s)), text);
}

} // namespace BankSettingsTests
