/*
 * Walks the onboarding intro by keys, swipes, dots and clicks, through four picture pages and the
 * goals page that ends it. SetUp loads the view over a fake goals service, whose loads and saves
 * stay pending until a test answers them, and over a callback that counts how often the intro
 * finished. The helpers read the page number, the selected page item and the analytics events, so
 * a test can compare what the user sees with what was reported. Pages cross over with a fade, so
 * tests that depend on a page being fully shown wait for its opacity.
 */
#include "Views/ViewTest.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingAnalyticsClient.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Onboarding/FakeOnboardingGoalsService.h"
#include "ViewModels/Onboarding/IntroScreen.h"
#include "ViewModels/Onboarding/IntroViewModel.h"
#include "ViewModels/ScreenWiring.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QQuickItem>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The order matters to the test that stores picks: save stands before track here, and the picks
// are sent in that order although they are clicked the other way round.
const OnboardingGoals offered {{{u"save"_s, u"Save more"_s, u"Put money aside each payday"_s},
                                {u"debt"_s, u"Pay off debt"_s, u"Clear what you owe sooner"_s},
                                {u"track"_s, u"Track spending"_s, u"See where it all goes"_s},
                                {u"bills"_s, u"Beat the bills"_s, u"Never miss a due date"_s}},
                               {}};

class IntroViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Counts instead of setting a flag, so finishing twice would be noticed too.
        const auto finishIntro = [this] {
            ++m_finishes;
        };
        // The wiring keeps its own copy of the dependencies, whose service pointer is the one the
        // tests answer through m_service.
        ScreenWiring<IntroScreen>::install(
                [dependencies = IntroScreen::Dependencies {m_service, finishIntro}] {
                    return dependencies;
                });
        // The host gives the intro its whole column.
        m_intro = m_view.load(u"IntroView"_s, {{u"width"_s, 720}, {u"height"_s, 760}}, {720, 760});
        // A failure here keeps the test body from running, so the tests use m_intro without
        // checking it.
        ASSERT_NE(m_intro, nullptr);
    }

    // The page number counts from 0, so 0 to 3 are the picture pages and 4 is the goals page.
    int page() const
    {
        return m_intro->property("pages").value<QObject *>()->property("page").toInt();
    }

    // The event goes straight to the window, as a key press without a release, and is handled
    // before the call returns; settling then lets the view catch up.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&m_view.window(), &event);
        m_view.settle();
    }

    // One two-finger gesture, its horizontal deltas event by event.
    void swipe(std::initializer_list<int> deltas)
    {
        // The middle of the 720 by 760 view, so the gesture lands on the pages.
        const QPointF centre(360, 380);
        const auto send = [&](Qt::ScrollPhase phase, int dx) {
            // The pixel delta carries the distance itself and the angle delta twice as much.
            QWheelEvent event(centre, centre, QPoint(dx, 0), QPoint(dx * 2, 0), Qt::NoButton,
                              Qt::NoModifier, phase, false);
            QCoreApplication::sendEvent(&m_view.window(), &event);
        };
        // The begin and end events carry no distance. They frame the updates, so that all deltas
        // between them count as one gesture.
        send(Qt::ScrollBegin, 0);
        for (const int dx : deltas)
            send(Qt::ScrollUpdate, dx);
        send(Qt::ScrollEnd, 0);
        m_view.settle();
    }

    // The page the pager has selected, whether or not its fade-in has finished.
    QString shownPage() const
    {
        const auto *page
                = m_view.find(u"intro-pages"_s)->property("selectedPage").value<QQuickItem *>();
        return page ? page->objectName() : QString();
    }

    // Clicks its dot and lets the goals page fade in fully.
    void showGoalsPage()
    {
        // Dots are numbered from 0 like the pages, so this is the fifth.
        m_view.click(u"page-dot-4"_s);
        QQuickItem *goalsPage = m_view.find(u"onboarding-goals"_s);
        TestSupport::runUntil([&] { return goalsPage->opacity() == 1; });
    }

    bool shows(const QString &name) const
    {
        // An item that does not exist counts as not shown, the same as a hidden one.
        const QQuickItem *item = m_view.find(name);
        return item && item->isVisible();
    }

    QStringList sent() const
    {
        QStringList sent;
        // Written as event and page joined by a colon. An event without a page ends in the colon,
        // as in "onboarding_goals_continued:".
        for (const auto &capture : m_analytics.client().captures)
            sent.append(capture.event + u':' + capture.properties.value(u"page"_s));
        return sent;
    }

    // Installed with the fixture, before SetUp loads the view, so the event for the first page is
    // caught as well.
    TestSupport::RecordingAnalyticsClient::Installation m_analytics;
    std::shared_ptr<FakeOnboardingGoalsService> m_service
            = std::make_shared<FakeOnboardingGoalsService>();
    int m_finishes = 0;
    QQuickItem *m_intro = nullptr;
};

