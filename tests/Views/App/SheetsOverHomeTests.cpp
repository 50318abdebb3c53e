#include "Views/App/MainTabViewTest.h"

#include "Services/BankingService.h"
#include "Services/CoinStore.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/RecurringExpenseStore.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace SheetsOverHomeTests {

// What a person can click in a layer of the window: a card a click opens (a TapArea covers it) or
// a button, where it shows within every surface around it that clips.
struct Clickable
{
    QQuickItem *item;
    QRectF shown;
};

bool isClickable(const QQuickItem *item)
{
    return QByteArray(item->metaObject()->className()).startsWith("TapArea")
            || item->inherits("QQuickAbstractButton");
}

QRectF shownRect(const QQuickItem *item, const QQuickItem *layer)
{
    QRectF shown = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem *around = item->parentItem(); around && around != layer;
         around = around->parentItem()) {
        if (around->clip())
            shown &= around->mapRectToScene(around->boundingRect());
    }
    return shown;
}

void collectClickables(QQuickItem *item, const QQuickItem *layer, QList<Clickable> &found)
{
    for (QQuickItem *child : item->childItems()) {
        if (!child->isVisible() || child->opacity() < 0.05)
            continue;
        if (isClickable(child)) {
            if (const QRectF shown = shownRect(child, layer); !shown.isEmpty())
                found.append({child, shown});
        }
        collectClickables(child, layer, found);
    }
}

// A clickable by the nearest name around it and its kind, for a failure to point at.
QString describe(const QQuickItem *item)
{
    const QQuickItem *named = item;
    while (named && named->objectName().isEmpty())
        named = named->parentItem();
    return (named ? named->objectName() : u"(unnamed)"_s) + u' '
            + QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0);
}

// Each clickable's way of acting: a card's TapArea activates, a button clicks.
std::unique_ptr<QSignalSpy> spyOnAction(QQuickItem *item)
{
    return std::make_unique<QSignalSpy>(
            item, item->inherits("QQuickAbstractButton") ? SIGNAL(clicked()) : SIGNAL(activated()));
}

// Each item the keyboard rests on while this stands, by its name and the outermost named item
// around it, and those of them in `covered` (the window's content, under its sheets).
class KeyboardTrail
{
public:
    KeyboardTrail(const QQuickWindow &window, const QQuickItem *covered)
    {
        QObject::connect(&window, &QQuickWindow::activeFocusItemChanged, &m_watching,
                         [this, &window, covered] {
                             const QQuickItem *focused = window.activeFocusItem();
                             QString name = u"none"_s;
                             for (const QQuickItem *at = focused; at; at = at->parentItem()) {
                                 if (!at->objectName().isEmpty())
                                     name = at->objectName();
                             }
                             const QString step = (focused ? focused->objectName() : u"none"_s)
                                     + u" in "_s + name;
                             m_history << step;
                             if (covered->isAncestorOf(focused))
                                 m_under << step;
                         });
    }

    QStringList under() const { return m_under; }
    std::string history() const { return m_history.join(u" | "_s).toStdString(); }

private:
    QObject m_watching;
    QStringList m_history;
    QStringList m_under;
};

// Whether anything in `layer` shows the pointer over it: a hover handler or a hovered button.
QStringList hoveredIn(QQuickItem *layer)
{
    QStringList hovered;
    for (QObject *object : layer->findChildren<QObject *>()) {
        const bool handler = qstrcmp(object->metaObject()->className(), "QQuickHoverHandler") == 0;
        const bool button = object->inherits("QQuickAbstractButton");
        if ((handler || button) && object->property("hovered").toBool())
            hovered.append(object->parent()->objectName() + u'/' + object->objectName());
    }
    return hovered;
}

