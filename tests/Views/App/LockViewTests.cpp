/*
 * Drives the lock screen in QML against a shared lock whose password prompts come from a fake.
 * Loading the view asks at once; the prompt then waits on the gate that `hold` points at, and
 * opening that gate lets it end with the fake's `outcome`. Answers arrive later through the event
 * loop, so the tests wait with runUntil until the button is enabled again or the lock has changed.
 */
#include "Platform/UserDefaults.h"
#include "TestSupport/FakeOwnerAuthentication.h"
#include "TestSupport/Gate.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/TestSession.h"
#include "ViewModels/App/AppLock.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using Outcome = OwnerAuthentication::Outcome;

namespace {

const QString unlockAction = u"app.pelfin.Pelfin.unlock"_s;

// A lock that is on and locked, whose password prompts stay open until the test answers them.
class LockViewTest : public ViewTest
{
protected:
    // The preference is stored before the lock is made, because the new lock has to come up locked
    // from it. The gate goes in last, ready for the prompt that loading a view opens.
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(UserDefaults::standard()->set(AppLock::enabledKey, true));
        m_lock = TestSupport::makeLock(m_authentication);
        AppLock::setShared(m_lock);
        ASSERT_TRUE(m_lock->isLocked());
        m_authentication->hold = &m_firstAnswer;
    }

    // A test may have opened the gate already or used gates of its own, so it is opened here just
    // when still shut, and before the base class tears the session down.
    void TearDown() override
    {
        // No prompt is left suspended past the test.
        if (!m_firstAnswer.isOpen())
            m_firstAnswer.open();
        ViewTest::TearDown();
    }

    QQuickItem *loadLockView()
    {
        return m_view.loadSource(R"(
            import QtQuick
            import Pelfin
            LockView { anchors.fill: parent }
        )");
    }

    // Doubles as the sign that no prompt is running: the button is off while one is open and on
    // again after its answer, whatever that was. A lock screen has to be loaded.
    bool unlockEnabled() { return m_view.find(u"lock-screen-unlock"_s)->isEnabled(); }

    TestSupport::RecordingWidgetCenter m_widgets;
    // The lock asks through this same object, so changing `hold` or `outcome` here steers its
    // prompts.
    const std::shared_ptr<TestSupport::FakeOwnerAuthentication> m_authentication
            = std::make_shared<TestSupport::FakeOwnerAuthentication>();
    TestSupport::Gate m_firstAnswer;
    std::shared_ptr<AppLock> m_lock;
};

TEST_F(LockViewTest, AsksOnceWhenShownAndIgnoresClicksWhileAsking)
{
    ASSERT_TRUE(loadLockView());
    EXPECT_EQ(m_authentication->prompts, QStringList {unlockAction});
    EXPECT_FALSE(unlockEnabled());
    EXPECT_EQ(m_view.text(u"lock-screen-title"_s), u"Orvanta is locked"_s);
    screenshotAll(u"lock-screen-prompting"_s);

    // The button is disabled here, so the click must leave the count at the one prompt that
    // loading opened.
    m_view.click(u"lock-screen-unlock"_s);
    EXPECT_EQ(m_authentication->prompts.size(), 1);

    // A right password unlocks the shared lock; taking the screen away is its creator's part.
    m_firstAnswer.open();
    EXPECT_TRUE(TestSupport::runUntil([this] { return unlockEnabled(); }));
    EXPECT_FALSE(m_lock->isLocked());
}

// Two rounds, each with two prompts: loading the view opens the first and clicking the button
// opens the second.
TEST_F(LockViewTest, AfterACancelledOrWrongAnswerTheButtonAsksAgain)
{
    for (const Outcome outcome : {Outcome::cancelled, Outcome::failed}) {
        SCOPED_TRACE(int(outcome));
        m_authentication->prompts.clear();
        TestSupport::Gate answer;
        // Set before the view loads, since loading asks straight away and would otherwise wait on
        // the fixture's gate.
        m_authentication->hold = &answer;
        m_authentication->outcome = outcome;
        ASSERT_TRUE(loadLockView());
        answer.open();
        EXPECT_TRUE(TestSupport::runUntil([this] { return unlockEnabled(); }));
        EXPECT_TRUE(m_lock->isLocked());
        EXPECT_EQ(m_view.text(u"lock-screen-unlock"_s), u"Unlock with your password"_s);
        // Nothing but the title and the button: a failure says nothing.
        m_view.screenshot(u"lock-screen-after-"_s + QString::number(int(outcome)));

        TestSupport::Gate next;
        m_authentication->hold = &next;
        m_view.click(u"lock-screen-unlock"_s);
        EXPECT_EQ(m_authentication->prompts, (QStringList {unlockAction, unlockAction}));
        EXPECT_FALSE(unlockEnabled());
        // Changed while the prompt is still held, which works because the fake's outcome counts
        // when the gate opens. Left at failed, the second round would add another failure.
        m_authentication->outcome = Outcome::cancelled;
        next.open();
        EXPECT_TRUE(TestSupport::runUntil([this] { return unlockEnabled(); }));
    }
    // The four answers were cancelled, cancelled, failed, cancelled. Cancelling is not a failure,
    // so the count is 1.
    EXPECT_EQ(m_lock->failures(), 1);
}

