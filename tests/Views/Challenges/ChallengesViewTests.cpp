/*
 * Drives the challenges screen in QML against a fake service, from loading and joining through
 * missions and their sheets to the celebration. The fixture supplies the models with services over
 * one fake client, so a test can script, hold or release an answer and then read the outcome from
 * the view, the screen's model or the number of requests. The screen stands either alone in a
 * stack or in a window whose sheet host lies outside it. The date comes from a settable member and
 * banner times from a virtual clock. Views have to go before the models and services they read.
 */
#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/GamificationService.h"
#include "Shared/AppLanguage.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Challenges/ChallengesScreen.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "Views/ViewHarness.h"
#include "Views/ViewTest.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace ChallengesViewTests {

constexpr QSize challengesSize {520, 760};
constexpr auto challengesAvailablePath = "user/challenges/available/";
constexpr auto challengesActivePath = "user/challenges/active/";
// `{slug}` is part of a route pattern: scripting or counting by it covers the completion of
// whichever challenge is asked for. A lookup of the fake's own answer, as for the daily check-in,
// names the real slug instead.
constexpr auto challengesCompletePath = "user/challenges/{slug}/complete/";

class ChallengesViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TabRouter::setShared(m_router);
        // What is installed is a function, not a finished object: the dependencies are put
        // together when they are asked for, from the fixture's members at that time. The lambdas
        // hold `this`, so they are of use just while the fixture lives.
        ScreenWiring<ChallengesScreen>::install([this] {
            return ChallengesScreen::Dependencies {
                    .service = m_service, .router = m_router, .clock = m_clock};
        });
        // A new banking service is made at each call, but over the fixture's client, so its
        // requests reach the same fake that the test scripts and counts.
        ScreenWiring<ChallengeTransactionsSheet>::install([this] {
            return ChallengeTransactionsSheet::Dependencies {
                    std::make_shared<BankingService>(m_fake.client())};
        });
        ScreenWiring<DailyChallengeViewModel>::install([this] {
            return DailyChallengeViewModel::Dependencies {
                    m_service, std::make_shared<BankingService>(m_fake.client())};
        });
    }

    void TearDown() override
    {
        // The view belongs to the base class and would outlive this fixture's own members.
        // Clearing it here takes the QML down while the services, the clock and `m_sheets`, which
        // it holds by pointer, still exist.
        m_view.clear();
        ViewTest::TearDown();
    }

    // The screen as the first of its section's stack.
    QQuickItem *show()
    {
        // ChallengesView is given no `sheetHost` here. A test that needs a sheet to stand over the
        // screen uses showUnderSheets() instead.
        return m_view.loadSource(
                R"(
            import QtQuick.Controls
            import Pelfin
            StackView {
                id: stack
                initialItem: ChallengesView { navigation: stack }
            })",
                {{u"width"_s, challengesSize.width()}, {u"height"_s, challengesSize.height()}},
                challengesSize);
    }

    // Settles the view before each check, so that `done` looks at a view that has taken in the
    // latest answer. Callers assert the result, because the wait can end without `done` having
    // held.
    bool settledUntil(const std::function<bool()> &done)
    {
        return runUntil([&] {
            m_view.settle();
            return done();
        });
    }

    // The screen in a window whose sheet host can stand a sheet over it, as the main window's;
    // turning `signedIn` off takes the screen away and leaves the window's sheets, as a sign-out
    // does.
    QQuickItem *showUnderSheets()
    {
        // The host is a sibling of the Loader and not inside it, so turning `signedIn` off
        // destroys the stack with its screen while the host stays. `presentSheet` puts up a sheet
        // that has nothing to do with challenges, for the test that needs one in the way.
        return m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Controls
            import Pelfin
            Item {
                property PresentedSheets sheets
                property bool signedIn: true
                anchors.fill: parent
                WindowLayout.presentedSheets: sheets
                function presentSheet() {
                    return host.present(0, plainSheet, {}, null)
                }
                Component {
                    id: plainSheet
                    Item { objectName: "plain-sheet" }
                }
                Loader {
                    anchors.fill: parent
                    active: signedIn
                    sourceComponent: StackView {
                        id: stack
                        initialItem: ChallengesView {
                            navigation: stack
                            sheetHost: host
                        }
                    }
                }
                SheetHost {
                    id: host
                    anchors.fill: parent
                }
            })",
                                 {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, challengesSize);
    }

    // A challenge's completion is answered only once the test releases it.
    void holdTheCompletion()
    {
        // Call this before the mission is finished, since the answer has to be in place when the
        // completion is sent. The test then picks the waiting request up with heldRequest() and
        // lets it go with release().
        m_fake.fake.script(
                "POST", challengesCompletePath,
                Fake::Answer {.body = m_fake.fake.demo("user-challenge-completed.json").dump(),
                              .held = true});
    }

    ChallengesScreen *screen()
    {
        // Looks the model up under the `challenges` item at each call, so it follows a view that
        // has been loaded again. That item has to exist when this is called.
        return m_view.find(u"challenges"_s)->findChild<ChallengesScreen *>();
    }

    // Runs the review or rate mission `missionId`: the model its sheet is asked for with.
    ChallengeTransactionsSheet *runTransactionsMission(const QString &missionId)
    {
        // Both spies listen before the mission runs and are read straight after it, so the request
        // has to come within runMission() itself. The model is the first argument of whichever
        // signal came. If neither did, the result is nullptr, which callers assert against.
        QSignalSpy reviews(screen(), &ChallengesScreen::reviewSheetRequested);
        QSignalSpy ratings(screen(), &ChallengesScreen::rateSheetRequested);
        screen()->runMission(missionId);
        const QSignalSpy &asked = reviews.isEmpty() ? ratings : reviews;
        return asked.isEmpty() ? nullptr
                               : asked.first().first().value<ChallengeTransactionsSheet *>();
    }

    // Members are initialised in the order they are declared, and the service takes its client
    // from `m_fake`, so `m_fake` has to stay above it.
    ClientOverFake m_fake;
    std::shared_ptr<GamificationService> m_service
            = std::make_shared<GamificationService>(m_fake.client());
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    // Noon leaves room on both sides of the day. The clock reads this member through its lambda,
    // so a test moves the day by assigning `m_now` and then calling check() on the clock.
    QDateTime m_now {QDate(2030, 4, 28), QTime(12, 0)};
    std::shared_ptr<DayClock> m_clock = std::make_shared<DayClock>([this] { return m_now; });
    PresentedSheets m_sheets;
};