// Home in the main window with every sheet it presents, and the window's prompts.
class SheetsOverHomeTest : public MainTabViewTest
{
protected:
    void SetUp() override
    {
        // What the sheets load reaches the fake through the shared client, and home opens the
        // goal screens too; the main window's own stores are installed after it.
        TestSupport::shareSignedInClient(m_homeServer.fake.baseUrl());
        MainTabViewTest::SetUp();
        DashboardViewModel::setShared(m_home);
        RecurringExpenseStore::setShared(m_bills);
        auto dependencies = TestSupport::homeScreenDependencies(
                m_home, std::make_shared<TestSupport::FakeNotifications>(), m_router, m_bills);
        dependencies.goals = std::make_shared<GoalsHost>(ScreenWiring<GoalsHost>::dependencies());
        ScreenWiring<DashboardScreen>::install([dependencies] { return dependencies; });
        m_root = loadWindow();
        ASSERT_TRUE(m_root);
        showHome();
    }

    // Home once its first load has ended, with nothing over it: the day's prompt and the
    // check-in's confetti come with the first showing.
    void showHome()
    {
        ASSERT_TRUE(m_view.waitFor(u"dashboard"_s));
        ASSERT_TRUE(runUntil([&] { return m_home->hasLoaded() && !m_home->isLoading(); }));
        // The check-in may have reached a new level, which the next profile read tells of and
        // a screen then celebrates: it is read and put away here with the rest.
        runTask(CoinStore::shared()->refresh());
        CoinStore::shared()->levelUpCelebrated();
        m_view.settle();
        screen()->sheets()->close(HomeSheets::Sheet::DailyPrompt);
        screen()->celebrations()->dismissCheckInConfetti();
        ASSERT_TRUE(runUntil([&] {
            m_view.settle();
            return m_sheets.depth() == 0 && !m_sheets.covers(0);
        }));
    }

    DashboardScreen *screen() const
    {
        QQuickItem *view = m_view.find(u"dashboard"_s);
        return view ? view->findChild<DashboardScreen *>() : nullptr;
    }

    // The window's content under its sheets.
    QQuickItem *contentLayer() const
    {
        for (QQuickItem *child : m_root->childItems()) {
            if (child->inherits("WindowLayer"))
                return child;
        }
        return nullptr;
    }

    // The panel of the sheet on top.
    QRectF topPanel() const
    {
        QRectF top;
        int depth = -1;
        for (auto *panel : m_root->findChildren<QQuickItem *>(u"sheet-panel"_s)) {
            const QQuickItem *sheet = panel->parentItem()->parentItem();
            const int sheetDepth = sheet->property("presenterDepth").toInt();
            if (panel->isVisible() && sheetDepth > depth) {
                depth = sheetDepth;
                top = panel->mapRectToScene(panel->boundingRect());
            }
        }
        return top;
    }

    // The clickables under the top sheet's panel, each with the point of the panel above it.
    QList<Clickable> coveredClickables() const
    {
        QList<Clickable> all;
        QQuickItem *layer = contentLayer();
        collectClickables(layer, layer, all);
        const QRectF panel = topPanel();
        QList<Clickable> covered;
        for (const Clickable &clickable : all) {
            if (const QRectF under = clickable.shown & panel; !under.isEmpty())
                covered.append({clickable.item, under});
        }
        return covered;
    }

