/*
 * Tests the notifications model against a fake service that logs its calls, can fail on request
 * and can hold an answer at a gate. A load fills the rows first and then asks for the service's
 * unread total; marking rows read changes rows and count locally once the service has accepted it.
 * Much of the checking concerns which value wins when these overlap: a late count against a local
 * change, or one error message against another. The last test covers the badge's texts in two
 * languages.
 */
#include "ViewModels/Dashboard/NotificationsViewModel.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/FakeNotifications.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Dashboard/NotificationBadge.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::Gate;
using TestSupport::notification;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

class NotificationsViewModelTest : public ::testing::Test
{
protected:
    // The model after a load of the given page with the service counting `unread`.
    void loaded(QList<NotificationItem> page, int unread)
    {
        m_service->page = std::move(page);
        m_service->unreadCount = unread;
        runTask(m_model->load());
        // Drops the log of this load, so a test sees just the calls it causes itself.
        m_service->calls.clear();
    }

    QList<bool> readMarks() const
    {
        QList<bool> marks;
        for (const auto &item : m_model->notifications())
            marks << item.isRead;
        return marks;
    }

    std::shared_ptr<TestSupport::FakeNotifications> m_service
            = std::make_shared<TestSupport::FakeNotifications>();
    // Built from m_service, which must therefore stay declared before it.
    std::shared_ptr<NotificationsViewModel> m_model = NotificationsViewModel::create(m_service);
    // Checks the list model's consistency as it signals changes, and in Fatal mode aborts the run
    // on a violation.
    QAbstractItemModelTester m_tester {m_model->notificationsModel(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(NotificationsViewModelTest, ALoadCountsTheUnreadRowsAtOnceThenTakesTheServicesTotal)
{
    m_service->page = {notification(u"1"_s, false), notification(u"2"_s, true),
                       notification(u"3"_s, false)};
    m_service->unreadCount = 12;
    m_service->countGate = std::make_shared<Gate>();
    QSignalSpy loading(m_model.get(), &NotificationsViewModel::isLoadingChanged);

    auto load = m_model->load();
    // The count is now waiting at its gate, which shows the state between the two answers: rows 1
    // and 3 are unread, so the count is 2 until the service's 12 replaces it.
    runUntil([&] { return m_service->countGate->waiting() == 1; });
    EXPECT_TRUE(m_model->isLoading());
    EXPECT_EQ(m_model->unreadCount(), 2);
    EXPECT_EQ(m_model->notificationsModel()->count(), 3);

    m_service->countGate->open();
    runTask(std::move(load));
    EXPECT_EQ(m_model->unreadCount(), 12);
    EXPECT_FALSE(m_model->isLoading());
    // One change to loading and one back; the step from page to count must not toggle it in
    // between.
    EXPECT_EQ(loading.count(), 2);
    EXPECT_EQ(m_service->calls, (QStringList {u"page"_s, u"count"_s}));
}

TEST_F(NotificationsViewModelTest, AFailedPageKeepsTheListAndCountAndAsksNoCount)
{
    loaded({notification(u"1"_s, false)}, 1);
    m_service->failPage = true;

    runTask(m_model->load());

    EXPECT_EQ(m_model->errorText(), u"Could not load notifications."_s);
    EXPECT_EQ(m_model->notifications().size(), 1);
    EXPECT_EQ(m_model->unreadCount(), 1);
    // A lone "page" proves that a failed page ends the load before the count is asked.
    EXPECT_EQ(m_service->calls, QStringList {u"page"_s});
    EXPECT_FALSE(m_model->isLoading());
}

TEST_F(NotificationsViewModelTest, APageOfTheOpenInboxTakesBackOnlyTheFailureOfThePageBefore)
{
    loaded({notification(u"a"_s, false)}, 1);
    m_service->failPage = true;
    runTask(m_model->reload());
    ASSERT_EQ(m_model->errorText(), u"Could not load notifications."_s);

    m_service->failPage = false;
    runTask(m_model->reload());
    // The error came from a page, so a page that succeeds clears it.
    EXPECT_EQ(m_model->errorText(), QString());
    EXPECT_EQ(m_model->state()->phase(), ScreenState::Phase::Ready);

    m_service->failMark = true;
    runTask(m_model->markRead({u"a"_s}));
    runTask(m_model->reload());
    // The reload worked, but this error belongs to marking and has to survive it.
    EXPECT_EQ(m_model->errorText(), u"Could not mark notifications as read."_s);
}

TEST_F(NotificationsViewModelTest, MarkingReadSubtractsOnlyNewlyReadRowsAndNeverGoesBelowZero)
{
    const struct
    {
        const char *name;
        QStringList ids;
        int unreadBefore;
        // The count drops by the rows that were unread before, not by the ids given: marking a
        // takes 5 to 4, marking c leaves 5. In the last case three rows turn read with a count of
        // 2, which stops at 0 instead of reaching -1.
        int unreadAfter;
        QList<bool> marks;
    } cases[] = {
            {"one unread", {u"a"_s}, 5, 4, {true, false, true, false}},
            {"already read", {u"c"_s}, 5, 5, {false, false, true, false}},
            {"unknown id", {u"zz"_s}, 5, 5, {false, false, true, false}},
            {"three when two are counted",
             {u"a"_s, u"b"_s, u"d"_s},
             2,
             0,
             {true, true, true, true}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again puts all four rows back, so no case inherits the marks of the one before.
        loaded({notification(u"a"_s, false), notification(u"b"_s, false),
                notification(u"c"_s, true), notification(u"d"_s, false)},
               c.unreadBefore);
        runTask(m_model->markRead(c.ids));
        // The ids go to the service as given, even when they are already read or unknown to the
        // list.
        EXPECT_EQ(m_service->calls, QStringList {u"markRead:"_s + c.ids.join(u',')});
        EXPECT_EQ(m_model->unreadCount(), c.unreadAfter);
        EXPECT_EQ(readMarks(), c.marks);
    }
}

TEST_F(NotificationsViewModelTest, MarkingNothingSendsNothingAndKeepsTheError)
{
    loaded({notification(u"a"_s, false)}, 1);
    m_service->failPage = true;
    // Puts an error in place, so that the empty request below has something it could wrongly
    // clear.
    runTask(m_model->reload());
    m_service->calls.clear();

    runTask(m_model->markRead({}));

    EXPECT_TRUE(m_service->calls.isEmpty());
    EXPECT_EQ(m_model->errorText(), u"Could not load notifications."_s);
}

TEST_F(NotificationsViewModelTest, AFailedMarkReadKeepsEverythingAndSaysSo)
{
    loaded({notification(u"a"_s, false)}, 1);
    m_service->failMark = true;

    runTask(m_model->markRead({u"a"_s}));

    EXPECT_EQ(m_model->errorText(), u"Could not mark notifications as read."_s);
    // The row is still unread, so marking is not applied ahead of the service's answer.
    EXPECT_EQ(readMarks(), QList<bool> {false});
    EXPECT_EQ(m_model->unreadCount(), 1);
}

TEST_F(NotificationsViewModelTest, ACountAskedBeforeALocalChangeIsDroppedWhenItAnswersAfter)
{
    loaded({notification(u"a"_s, false), notification(u"b"_s, false)}, 2);
    m_service->countGate = std::make_shared<Gate>();

    // Asked while both rows are unread, and held at the gate until a has been marked.
    auto counting = m_model->refreshUnreadCount();
    runTask(m_model->markRead({u"a"_s}));
    EXPECT_EQ(m_model->unreadCount(), 1);
    m_service->countGate->open();
    runTask(std::move(counting));

    // The service's total is still 2, so taking the late answer would undo the local step from 2
    // to 1.
    EXPECT_EQ(m_model->unreadCount(), 1);
}

TEST_F(NotificationsViewModelTest, MarkAllReadRunsOnceAndLetsTheServicesCountStandAfterIt)
{
    loaded({notification(u"a"_s, false), notification(u"b"_s, true)}, 7);
    m_service->markAllGate = std::make_shared<Gate>();
    // Differs from both the 7 loaded and the 0 that marking all would suggest, so the final count
    // can be traced to the service.
    m_service->unreadCount = 1;

    auto marking = m_model->markAllRead();
    runUntil([&] { return m_service->markAllGate->waiting() == 1; });
    EXPECT_TRUE(m_model->isMarkingAllRead());
    // The first request is still under way, so this one finishes without sending anything; the log
    // below holds a single "markAllRead".
    runTask(m_model->markAllRead());
    m_service->markAllGate->open();
    runTask(std::move(marking));

    EXPECT_EQ(m_service->calls, (QStringList {u"markAllRead"_s, u"count"_s}));
    EXPECT_EQ(readMarks(), (QList<bool> {true, true}));
    EXPECT_FALSE(m_model->isMarkingAllRead());
    // The service's 1 stands even though both rows now show as read.
    EXPECT_EQ(m_model->unreadCount(), 1);
}

TEST_F(NotificationsViewModelTest, MarkAllReadDoesNothingWithACountOfZeroWhateverTheRowsShow)
{
    loaded({notification(u"a"_s, false)}, 0);

    runTask(m_model->markAllRead());

    // The count decides, not the rows: with 0 nothing is sent, although one row is unread.
    EXPECT_TRUE(m_service->calls.isEmpty());
    EXPECT_EQ(readMarks(), QList<bool> {false});
}

TEST_F(NotificationsViewModelTest, AFailedMarkAllReloadsThenSaysSoEvenOverTheReloadsOwnFailure)
{
    for (const bool pageFails : {false, true}) {
        SCOPED_TRACE(pageFails ? "page fails too" : "page loads");
        // Runs with the failures switched off, so both rounds start from a clean load with one
        // unread row and a count of 3.
        loaded({notification(u"a"_s, false)}, 3);
        m_service->failMark = true;
        m_service->failPage = pageFails;

        runTask(m_model->markAllRead());

        EXPECT_EQ(m_service->calls.first(), u"markAllRead"_s);
        EXPECT_EQ(m_service->calls.at(1), u"page"_s);
        // When the page fails too, the reload sets its own message; the one about marking must
        // still be there at the end.
        EXPECT_EQ(m_model->errorText(), u"Could not mark notifications as read."_s);
        EXPECT_FALSE(m_model->isMarkingAllRead());
        EXPECT_EQ(readMarks(), QList<bool> {false});
        // The fake is shared by both rounds, so its failures have to be undone before the next
        // load.
        m_service->failMark = false;
        m_service->failPage = false;
    }
}

TEST_F(NotificationsViewModelTest, ACountThatFailsChangesNothingAndShowsNoError)
{
    loaded({notification(u"a"_s, false)}, 4);
    m_service->failCount = true;

    runTask(m_model->refreshUnreadCount());

    EXPECT_EQ(m_model->unreadCount(), 4);
    // A count refreshed on its own fails silently: the old 4 stays and no message appears.
    EXPECT_TRUE(m_model->errorText().isEmpty());
}

class NotificationBadgeTest : public LanguageTest
{
};

TEST_F(NotificationBadgeTest, SaysTheCountUpToNineAndNineOrMoreAfterInTheChosenLanguage)
{
    const struct
    {
        // The rows sit on both sides of each limit: -1 and 0 give no text, 9 is still written out,
        // and 10 is the first to become "9+".
        int count;
        QString english;
        QString spanish;
        QString badge;
    } cases[] = {
            {-1, u""_s, u""_s, u""_s},
            {0, u""_s, u""_s, u""_s},
            {1, u"1 unread"_s, u"1 sin leer"_s, u"1"_s},
            {9, u"9 unread"_s, u"9 sin leer"_s, u"9"_s},
            {10, u"9 or more unread"_s, u"9 o más sin leer"_s, u"9+"_s},
            {250, u"9 or more unread"_s, u"9 o más sin leer"_s, u"9+"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(NotificationBadge {c.count}.badgeText(), c.badge);
        // The language is stored before each text is asked for, so accessibilityValue() must
        // follow the current choice; the badge's own text has a single expected value.
        storeChoice(u"en"_s);
        EXPECT_EQ(NotificationBadge {c.count}.accessibilityValue(), c.english);
        storeChoice(u"es"_s);
        EXPECT_EQ(NotificationBadge {c.count}.accessibilityValue(), c.spanish);
    }
}

} // namespace