TEST_F(IntroViewTest, OpensOnTheFirstPageAndReportsIt)
{
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(shownPage(), u"intro-page-0"_s);
    EXPECT_FALSE(shows(u"intro-page-1"_s));
    // The whole list is compared, so a second report of the opening page would fail the test.
    EXPECT_EQ(sent(), QStringList {u"intro_page_viewed:safe_to_spend"_s});
    screenshotAll(u"intro-first-page"_s);
}

TEST_F(IntroViewTest, TheLeavingPageHasGoneBeforeTheNextOneShows)
{
    // Both pages exist from the start, which allows them to be watched throughout the change.
    QQuickItem *first = m_view.find(u"intro-page-0"_s);
    QQuickItem *second = m_view.find(u"intro-page-1"_s);
    ASSERT_TRUE(first && second);
    const auto showing = [](const QQuickItem *page) {
        return page->isVisible() && page->opacity() > 0;
    };
    press(Qt::Key_Right);
    bool overlapped = false;
    EXPECT_TRUE(TestSupport::runUntil([&] {
        // Checked at every poll and kept once true, so a single moment with both pages showing is
        // enough to fail, even if it has passed by the end.
        overlapped = overlapped || (showing(first) && showing(second));
        return second->opacity() == 1;
    }));
    EXPECT_FALSE(overlapped) << "both headings showed at once";
    EXPECT_FALSE(first->isVisible());
}

// A screen reader names the screen the keyboard is in, in either language, and reaches nothing in
// it without a name.
TEST_F(IntroViewTest, AScreenReaderHearsTheIntroByItsName)
{
    QQuickItem *intro = m_view.find(u"intro"_s);
    ASSERT_TRUE(intro);
    QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(intro);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->role(), QAccessible::Pane);
    for (const auto &[language, name] :
         {std::pair {u"en"_s, u"Introduction"_s}, std::pair {u"es"_s, u"Introducción"_s}}) {
        // The names are checked after a live switch of language, with the view still loaded, so
        // they must follow the switch.
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        EXPECT_EQ(m_view.accessibleName(u"intro"_s), name);
        EXPECT_EQ(m_view.unnamedControls(), QStringList());
    }
    useLanguage(u"en"_s);
}