    // Each sheet home presents, the way it comes, the item it shows and its title as a screen
    // reader hears it in English.
    struct HomeSheet
    {
        const char *name;
        std::function<void()> open;
        QString shown;
        QString title;
    };
    std::vector<HomeSheet> homeSheets()
    {
        WhatsNewItem news;
        news.id = u"wn-1"_s;
        news.title = u"Budgets that roll over"_s;
        return {
                {"rewards", [this] { screen()->openRewards(); }, u"rewards"_s, u"Rewards"_s},
                {"store", [this] { m_view.click(u"dashboard-store"_s); }, u"store"_s, u"Store"_s},
                {"leaderboard", [this] { m_view.click(u"dashboard-leaderboard"_s); },
                 u"leaderboard"_s, u"Leaderboard"_s},
                {"notifications", [this] { m_view.click(u"dashboard-notifications"_s); },
                 u"notifications-sheet"_s, u"Notifications"_s},
                {"daily prompt",
                 [this] { screen()->sheets()->open(HomeSheets::Sheet::DailyPrompt); },
                 u"daily-prompt"_s, u"Your daily challenges are ready"_s},
                // Named by a title of ours until the service's words for it have come.
                {"disclosure",
                 [this] { screen()->sheets()->open(HomeSheets::Sheet::CDRDisclosure); },
                 u"cdr-disclosure"_s, u"Email Summaries"_s},
                {"level-up", [this] { m_home->setShowLevelUp(true); }, u"level-up"_s,
                 u"Level up"_s},
                {"goal suggestions",
                 [this] { screen()->sheets()->open(HomeSheets::Sheet::GoalSuggestions); },
                 u"goal-suggestions-sheet"_s, u"Start your savings journey"_s},
                {"goal form", [this] { screen()->sheets()->open(HomeSheets::Sheet::GoalForm); },
                 u"goal-form"_s, u"New Goal"_s},
                {"budget setup",
                 [this] { screen()->sheets()->open(HomeSheets::Sheet::BudgetSetup); },
                 u"budget-setup"_s, u"Set Your Budgets"_s},
                {"connect bank",
                 [this] { screen()->sheets()->open(HomeSheets::Sheet::ConnectBank); },
                 u"connect-bank-view"_s, u"Connect your bank."_s},
                {"what's new",
                 [this, news] {
                     m_whatsNew->setSheet(WhatsNewSheet {QUuid::createUuid(), {news}});
                 },
                 u"whats-new-sheet"_s, u"What's New"_s},
                {"review", [this] { m_review->present(); }, u"review-prompt"_s,
                 u"Enjoying Orvanta?"_s},
                {"passkey offer", [] { PasskeyPromptStore::shared()->setPresented(true); },
                 u"passkey-prompt"_s, u"Sign in faster with a passkey"_s},
        };
    }