TEST_F(ChallengesViewTest, MissionsSitAboveBothPagesAndAClaimCompletesOnceWithACelebration)
{
    ASSERT_TRUE(show());
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"challenges-missions"_s); }));
    EXPECT_TRUE(m_view.isShown(u"challenges-available"_s));
    screenshotAll(u"challenges-available"_s);

    screen()->setSelectedTab(ChallengesScreen::Active);
    m_view.settle();
    EXPECT_TRUE(m_view.isShown(u"challenges-active"_s));
    EXPECT_EQ(m_view.heardTwice(), QStringList());
    EXPECT_EQ(m_view.unnamedControls(), QStringList());
    screenshotAll(u"challenges-active"_s);
    // The pictures' switches of language had the screen ask for its missions again: the English
    // answer, the last asked for, is the one to read.
    ASSERT_TRUE(settledUntil([this] { return m_view.shownTexts().contains(u"Daily check-in"_s); }));

    QQuickItem *checkIn = m_view.find(u"challenges-mission-user-challenge-checkin"_s);
    ASSERT_TRUE(checkIn);
    m_view.expectHeard(m_view.findIn(checkIn, u"challenges-mission-progress"_s),
                       "^Daily check-in progress$");
    QQuickItem *button = m_view.findIn(checkIn, u"challenges-mission-action"_s);
    // The answer waits, so that the second click meets the first completion still running.
    auto completed = m_fake.fake.routeAnswer("POST", "user/challenges/daily_checkin/complete/");
    ASSERT_TRUE(completed);
    // The fake's own answer for this mission is scripted back with `held` set: its content stays
    // the same and just its arrival is put off.
    completed->held = true;
    m_fake.fake.script("POST", challengesCompletePath, *completed);
    m_view.click(button);
    const auto held = m_fake.heldRequest();
    ASSERT_TRUE(held);
    m_view.click(button);
    m_fake.fake.release(*held);
    ASSERT_TRUE(settledUntil([this] { return screen()->celebrating(); }));
    // Counted once the celebration has begun, so a request sent by the second click would be in
    // the number too.
    EXPECT_EQ(m_fake.fake.requestCount("POST", challengesCompletePath), 1U);
    screenshotBothSchemes(u"challenges-completed"_s);
}