TEST_F(LockViewTest, ADesktopThatCannotAskSaysWhatItLacksAndTheButtonTriesAgain)
{
    const struct
    {
        const char *name;
        Outcome outcome;
        QString names;
    } cases[] = {
            {"no-agent", Outcome::noAgent, u"authentication agent"_s},
            {"no-polkit", Outcome::unavailable, u"system bus"_s},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        m_authentication->prompts.clear();
        // With no gate the fake answers without being held, so the obstacle shows as soon as the
        // event loop has run.
        m_authentication->hold = nullptr;
        m_authentication->outcome = row.outcome;
        ASSERT_TRUE(loadLockView());
        ASSERT_TRUE(TestSupport::runUntil([this] { return unlockEnabled(); }));
        EXPECT_TRUE(m_view.isShown(u"lock-screen-obstacle"_s));
        EXPECT_TRUE(m_view.text(u"lock-screen-obstacle"_s).contains(row.names))
                << m_view.text(u"lock-screen-obstacle"_s).toStdString();
        screenshotAll(u"lock-screen-"_s + QLatin1StringView(row.name));
        useLanguage(u"es"_s);
        EXPECT_FALSE(m_view.text(u"lock-screen-obstacle"_s).contains(row.names))
                << "the reason follows the language";
        // The next row looks for English words, so the language has to go back first.
        useLanguage(u"en"_s);

        // Once the desktop can ask, the same button asks; the reason goes while it does.
        TestSupport::Gate answer;
        m_authentication->hold = &answer;
        m_authentication->outcome = Outcome::authenticated;
        m_view.click(u"lock-screen-unlock"_s);
        // One prompt from loading the view and one from the click.
        EXPECT_EQ(m_authentication->prompts.size(), 2);
        EXPECT_FALSE(m_view.isShown(u"lock-screen-obstacle"_s));
        answer.open();
        EXPECT_TRUE(TestSupport::runUntil([this] { return !m_lock->isLocked(); }));

        // The last answer unlocked this lock. The next row needs a locked one, which a new lock is
        // while the preference stays on.
        m_lock = TestSupport::makeLock(m_authentication);
        AppLock::setShared(m_lock);
    }
}

TEST_F(LockViewTest, TheButtonNamesThePasswordInTheChosenLanguage)
{
    m_authentication->hold = nullptr;
    m_authentication->outcome = Outcome::cancelled;
    ASSERT_TRUE(loadLockView());
    ASSERT_TRUE(TestSupport::runUntil([this] { return unlockEnabled(); }));
    screenshotAll(u"lock-screen"_s);

    useLanguage(u"es"_s);
    EXPECT_TRUE(m_view.text(u"lock-screen-unlock"_s).endsWith(u" tu contraseña"_s))
            << m_view.text(u"lock-screen-unlock"_s).toStdString();
}

TEST_F(LockViewTest, ASecondLockScreenDoesNotOpenASecondPrompt)
{
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Row {
            LockView { objectName: "first"; width: 240; height: 320 }
            LockView { objectName: "second"; width: 240; height: 320 }
        }
    )"));
    // Both screens share one lock, so the prompt opened for one serves the other, and a single
    // answer unlocks it.
    EXPECT_EQ(m_authentication->prompts.size(), 1);
    m_firstAnswer.open();
    EXPECT_TRUE(TestSupport::runUntil([this] { return !m_lock->isLocked(); }));
}

TEST_F(LockViewTest, GoingAwayWhileAskingLeavesThePromptToTheLock)
{
    ASSERT_TRUE(loadLockView());
    // Replacing the view destroys the lock screen while its prompt is open.
    ASSERT_TRUE(m_view.load(u"PrivacyVeil"_s));
    m_firstAnswer.open();
    // The lock still takes the answer although the view that asked is gone.
    EXPECT_TRUE(TestSupport::runUntil([this] { return !m_lock->isLocked(); }));
}

TEST_F(LockViewTest, BothCoversFillTheWindowToItsEdges)
{
    for (const QString &type : {u"LockView"_s, u"PrivacyVeil"_s}) {
        SCOPED_TRACE(type.toStdString());
        ASSERT_TRUE(m_view.loadSource("import QtQuick\nimport Pelfin\n" + type.toUtf8()
                                              + " { anchors.fill: parent }\n",
                                      {}, QSize(400, 300)));
        for (const QStringView scheme : {u"light", u"dark"}) {
            useScheme(scheme);
            const QImage shot = m_view.screenshot(type + u"-edges-"_s + scheme);
            const QColor background = Theme::shared()->palette().screenBackground;
            // The last pixel lies at width - 1 and height - 1, taken from the picture itself, not
            // from the 400 by 300 asked for.
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(shot.width() - 1, 0), QPoint(0, shot.height() - 1),
                  QPoint(shot.width() - 1, shot.height() - 1)})
                EXPECT_EQ(shot.pixelColor(corner).rgb(), background.rgb());
        }
    }
    // PrivacyVeil was loaded last, so its symbol can still be found.
    m_view.settle();
    EXPECT_EQ(m_view.find(u"privacy-veil-symbol"_s)->property("name").toString(), u"lock.fill"_s);
}

} // namespace