    void closeEverySheet()
    {
        m_sheets.requestClose();
        if (DashboardScreen *home = screen()) {
            const QMetaEnum sheets = QMetaEnum::fromType<HomeSheets::Sheet>();
            for (int index = 0; index < sheets.keyCount(); ++index)
                home->sheets()->close(HomeSheets::Sheet(sheets.value(index)));
        }
        m_review->setPresented(false);
        PasskeyPromptStore::shared()->setPresented(false);
        m_whatsNew->setSheet(std::nullopt);
        runUntil([&] {
            m_view.settle();
            return m_sheets.depth() == 0;
        });
        // The test runs inside an event: only an explicit flush deletes the closed sheets, which
        // would otherwise still be found by the names of what they held.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The recurring bills home waits for, from the fake service rather than held for the test.
    std::shared_ptr<RecurringExpenseStore> m_bills = std::make_shared<RecurringExpenseStore>(
            std::make_shared<BankingService>(m_homeServer.client()));
    QQuickItem *m_root = nullptr;
};

// Whatever a person does on a sheet, nothing under it acts: a click on the sheet above each card
// and button of home that it covers, a hover there and a turn of the wheel reach the sheet alone.
// A click the sheet itself answers may close it or take the window elsewhere; the sheet is then
// shown again over home before the next click, while it still comes.
TEST_F(SheetsOverHomeTest, NothingUnderASheetTakesAPressAHoverOrAWheel)
{
    for (const HomeSheet &sheet : homeSheets()) {
        SCOPED_TRACE(sheet.name);
        const auto showSheet = [&] {
            if (m_router->selection() != 0) {
                closeEverySheet();
                m_router->setSelection(0);
                showHome();
            }
            if (!m_view.isShown(sheet.shown)) {
                closeEverySheet();
                sheet.open();
            }
            return m_view.waitFor(sheet.shown) != nullptr;
        };
        ASSERT_TRUE(showSheet());
        const qsizetype covered = coveredClickables().size();
        ASSERT_GT(covered, 0) << "the sheet covers something to click";

        auto *scroll = m_view.find(u"dashboard-scroll"_s);
        const qreal scrolled = scroll->property("contentY").toReal();
        const QPointF centre = topPanel().center();
        QWheelEvent wheel(centre, m_root->window()->mapToGlobal(centre), {}, {0, -360},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_root->window(), &wheel);
        m_view.settle();
        EXPECT_EQ(scroll->property("contentY").toReal(), scrolled) << "home did not scroll";

        // An earlier click may have asked the service for something whose answer closes the
        // sheet (the disclosure's decline), and that answer may land at any turn of the event
        // loop: a step where the sheet went while the pointer moved is taken again over the
        // sheet shown anew, so that every press is made while the sheet stands.
        int sheetWentWhileHovering = 0;
        for (qsizetype index = 0; index < covered; ++index) {
            // A sheet the user has answered (the disclosure) does not come again.
            if (!showSheet())
                break;
            // Home is made again after the window went elsewhere: what it covers is found anew.
            const QList<Clickable> under = coveredClickables();
            if (index >= under.size())
                break;
            SCOPED_TRACE(describe(under.at(index).item).toStdString());
            const QPoint point = under.at(index).shown.center().toPoint();
            // Named now: what acts under the sheet may take home away with it.
            std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> actions;
            for (const Clickable &clickable : under)
                actions.emplace_back(describe(clickable.item), spyOnAction(clickable.item));

            QTest::mouseMove(m_root->window(), point);
            m_view.settle();
            if (!m_view.isShown(sheet.shown)) {
                ASSERT_LT(++sheetWentWhileHovering, 3) << "the sheet keeps going by itself";
                --index;
                continue;
            }
            EXPECT_EQ(hoveredIn(contentLayer()), QStringList());
            QTest::mouseClick(m_root->window(), Qt::LeftButton, {}, point);
            m_view.settle();
            QStringList acted;
            for (const auto &[name, spy] : actions) {
                if (!spy->isEmpty())
                    acted.append(name);
            }
            EXPECT_EQ(acted, QStringList()) << "acted under the sheet";
        }
        closeEverySheet();
    }
}

// A screen reader hears each sheet as a dialog named by its title the moment it shows, and
// reaches nothing in it without a name, in either language.
TEST_F(SheetsOverHomeTest, EverySheetIsHeardAsADialogNamedByItsTitleWithEachControlNamed)
{
    for (const QString &language : {u"en"_s, u"es"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        for (const HomeSheet &sheet : homeSheets()) {
            SCOPED_TRACE(sheet.name);
            closeEverySheet();
            m_view.screenReader().forget();
            sheet.open();
            ASSERT_TRUE(m_view.waitFor(sheet.shown));
            const QStringList dialogs
                    = m_view.screenReader().said().filter(QRegularExpression(u"^dialog: "_s));
            ASSERT_EQ(dialogs.size(), 1) << m_view.screenReader().said().join(u'\n').toStdString();
            if (language == u"en"_s)
                EXPECT_EQ(dialogs.first(), u"dialog: "_s + sheet.title);
            else
                EXPECT_GT(dialogs.first().size(), u"dialog: "_s.size());
            EXPECT_EQ(m_view.unnamedControls(), QStringList());
        }
        closeEverySheet();
    }
    useLanguage(u"en"_s);
}

// A pick in the day's prompt closes it and opens the challenge's sheet a moment later: the
// keyboard goes from the one sheet to the other without ever resting on the window the sheets
// cover, which a reader would speak ("Home panel…") between the two dialogs. The check-in's
// confetti, waiting for the sheets to go, does not take its turn in between.
TEST_F(SheetsOverHomeTest, APickInTheDailyPromptHandsTheKeyboardFromSheetToSheet)
{
    screen()->sheets()->open(HomeSheets::Sheet::DailyPrompt);
    QQuickItem *prompt = m_view.waitFor(u"daily-prompt"_s);
    ASSERT_TRUE(prompt);
    m_home->setShowCheckInConfetti(true);
    QQuickItem *card = nullptr;
    ASSERT_TRUE(runUntil([&] {
        card = TestSupport::ViewHarness::findIn(prompt, u"daily-challenge-card"_s);
        return card && TestSupport::ViewHarness::isInSight(card);
    }));
    m_view.activate();
    m_view.settle();
    m_view.screenReader().forget();
    const KeyboardTrail trail(m_view.window(), contentLayer());

    m_view.click(card);
    ASSERT_TRUE(runUntil([&] { return m_view.isShown(u"daily-challenge-sheet"_s); }));
    m_view.settle();
    EXPECT_EQ(trail.under(), QStringList()) << trail.history();
    const QStringList said = m_view.screenReader().said();
    EXPECT_EQ(said.filter(u"Home"_s), QStringList()) << said.join(u" | "_s).toStdString();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_TRUE(said.first().startsWith(u"dialog: "_s)) << said.join(u" | "_s).toStdString();
    EXPECT_FALSE(screen()->celebrations()->showsCheckInConfetti())
            << "it waits for the challenge's sheet";
}

// A sheet closed while another waits for its turn over the same layer (the passkey offer raised
// while the store is open) gives the keyboard straight to the one that comes: a reader hears the
// next dialog, never Home in the moment between. That one, closed in turn, gives the keyboard
// back where the first came from.
TEST_F(SheetsOverHomeTest, ASheetClosingGivesTheKeyboardToTheSheetWaitingForItsTurn)
{
    m_view.activate();
    QQuickItem *opener = m_view.find(u"dashboard-store"_s);
    ASSERT_TRUE(opener);
    opener->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(&m_view.window(), Qt::Key_Space);
    ASSERT_TRUE(m_view.waitFor(u"store"_s));
    PasskeyPromptStore::shared()->setPresented(true);
    m_view.settle();
    ASSERT_FALSE(m_view.isShown(u"passkey-prompt"_s)) << "it waits for the store to go";
    m_view.screenReader().forget();
    {
        const KeyboardTrail trail(m_view.window(), contentLayer());
        QTest::keyClick(&m_view.window(), Qt::Key_Escape);
        ASSERT_TRUE(m_view.waitFor(u"passkey-prompt"_s));
        m_view.settle();
        EXPECT_EQ(trail.under(), QStringList()) << trail.history();
    }
    const QStringList said = m_view.screenReader().said();
    EXPECT_EQ(said.filter(u"Home"_s), QStringList()) << said.join(u" | "_s).toStdString();
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.first(), u"dialog: Sign in faster with a passkey"_s)
            << said.join(u" | "_s).toStdString();

    QTest::keyClick(&m_view.window(), Qt::Key_Escape);
    ASSERT_TRUE(runUntil([&] { return m_sheets.depth() == 0; }));
    m_view.settle();
    EXPECT_EQ(m_view.window().activeFocusItem(), opener);
}

// The check-in's confetti, waiting behind the day's prompt, is heard as the prompt goes by its
// own name alone: what was earned, never Home's figures around it nor its texts a second time.
TEST_F(SheetsOverHomeTest, TheCheckInConfettiIsHeardByItsOwnName)
{
    screen()->sheets()->open(HomeSheets::Sheet::DailyPrompt);
    ASSERT_TRUE(m_view.waitFor(u"daily-prompt"_s));
    m_home->setShowCheckInConfetti(true);
    m_view.activate();
    m_view.settle();
    m_view.screenReader().forget();
    QStringList said;
    {
        const KeyboardTrail trail(m_view.window(), contentLayer());
        screen()->sheets()->close(HomeSheets::Sheet::DailyPrompt);
        ASSERT_TRUE(runUntil([&] {
            m_view.settle();
            return m_view.isShown(u"confetti-overlay"_s);
        }));
        said = m_view.screenReader().said();
        // Nothing of Home before the confetti takes the keyboard.
        ASSERT_FALSE(trail.under().isEmpty()) << trail.history();
        EXPECT_TRUE(trail.under().first().startsWith(u"confetti-overlay "_s)) << trail.history();
    }
    const QStringList focused = said.filter(QRegularExpression(u"^focus "_s));
    ASSERT_FALSE(focused.isEmpty()) << said.join(u" | "_s).toStdString();
    EXPECT_EQ(focused.first(), u"focus Button: Checked in!, +1 coin"_s)
            << said.join(u" | "_s).toStdString();
    QQuickItem *overlay = m_view.find(u"confetti-overlay"_s);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(overlay)->childCount(), 0);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(overlay)->text(QAccessible::Description),
              u"Tap anywhere to continue"_s);
}