TEST_F(ChallengesViewTest, LoadingFailureAndEmptyListsEachSaySo)
{
    // For every read: the screenshots switch language live, and the screen asks again in each.
    const auto keepAnswering = [this](const char *path, const Fake::Answer &answer) {
        m_fake.fake.script("GET", path, answer, FakeService::Repeat::Always);
    };
    const Fake::Answer none = Fake::Answer::json(nlohmann::json::array());
    keepAnswering(challengesAvailablePath, none);
    // The available list is answered at once and the active one is held. The screen has to go on
    // loading while one of its two reads is open, and to keep the missions hidden until then.
    keepAnswering(challengesActivePath, Fake::Answer {.body = none.body, .held = true});
    ASSERT_TRUE(show());
    ASSERT_TRUE(m_fake.heldRequest());
    m_view.settle();
    EXPECT_TRUE(screen()->isLoading());
    EXPECT_FALSE(m_view.isShown(u"challenges-missions"_s));
    screenshotAll(u"challenges-loading"_s);
    EXPECT_TRUE(screen()->isLoading()) << "the switches of language keep the screen loading";

    // The switches of language asked again, and their answers were held too.
    m_fake.fake.forgetScripts();
    keepAnswering(challengesAvailablePath, none);
    keepAnswering(challengesActivePath, none);
    // The new scripts answer requests made from here on, but those already held would keep the
    // screen loading. They are let go on each pass and not just once, so one that turns up during
    // the wait is released as well.
    ASSERT_TRUE(settledUntil([this] {
        for (const auto request : m_fake.fake.heldRequests())
            m_fake.fake.release(request);
        return !screen()->isLoading();
    }));
    EXPECT_TRUE(m_view.isShown(u"challenges-available-empty"_s));
    screenshotAll(u"challenges-empty"_s);

    // The service's own detail, "down", is not what the user reads: the screen has its own wording
    // for a failed enrolment. The join is asked of the model directly, as the empty list offers
    // nothing to press.
    m_fake.fake.script("POST", "user/challenges/{slug}/enroll/",
                       Fake::Answer::json({{"detail", "down"}}, 500));
    screen()->join(u"weekly-no-spend"_s);
    ASSERT_TRUE(settledUntil([this] { return !screen()->error().isEmpty(); }));
    EXPECT_EQ(screen()->error(), u"Could not enroll in challenge."_s);
    screenshotAll(u"challenges-error"_s);
}

TEST_F(ChallengesViewTest, AJoinedChallengesCountdownIsNamedAgainAtMidnight)
{
    // Now is noon on 28 April, so this is noon on the 29th. It is worked out in local time and
    // sent as UTC, which keeps it on the same local day in whatever time zone the test runs.
    const QDateTime tomorrowNoon(m_now.date().addDays(1), QTime(12, 0));
    const nlohmann::json joined
            = {{"id", "weekly"},
               {"challengeName", "No takeaway week"},
               {"challengeDescription", ""},
               {"challengeType", "spending"},
               {"challengeSlug", "no_takeaway"},
               {"progress", "0"},
               {"targetValue", "1"},
               {"status", "active"},
               {"enrolledAt", "2030-04-22T00:00:00Z"},
               {"expiresAt", tomorrowNoon.toUTC().toString(Qt::ISODate).toStdString()},
               {"xpReward", 5},
               {"coinReward", 1},
               {"isDaily", false}};
    m_fake.fake.script("GET", challengesActivePath,
                       Fake::Answer::json(nlohmann::json::array({joined})));
    ASSERT_TRUE(show());
    ASSERT_TRUE(settledUntil([this] { return screen()->joined()->rowCount() == 1; }));
    const auto countdown = [this] {
        return screen()->joined()->get(0)[u"countdown"_s].toString();
    };
    EXPECT_EQ(countdown(), u"Ends tomorrow"_s);

    // One second into the 29th, about half a day is left: the wording turns with the calendar date
    // and not when a full day has gone by. startOfDay() gives the first valid moment of the date,
    // even where a clock change skips midnight.
    m_now = m_now.date().addDays(1).startOfDay().addSecs(1);
    // The countdown is read straight after this call, so check() has to reach the joined rows by
    // itself, without a new answer from the service.
    m_clock->check();
    EXPECT_EQ(countdown(), u"Ends today"_s);
}