// The window's smallest height and a short one: every picture stands whole above the page dots,
// in both languages.
TEST_F(IntroViewTest, AShortWindowKeepsEachPictureClearOfThePageDots)
{
    for (const int height : {560, 600}) {
        // The view is loaded again for each height, and m_intro then points to the new one.
        m_intro = m_view.load(u"IntroView"_s, {{u"width"_s, 720}, {u"height"_s, height}},
                              {720, height});
        ASSERT_NE(m_intro, nullptr);
        for (const QString &language : {u"en"_s, u"es"_s}) {
            useLanguage(language);
            const QQuickItem *dots = m_view.find(u"intro-dots"_s);
            const qreal dotsTop = dots->mapToScene({0, 0}).y();
            // Covers the picture pages only. They are measured without being turned to, since
            // their geometry can be read while they are not selected.
            for (int index = 0; index < 4; ++index) {
                SCOPED_TRACE(QString(language + u' ' + QString::number(height) + u' '
                                     + QString::number(index))
                                     .toStdString());
                QQuickItem *page = m_view.find(u"intro-page-"_s + QString::number(index));
                // Every picture page has an item of this name, so the search is kept within the
                // page at hand.
                const QQuickItem *picture
                        = TestSupport::ViewHarness::findIn(page, u"intro-picture"_s);
                ASSERT_TRUE(picture);
                EXPECT_GE(picture->width(), IntroViewModel::pictureMinimumWidth);
                // Both edges are measured in the scene, where picture, page and dots can be
                // compared whatever their parents are.
                const QRectF frame = picture->mapRectToScene(picture->boundingRect());
                EXPECT_LE(frame.bottom(), dotsTop);
                EXPECT_GE(frame.top(), page->mapToScene({0, 0}).y()) << "cut off at the top";
            }
        }
        // The picture of each appearance loads in the background; 1 is Image.Ready.
        const QQuickItem *shown = TestSupport::ViewHarness::findIn(m_view.find(u"intro-page-0"_s),
                                                                   u"intro-picture"_s);
        for (const QString &language : {u"en"_s, u"es"_s}) {
            useLanguage(language);
            for (const QStringView scheme : {u"light", u"dark"}) {
                useScheme(scheme);
                EXPECT_TRUE(TestSupport::runUntil(
                        [&] { return shown->property("status").toInt() == 1; }));
                m_view.screenshot(u"intro-720x"_s + QString::number(height) + u'-' + language + u'-'
                                  + scheme);
            }
        }
        // Back to the first language and the light scheme, so the next height is measured from the
        // same start.
        useLanguage(u"en"_s);
        useScheme(u"light");
    }
}

TEST_F(IntroViewTest, ArrowKeysTurnOnePageEachAndModifiedOnesNone)
{
    // Two presses lead from page 0 to page 2, and one back to page 1, where the modified keys must
    // leave it.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(page(), 2);
    EXPECT_EQ(shownPage(), u"intro-page-2"_s);
    press(Qt::Key_Left);
    EXPECT_EQ(page(), 1);
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(page(), 1);
}

// The intro takes the keyboard as it comes, on the current page's dot, so that a screen reader
// says where the user is; the dot tells the page's heading, and the keyboard goes along with the
// pages the arrows turn.
TEST_F(IntroViewTest, TheKeyboardLandsOnTheCurrentDotWhichTellsThePagesHeading)
{
    // Focus may arrive after the page has turned, so it is awaited. The item is looked up at each
    // poll.
    const auto focusedIs = [&](const QString &name) {
        return TestSupport::runUntil(
                [&] { return m_view.window().activeFocusItem() == m_view.find(name); });
    };
    const auto heard = [&](const QString &dot) {
        // The heading is the dot's accessible description, separate from its name.
        return QAccessible::queryAccessibleInterface(m_view.find(dot))
                ->text(QAccessible::Description);
    };
    const auto heading = [&] {
        return m_view.find(u"intro-pages"_s)
                ->property("selectedPage")
                .value<QQuickItem *>()
                ->property("heading")
                .toString();
    };
    ASSERT_TRUE(focusedIs(u"page-dot-0"_s));
    EXPECT_FALSE(heading().isEmpty());
    EXPECT_EQ(heard(u"page-dot-0"_s), heading());

    // What was said on opening is dropped, so the announcement found below belongs to the key
    // press.
    m_view.screenReader().forget();
    press(Qt::Key_Right);
    ASSERT_TRUE(focusedIs(u"page-dot-1"_s));
    EXPECT_EQ(heard(u"page-dot-1"_s), heading());
    EXPECT_EQ(heard(u"page-dot-0"_s), QString()) << "only the current page's dot tells it";
    // The spoken number counts from 1 and includes the goals page: page index 1 is "Page 2 of 5".
    EXPECT_TRUE(m_view.screenReader().said().join(u'\n').contains(u"Page 2 of 5"_s))
            << m_view.screenReader().said().join(u'\n').toStdString();

    showGoalsPage();
    // The goals page is titled by its own text item, and its dot must tell the same words.
    EXPECT_EQ(heard(u"page-dot-4"_s), m_view.text(u"onboarding-goals-title"_s));
}