// A screen reader follows the keyboard: each Tab, in a section and inside a sheet, is heard once,
// as the focus going to the control it reached, by that control's name, and a sheet is announced
// as it opens.
TEST_F(SheetsOverHomeTest, EachTabIsHeardAsTheFocusGoingToTheControlByItsName)
{
    m_view.activate();
    QQuickWindow *window = m_root->window();
    // Shift+Tab as a keyboard sends it: Backtab with Shift held.
    const auto expectEachTabHeard = [&](const QQuickItem *within, Qt::Key key = Qt::Key_Tab,
                                        Qt::KeyboardModifiers modifiers = {}) {
        for (int press = 0; press < 6; ++press) {
            m_view.screenReader().forget();
            QTest::keyClick(window, key, modifiers);
            m_view.settle();
            QQuickItem *focused = window->activeFocusItem();
            ASSERT_TRUE(focused);
            ASSERT_TRUE(within->isAncestorOf(focused)) << describe(focused).toStdString();
            const QString name
                    = QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
            SCOPED_TRACE(describe(focused).toStdString() + ", " + name.toStdString());
            EXPECT_FALSE(name.trimmed().isEmpty());
            const QStringList heard
                    = m_view.screenReader().said().filter(QRegularExpression(u"^focus "_s));
            // Once, where it went: never first by the name of a control the sheet covers.
            ASSERT_EQ(heard.size(), 1) << heard.join(u'\n').toStdString();
            EXPECT_TRUE(heard.first().endsWith(u": "_s + name)) << heard.first().toStdString();
        }
    };
    expectEachTabHeard(contentLayer());

    m_view.screenReader().forget();
    m_view.click(u"dashboard-store"_s);
    ASSERT_TRUE(m_view.waitFor(u"store"_s));
    EXPECT_TRUE(m_view.screenReader().said().contains(u"dialog: Store"_s))
            << m_view.screenReader().said().join(u'\n').toStdString();
    // Its cards, not only its close button, once the store has loaded them.
    ASSERT_TRUE(m_view.waitFor(u"store-card-price"_s));
    const QQuickItem *panel = m_view.find(u"store"_s);
    while (panel && panel->objectName() != u"sheet-panel"_s)
        panel = panel->parentItem();
    ASSERT_TRUE(panel);
    expectEachTabHeard(panel);
    expectEachTabHeard(panel, Qt::Key_Backtab, Qt::ShiftModifier);
    closeEverySheet();
}