TEST_F(ChallengesViewTest, AJoinIsAnnouncedByNameUntilItsBannerGoesByItself)
{
    ASSERT_TRUE(show());
    ASSERT_TRUE(
            settledUntil([this] { return m_view.isShown(u"challenges-joinable-review_week"_s); }));
    // The button is looked for inside this challenge's own card, because `challenges-start` does
    // not say which challenge it starts.
    m_view.click(m_view.findIn(m_view.find(u"challenges-joinable-review_week"_s),
                               u"challenges-start"_s));
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"challenges-started-banner"_s); }));
    EXPECT_EQ(m_view.text(u"challenge-started-name"_s), u"Review your week"_s);
    screenshotAll(u"challenges-started"_s);

    // Three seconds after it was shown, and not before.
    m_displayTime.advance(std::chrono::milliseconds(2999));
    EXPECT_EQ(screen()->startedChallengeName(), u"Review your week"_s);
    m_displayTime.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(screen()->startedChallengeName().isEmpty());
    // The name is empty as soon as the clock has moved, but the banner is waited for, since the
    // view may need to settle before it has gone.
    ASSERT_TRUE(settledUntil([this] { return !m_view.isShown(u"challenges-started-banner"_s); }));
}

TEST_F(ChallengesViewTest, ADetailStartsItsChallengeOnceHoweverOftenItIsPressed)
{
    // This screen model is made without its view and lends its detail models to the view under
    // test. refresh() is run to its end first, because the details are looked up by id among the
    // challenges it loads.
    ChallengesScreen challenges;
    TestSupport::runTask(challenges.refresh());
    QQuickItem *detail = m_view.load(
            u"ChallengeDetailView"_s,
            {{u"detail"_s, QVariant::fromValue(challenges.joinableDetail(u"review_week"_s))},
             {u"width"_s, challengesSize.width()},
             {u"height"_s, challengesSize.height()}},
            challengesSize);
    ASSERT_TRUE(detail);
    // Here `detail` is just a QQuickItem, which has no such member in C++, so the signal has to be
    // named by string and not by a member pointer.
    QSignalSpy closes(detail, SIGNAL(closeRequested()));
    // A challenge not yet joined shows its days and no progress. The joined one further down shows
    // its progress and no start button.
    EXPECT_TRUE(m_view.isShown(u"challenge-detail-days"_s));
    EXPECT_FALSE(m_view.isShown(u"challenge-detail-progress"_s));
    screenshotAll(u"challenge-detail-joinable"_s);

    m_view.click(u"challenge-detail-start"_s);
    // The second press follows before the test has waited for anything, so it meets an enrolment
    // already under way. One request and one wish to close show that it did nothing more.
    m_view.click(u"challenge-detail-start"_s);
    ASSERT_TRUE(runUntil([this] {
        return m_fake.fake.requestCount("POST", "user/challenges/{slug}/enroll/") == 1U;
    }));
    EXPECT_EQ(closes.count(), 1);

    // One detail screen stands at a time: the next one ends the model of the one before.
    m_view.clear();
    ChallengeDetailModel *joined = challenges.joinedDetail(u"user-challenge-takeaway"_s);
    ASSERT_TRUE(joined);
    m_view.load(u"ChallengeDetailView"_s,
                {{u"detail"_s, QVariant::fromValue(joined)},
                 {u"width"_s, challengesSize.width()},
                 {u"height"_s, challengesSize.height()}},
                challengesSize);
    EXPECT_TRUE(m_view.isShown(u"challenge-detail-progress"_s));
    EXPECT_FALSE(m_view.isShown(u"challenge-detail-start"_s));
    screenshotAll(u"challenge-detail-joined"_s);
    // Before the screen that owns the model goes.
    m_view.clear();
}