TEST_F(IntroViewTest, ASwipeBeyondTheThresholdTurnsOnePage)
{
    // The deltas add up to 120, far more than one turn needs, and still turn a single page.
    swipe({30, 30, 30, 30});
    EXPECT_EQ(page(), 1) << "one page however long the swipe";
    // These add up to 39 and turn nothing, while the 45 in the other direction below does;
    // positive deltas go forward, negative ones back.
    swipe({20, 19});
    EXPECT_EQ(page(), 1) << "a short swipe turns none";
    swipe({-45});
    EXPECT_EQ(page(), 0);
}

TEST_F(IntroViewTest, SkipShowsUntilTheGoalsPageAndFinishesFromTheBudgetsPage)
{
    m_view.click(u"page-dot-4"_s);
    EXPECT_EQ(page(), 4);
    EXPECT_EQ(shownPage(), u"onboarding-goals"_s);
    EXPECT_FALSE(shows(u"intro-skip"_s));
    // One page back from the goals the skip button returns, so its absence depends on the page and
    // not on having been to the goals.
    press(Qt::Key_Left);
    EXPECT_EQ(page(), 3);
    ASSERT_TRUE(shows(u"intro-skip"_s));

    m_view.click(u"intro-skip"_s);
    EXPECT_EQ(m_finishes, 1);
    // The event names the page the user skipped from, here the last one before the goals.
    EXPECT_EQ(sent().last(), u"intro_skipped:budgets"_s);
}

TEST_F(IntroViewTest, TheGoalsPageStoresThePicksAndFinishesTheIntro)
{
    press(Qt::Key_Right);
    // Turning between picture pages asks for no goals.
    EXPECT_EQ(m_service->loads.count(), 0);
    showGoalsPage();
    ASSERT_EQ(m_service->loads.count(), 1) << "the goals load when their page shows";
    m_service->loads.answer(0, offered);
    m_view.settle();
    // With nothing picked the button offers to skip; the first pick changes its words.
    EXPECT_EQ(m_view.text(u"onboarding-goals-continue"_s), u"Skip for now"_s);

    m_view.click(u"onboarding-goal-track"_s);
    m_view.click(u"onboarding-goal-save"_s);
    EXPECT_EQ(m_view.text(u"onboarding-goals-continue"_s), u"Continue"_s);
    screenshotAll(u"intro-goals"_s);

    m_view.click(u"onboarding-goals-continue"_s);
    // One request with both picks, in the order the goals were offered.
    ASSERT_EQ(m_service->sentIDs, QList<QStringList> {(QStringList {u"save"_s, u"track"_s})});
    EXPECT_EQ(m_finishes, 0) << "not before the picks are stored";
    // Only this answer lets the intro finish, so picks that are still being saved hold it open.
    m_service->saves.answer(0, offered);
    m_view.settle();
    EXPECT_EQ(m_finishes, 1);
    EXPECT_TRUE(sent().contains(u"onboarding_goals_continued:"_s));
}

TEST_F(IntroViewTest, AFailedLoadOffersTryAgainAndStillLetsTheUserOn)
{
    showGoalsPage();
    // The first load is call 0; the retry below makes a second one, answered as call 1.
    m_service->loads.fail(0);
    m_view.settle();
    EXPECT_TRUE(shows(u"onboarding-goals-failure"_s));
    screenshotAll(u"intro-goals-failed"_s);

    m_view.click(u"onboarding-goals-retry"_s);
    // The failure goes as soon as the retry is clicked, before any answer has come.
    EXPECT_FALSE(shows(u"onboarding-goals-failure"_s));
    m_service->loads.answer(1, offered);
    m_view.settle();
    EXPECT_TRUE(shows(u"onboarding-goal-debt"_s));

    // Without picks there is nothing to store, so the intro finishes at once and no save is sent.
    m_view.click(u"onboarding-goals-continue"_s);
    EXPECT_EQ(m_finishes, 1);
    EXPECT_TRUE(m_service->sentIDs.isEmpty());
}

} // namespace