// A section chosen by a command is said as it comes, by the title the window gives it, and a
// screen reader reaches nothing in it without a name, in either language.
TEST_F(SheetsOverHomeTest, EverySectionIsSaidAsItComesWithEachControlNamed)
{
    m_view.activate();
    const struct
    {
        int selection;
        const char *loaded;
        QString title;
    } sections[] = {
            {5, "transactions-table", u"Transactions"_s},
            {6, "recurring-summary", u"Recurring"_s},
            {1, "budget-row", u"Budgets"_s},
            {2, "planner-cards", u"Plan"_s},
            {3, "next-30-days-card", u"Insights"_s},
            {0, "accounts-row", u"Home"_s},
    };
    for (const QString &language : {u"en"_s, u"es"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        QString previousTitle = m_view.text(u"navigation-title"_s);
        for (const auto &section : sections) {
            SCOPED_TRACE(section.loaded);
            closeEverySheet();
            m_view.screenReader().forget();
            m_router->setSelection(section.selection);
            ASSERT_TRUE(m_view.waitFor(QString::fromLatin1(section.loaded)));
            const QString title = m_view.text(u"navigation-title"_s);
            if (language == u"en"_s) {
                EXPECT_EQ(title, section.title);
            }
            // The first a reader hears is the focus going into the section, named by its pane.
            EXPECT_EQ(m_view.accessibleName(u"section"_s), title);
            const QStringList said = m_view.screenReader().said();
            ASSERT_FALSE(said.isEmpty());
            EXPECT_TRUE(said.first().startsWith(u"focus "_s)) << said.first().toStdString();
            // Never by the name of the section it leaves.
            EXPECT_FALSE(said.contains(u"focus Pane: "_s + previousTitle))
                    << said.join(u'\n').toStdString();
            previousTitle = title;
            closeEverySheet();
            EXPECT_EQ(m_view.unnamedControls(), QStringList());
        }
    }
    useLanguage(u"en"_s);
}

// The budgets section's pane is named by the segment it shows, so that the goals are never heard
// as budgets.
TEST_F(SheetsOverHomeTest, TheBudgetsSectionsPaneIsNamedByItsSegment)
{
    m_view.activate();
    m_router->setSelection(1);
    ASSERT_TRUE(m_view.waitFor(u"plan-segment-picker-goals"_s));
    for (const QString &language : {u"en"_s, u"es"_s}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        for (const QString &segment : {u"goals"_s, u"shared"_s, u"budgets"_s}) {
            SCOPED_TRACE(segment.toStdString());
            const QString picker = u"plan-segment-picker-"_s + segment;
            m_view.click(picker);
            ASSERT_TRUE(TestSupport::runUntil(
                    [&] { return m_view.find(picker)->property("checked").toBool(); }));
            EXPECT_EQ(m_view.accessibleName(u"section"_s), m_view.accessibleName(picker));
        }
    }
    EXPECT_EQ(m_view.accessibleName(u"section"_s), u"Presupuestos"_s);
    useLanguage(u"en"_s);
    EXPECT_EQ(m_view.accessibleName(u"section"_s), u"Budgets"_s);
}

// The reported path: Rewards over home, its links over the current goal's and the missions'
// cards. Each opens its screen inside the sheet, and home stays as it was.
TEST_F(SheetsOverHomeTest, TheRewardsLinksOpenTheirScreensInTheSheetAndNothingUnderIt)
{
    for (const auto &[link, screenName] : {std::pair {u"rewards-link-store"_s, u"store"_s},
                                           std::pair {u"rewards-link-donate"_s, u"donate"_s}}) {
        SCOPED_TRACE(link.toStdString());
        screen()->openRewards();
        ASSERT_TRUE(m_view.waitFor(link));
        m_view.click(link);
        ASSERT_EQ(m_router->selection(), 0) << "home stays";
        EXPECT_TRUE(m_view.waitFor(screenName));
        EXPECT_EQ(m_sheets.depth(), 1);
        EXPECT_TRUE(screen()->sheets()->isShown(HomeSheets::Sheet::Rewards));
        EXPECT_EQ(m_view.find(u"navigation-stack"_s)->property("depth").toInt(), 1);
        closeEverySheet();
    }
}

// The XP and the coins as home's strip and the rewards hub show them, digits only (the hub reads
// "2,005 XP" where home reads "2005 XP" in some languages).
struct Standing
{
    QString xp;
    QString coins;

    bool operator==(const Standing &) const = default;
};

QString digitsOf(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        if (c.isDigit())
            digits.append(c);
    }
    return digits;
}