TEST_F(ChallengesViewTest, ARatingClosesAtOnceAndItsCompletionCelebratesLater)
{
    ASSERT_TRUE(show());
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"challenges-missions"_s); }));
    holdTheCompletion();
    ChallengeTransactionsSheet *rating = runTransactionsMission(u"user-challenge-rate"_s);
    ASSERT_TRUE(rating);
    EXPECT_EQ(rating->kind(), ChallengeTransactionsSheet::Rate);
    QSignalSpy closes(rating, &ChallengeTransactionsSheet::closeRequested);
    // Asking to close and sending the completion both start from this call. The close is counted
    // while the answer is still held, so it cannot depend on that answer.
    rating->finish();
    EXPECT_EQ(closes.count(), 1);
    // No sheet host stands in this window, so the test itself tells the screen that the sheet has
    // closed.
    screen()->closeSheet();

    const auto held = m_fake.heldRequest();
    ASSERT_TRUE(held);
    // The sheet has closed and the request is still open: closing alone must not start the
    // celebration.
    EXPECT_FALSE(screen()->celebrating());
    m_fake.fake.release(*held);
    ASSERT_TRUE(settledUntil([this] { return screen()->celebrating(); }));
    EXPECT_EQ(m_fake.fake.requestCount("POST", challengesCompletePath), 1U);
}

TEST_F(ChallengesViewTest, ACompletionUnderASheetIsCelebratedOnceTheSheetHasGone)
{
    QQuickItem *window = showUnderSheets();
    ASSERT_TRUE(window);
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"challenges-missions"_s); }));
    holdTheCompletion();
    ChallengeTransactionsSheet *rating = runTransactionsMission(u"user-challenge-rate"_s);
    ASSERT_TRUE(rating);
    ASSERT_TRUE(m_view.waitFor(u"rate-purchase-sheet"_s));
    rating->finish();
    // The rating's own sheet has to be gone before the plain one comes, or it would be unclear
    // which of the two held the celebration back.
    ASSERT_TRUE(settledUntil([this] { return m_sheets.depth() == 0; }));
    const auto held = m_fake.heldRequest();
    ASSERT_TRUE(held);

    QVariant sheet;
    // A QML function without declared types hands its result back as a QVariant, so that is the
    // type asked for. It holds the sheet, which is dismissed at the end.
    QMetaObject::invokeMethod(window, "presentSheet", Q_RETURN_ARG(QVariant, sheet));
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"plain-sheet"_s); }));
    m_fake.fake.release(*held);
    // The completion has come: its reward is known, its celebration waits.
    ASSERT_TRUE(settledUntil([this] { return screen()->celebrationXp() > 0; }));
    // The reward and `celebrating` are separate: a reward above zero while this is false means the
    // answer has come and waits for the sheet. Without the reward, that could not be told from an
    // answer still on its way.
    EXPECT_FALSE(screen()->celebrating());
    EXPECT_FALSE(m_view.find(u"confetti-overlay"_s)) << "the celebration showed behind the sheet";

    // The answer came earlier, so the sheet's going is what has to start the celebration now.
    QMetaObject::invokeMethod(sheet.value<QObject *>(), "dismiss");
    EXPECT_TRUE(settledUntil([this] { return m_view.isShown(u"confetti-overlay"_s); }));
}

// The review and rate sheets go cleanly however they go: closed while they stand, the screen
// taken away from under the window's sheets by a sign-out while they stand or while they still
// make their content, or the screen and its sheets taken away at once. Nothing the sheet reads goes
// before it (the gate on what QML prints fails a TypeError), and the model goes once the sheet has.
TEST_F(ChallengesViewTest, TheReviewAndRateSheetsKeepTheirModelUntilTheyHaveGone)
{
    const struct
    {
        const char *name;
        QString mission;
        QString shown;
    } sheets[] = {
            {"rate a purchase", u"user-challenge-rate"_s, u"rate-purchase-sheet"_s},
            {"review yesterday", u"user-challenge-review-yesterday"_s,
             u"review-transactions-sheet"_s},
    };
    // Two sheets by four ways make eight rounds, each in a window of its own. SignedOutBuilding
    // differs from SignedOut in not waiting for the sheet's content to be shown.
    enum class Going { ClosedShown, SignedOutBuilding, SignedOut, TakenWithTheScreen };
    for (const auto &sheet : sheets) {
        for (const Going going : {Going::ClosedShown, Going::SignedOutBuilding, Going::SignedOut,
                                  Going::TakenWithTheScreen}) {
            SCOPED_TRACE(testing::Message() << sheet.name << ", way " << int(going));
            QQuickItem *root = showUnderSheets();
            ASSERT_TRUE(root);
            ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"challenges-missions"_s); }));
            // A QPointer turns null when its object is destroyed, so the test can watch for the
            // model's end without owning it or holding a dangling pointer.
            const QPointer<ChallengeTransactionsSheet> model
                    = runTransactionsMission(sheet.mission);
            ASSERT_TRUE(model);
            // The sheet has come and begins to make its content.
            QQuickItem *chrome = root->findChild<QQuickItem *>(u"sheet-1"_s);
            ASSERT_TRUE(chrome);
            if (going != Going::SignedOutBuilding)
                ASSERT_TRUE(m_view.waitFor(sheet.shown));
            if (going == Going::TakenWithTheScreen) {
                // The sheet host goes with the rest of the view here, so this way does not wait
                // for the depth to fall and goes straight on to the model's end.
                m_view.clear();
            } else {
                if (going == Going::ClosedShown)
                    QMetaObject::invokeMethod(chrome, "dismiss");
                if (going == Going::SignedOut || going == Going::SignedOutBuilding) {
                    // The screen goes first and the sheets after it. In between, the sheet stands
                    // without the screen that asked for it, and would be left reading a destroyed
                    // model if that model went with the screen.
                    root->setProperty("signedIn", false);
                    m_sheets.endAll();
                }
                EXPECT_TRUE(settledUntil([this] { return m_sheets.depth() == 0; }));
            }
            EXPECT_TRUE(runUntil([&] {
                m_view.settle();
                // deleteLater() takes effect when its DeferredDelete event is delivered, which
                // plain event processing can leave waiting in a test without a running main loop.
                // Sending these events on each pass lets the model go within the wait.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return !model;
            })) << "the model outlived its sheet";
            m_view.clear();
        }
    }
}

// A mission's press presents its sheet from its own handler, made with the model the screen asks
// for it with, before the event loop has run; another mission's request while it stands asks
// for nothing and leaves it as it is. Once it has gone, the keyboard is back on the button pressed
// and the model goes.
TEST_F(ChallengesViewTest, AMissionsPressPresentsItsSheetWithItsModelAtOnceAndOnlyOnce)
{
    const struct
    {
        const char *name;
        QString mission;
        QString shown;
    } missions[] = {
            {"the daily trivia", u"user-challenge-trivia"_s, u"daily-challenge-sheet"_s},
            {"rate a purchase", u"user-challenge-rate"_s, u"rate-purchase-sheet"_s},
            {"review yesterday", u"user-challenge-review-yesterday"_s,
             u"review-transactions-sheet"_s},
    };
    ASSERT_TRUE(showUnderSheets());
    ASSERT_TRUE(settledUntil([this] { return m_view.shownTexts().contains(u"Daily trivia"_s); }));
    // Key presses and active focus need an active window, and both the Escape and the focus check
    // below rely on them.
    m_view.activate();
    for (const auto &mission : missions) {
        SCOPED_TRACE(mission.name);
        // New spies for each mission start from nothing, so asked() counts the requests made
        // during this round, over the three kinds of sheet together.
        QSignalSpy daily(screen(), &ChallengesScreen::dailySheetRequested);
        QSignalSpy reviews(screen(), &ChallengesScreen::reviewSheetRequested);
        QSignalSpy ratings(screen(), &ChallengesScreen::rateSheetRequested);
        const auto asked = [&] {
            return daily.count() + reviews.count() + ratings.count();
        };
        QQuickItem *card = m_view.find(u"challenges-mission-"_s + mission.mission);
        ASSERT_TRUE(card);
        // A card further down may lie outside the window, where a click would not reach its
        // button.
        m_view.scrollTo(card);
        QQuickItem *button = m_view.findIn(card, u"challenges-mission-action"_s);
        m_view.click(button);
        // Nothing is settled between the click and this count, so a request put off to the event
        // loop would fail here.
        ASSERT_EQ(asked(), 1);
        // Just one spy holds a request at this point, as the count above made sure, and this picks
        // that one whatever kind of sheet the mission opens.
        const QSignalSpy &spy = !daily.isEmpty() ? daily : !reviews.isEmpty() ? reviews : ratings;
        const QPointer<QObject> model = spy.first().first().value<QObject *>();
        ASSERT_TRUE(model);
        EXPECT_EQ(m_view.presentedSheetProperties().value(u"model"_s).value<QObject *>(),
                  model.data());
        EXPECT_EQ(m_sheets.depth(), 1);

        // The loop includes the mission whose sheet is standing, so asking again for the same one
        // is covered too. If these requests got through, the count would be 4 and not 1.
        for (const auto &other : missions)
            screen()->runMission(other.mission);
        EXPECT_EQ(asked(), 1);
        ASSERT_TRUE(m_view.waitFor(mission.shown));
        EXPECT_EQ(m_sheets.depth(), 1);
        EXPECT_EQ(m_view.presentedSheetProperties().value(u"model"_s).value<QObject *>(),
                  model.data());

        m_view.press(Qt::Key_Escape);
        EXPECT_TRUE(settledUntil([this] { return m_sheets.depth() == 0; }));
        // `button` was found before the sheet opened, so this also needs the card to have stayed
        // the same item while the sheet stood.
        EXPECT_TRUE(button->hasActiveFocus());
        EXPECT_TRUE(runUntil([&] {
            m_view.settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !model;
        })) << "the model outlived its sheet";
    }
}