// A completion made on home and one made in the hub's challenges: right after each, home's
// strip and the hub show the same XP and coins, and the figures are the service's new ones.
TEST_F(SheetsOverHomeTest, HomeAndTheHubShowOneStandingRightAfterACompletionInEither)
{
    const auto home = [&] {
        return Standing {digitsOf(m_view.text(u"progress-score"_s)),
                         digitsOf(m_view.text(u"progress-coins"_s))};
    };
    const auto hub = [&] {
        return Standing {digitsOf(m_view.text(u"rewards-score"_s)),
                         digitsOf(m_view.text(u"rewards-coins"_s))};
    };
    const Standing before = home();

    // Home's daily trivia, answered right.
    QQuickItem *trivia = nullptr;
    const std::function<void(QQuickItem *)> findTrivia = [&](QQuickItem *item) {
        for (QQuickItem *child : item->childItems()) {
            if (child->objectName() == u"daily-challenge-card"_s
                && m_view.findIn(child, u"daily-challenge-name"_s)->property("text")
                        == u"Daily trivia"_s)
                trivia = child;
            findTrivia(child);
        }
    };
    findTrivia(m_view.find(u"todays-missions-section"_s));
    ASSERT_TRUE(trivia);
    m_view.scrollTo(trivia);
    m_view.click(TestSupport::ViewHarness::findIn(trivia, u"daily-challenge-action"_s));
    ASSERT_TRUE(m_view.waitFor(u"daily-trivia-option-0"_s));
    m_view.click(u"daily-trivia-option-0"_s);
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return home() != before;
    })) << "home still shows "
        << before.xp.toStdString() << " XP";
    screen()->openRewards();
    ASSERT_TRUE(m_view.waitFor(u"rewards-score"_s));
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return !hub().xp.isEmpty() && hub().xp != u"0"_s;
    }));
    EXPECT_EQ(hub(), home()) << "hub " << hub().xp.toStdString() << "/" << hub().coins.toStdString()
                             << ", home " << home().xp.toStdString() << "/"
                             << home().coins.toStdString();

    // The hub's spending check, which its button completes.
    const Standing afterTrivia = home();
    m_view.click(u"rewards-link-challenges"_s);
    QQuickItem *mission = m_view.waitFor(u"challenges-mission-user-challenge-spending-check"_s);
    ASSERT_TRUE(mission);
    // Once the challenges have come in over the hub.
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return !m_view.isShown(u"rewards-link-store"_s);
    }));
    m_view.scrollTo(mission);
    m_view.click(m_view.findIn(mission, u"challenges-mission-action"_s));
    ASSERT_TRUE(runUntil([&] {
        m_view.settle();
        return home() != afterTrivia;
    })) << "home still shows "
        << afterTrivia.xp.toStdString() << " XP, hub " << hub().xp.toStdString() << " store "
        << CoinStore::shared()->profile()->score << m_view.isShown(u"confetti-overlay"_s);
    // The hub stands under its challenges, as it is when the user goes back to it.
    EXPECT_EQ(hub(), home());
    EXPECT_EQ(home().coins, QString::number(CoinStore::shared()->coins()));
}