// A screen reader hears each sheet a mission opens as a dialog named by its title the moment it
// opens, and reaches nothing in it without a name, in either language.
TEST_F(ChallengesViewTest, EachSheetOfTheMissionsIsANamedDialogWithEveryControlNamed)
{
    ASSERT_TRUE(showUnderSheets());
    ASSERT_TRUE(settledUntil([this] { return m_view.isShown(u"challenges-missions"_s); }));
    m_view.activate();
    // Makes the opening step for one mission. The card is looked up when the step runs and not
    // when it is made, because a switch of language has the missions asked for again and an item
    // found earlier may be gone by then.
    const auto go = [this](const QString &missionId) {
        // `missionId` refers to the caller's temporary string. Capturing with `=` copies it into
        // the inner lambda, which runs after that temporary has ended.
        return [=, this] {
            QQuickItem *mission = m_view.find(u"challenges-mission-"_s + missionId);
            ASSERT_TRUE(mission);
            m_view.scrollTo(mission);
            m_view.click(TestSupport::ViewHarness::findIn(mission, u"challenges-mission-action"_s));
        };
    };
    // An entry says how to open a sheet, which item shows that it stands and the title it is heard
    // by. The trivia also gives a Spanish title, as its wording comes from the service; the other
    // two leave that field at its default.
    expectEachSheetHeardAsANamedDialog({
            {.name = "the daily trivia",
             // A new language has the screen ask for its missions again: the trivia's sheet is
             // opened once its mission is worded in that language, as the service answers it.
             .open =
                     [=, this] {
                         // The name is chosen when the sheet is being opened, as the language then
                         // may differ from the one in use when this list was built.
                         const QString name
                                 = AppLanguage::currentLocale().language() == QLocale::Spanish
                                 ? u"Trivia del día"_s
                                 : u"Daily trivia"_s;
                         ASSERT_TRUE(
                                 settledUntil([&] { return m_view.shownTexts().contains(name); }));
                         // go() gives back a function, and the second pair of parentheses runs it
                         // now that the mission is worded in the current language.
                         go(u"user-challenge-trivia"_s)();
                     },
             .shown = u"daily-challenge-sheet"_s,
             .englishTitle = u"Daily trivia"_s,
             .servicesSpanishTitle = u"Trivia del día"_s},
            {"rate a purchase", go(u"user-challenge-rate"_s), u"rate-purchase-sheet"_s,
             u"Worth It?"_s},
            {"review yesterday", go(u"user-challenge-review-yesterday"_s),
             u"review-transactions-sheet"_s, u"Review Yesterday"_s},
    });
}

} // namespace ChallengesViewTests