// Prompts that come together come one at a time, each in its turn, and the check-in's confetti
// waits behind them all: its time on screen starts once the last has gone.
TEST_F(SheetsOverHomeTest, PromptsComeOneAtATimeAndTheConfettiWaitsForThem)
{
    m_home->setShowCheckInConfetti(true);
    screen()->sheets()->open(HomeSheets::Sheet::CDRDisclosure);
    screen()->sheets()->open(HomeSheets::Sheet::DailyPrompt);
    m_home->setShowLevelUp(true);
    PasskeyPromptStore::shared()->setPresented(true);
    const QStringList prompts
            = {u"cdr-disclosure"_s, u"daily-prompt"_s, u"level-up"_s, u"passkey-prompt"_s};
    QStringList shown;
    for (qsizetype turn = 0; turn < prompts.size(); ++turn) {
        SCOPED_TRACE(turn);
        QStringList showing;
        ASSERT_TRUE(runUntil([&] {
            m_view.settle();
            showing.clear();
            for (const QString &prompt : prompts) {
                if (m_view.isShown(prompt))
                    showing.append(prompt);
            }
            return !showing.isEmpty();
        }));
        EXPECT_EQ(showing.size(), 1) << showing.join(u", ").toStdString();
        EXPECT_EQ(m_sheets.depth(), 1);
        EXPECT_FALSE(m_view.isShown(u"confetti-overlay"_s));
        if (turn == 0)
            screenshotAll(u"SheetsOverHome-one-at-a-time"_s);
        shown.append(showing);
        // Each prompt's own way out.
        if (showing.contains(u"cdr-disclosure"_s))
            screen()->sheets()->close(HomeSheets::Sheet::CDRDisclosure);
        if (showing.contains(u"daily-prompt"_s))
            screen()->sheets()->close(HomeSheets::Sheet::DailyPrompt);
        if (showing.contains(u"level-up"_s))
            screen()->sheets()->close(HomeSheets::Sheet::LevelUp);
        if (showing.contains(u"passkey-prompt"_s))
            PasskeyPromptStore::shared()->setPresented(false);
    }
    shown.sort();
    EXPECT_EQ(shown,
              (QStringList {u"cdr-disclosure"_s, u"daily-prompt"_s, u"level-up"_s,
                            u"passkey-prompt"_s}));
    EXPECT_TRUE(runUntil([&] {
        m_view.settle();
        return m_view.isShown(u"confetti-overlay"_s);
    })) << "the confetti comes once no sheet covers home";
    EXPECT_EQ(m_sheets.depth(), 0);
}

} // namespace SheetsOverHomeTests
