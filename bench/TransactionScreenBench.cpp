// The transactions screen through its views, QML included, the way a person meets it, in the wide
// layout (a window 1,200 wide: the table) and the narrow one (320: the month list, and the list of
// matches while a search is on). The fake service runs as a process of its own with a history of
// the given length, so that what this process spends is the application's alone. The window
// first shows an empty section; then the transactions screen opens over it and loads the whole
// history, the narrow month is scrolled, a search is typed into its field a key at a time, and the
// history is refreshed under the search, as a change made elsewhere has it read again; then the
// empty section is chosen and the transactions screen again, which the window kept. For each step
// it prints the longest the main thread worked between two waits for events (in wall time, and
// the most CPU time of one such pass), the frames drawn with their median, 95th percentile and
// longest time (from the update request that starts a frame, its polish included, to its swap;
// a frame takes 16 ms at 60 Hz), and the resident memory as the process holds it after the step,
// above the empty section, beside the heap in use. Each step ends once its work has landed and no
// frame has been drawn for a quarter of a second. Every other sidebar section, home too, is opened
// the same way over the same history, in both layouts, and measured until it is drawn whole with
// no spinner turning in sight, so that one run prints each section's figures beside the
// transactions screen's; and so are the screens pushed over a section that list transactions (a
// recurring charge's, a budget's, a closed budget period's, a goal's and a tag's detail, and the
// planner's budget, other spending and shared budget lines), a tag's detail also as another
// period is chosen. Home, which the window keeps as it keeps the transactions screen, is then
// refreshed until every read of the refresh has landed, and chosen again after the empty section.
// The planner, the budgets, the recurring charges and the insights then make their own switch
// once opened (another period length and the next period, the other segment, the next month, a
// refresh), each measured as an opening is.
//
//     scale_bench --benchmark_filter='screen/transactions/transactions:100000'
//     scale_bench --benchmark_filter='screen/'

#include "App/ScreenWirings.h"
#include "FakeServiceProcess.h"
#include "GuiBenchApplication.h"
#include "ProcessFigures.h"
#include "TestSupport/SignedInClient.h"
#include "TransactionScreenWorld.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Plan/PeriodPlannerScreen.h"
#include "ViewModels/Plan/PlanScreenController.h"
#include "ViewModels/Plan/PlannerDest.h"
#include "ViewModels/Recurring/RecurringExpenseDetailScreen.h"
#include "ViewModels/Recurring/RecurringExpensesScreen.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tags/TagDetailScreen.h"
#include "ViewModels/Tags/TagTotalsScreen.h"
#include "ViewModels/Transactions/TransactionTableModel.h"
#include "ViewModels/Transactions/TransactionsContentWidth.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarItem.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <qpa/qwindowsysteminterface.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace Bench;

Q_IMPORT_QML_PLUGIN(PelfinPlugin)

namespace {

// The window's section as the main window holds it: a stack whose first screen is the section,
// an empty one until a section is chosen, with the sheets' host over it. The empty section draws
// what the window around a section draws, its sidebar's entries (their symbols and titles, as the
// sidebar sets them), so that an opening finds the text and fonts in use, as it does in the
// application.
constexpr auto windowSource = R"(
    import QtQuick
    import QtQuick.Controls
    import Pelfin
    Item {
        id: root
        property PresentedSheets sheets
        property KeyedListModel sidebarEntries
        // The goal whose detail is pushed, as home pushes it over its own goals.
        property GoalsHost goalsHost
        property string shownGoal
        // The tag whose detail is pushed, as the inspector shows it for a tag of the insights.
        property var shownTag
        anchors.fill: parent
        WindowLayout.presentedSheets: sheets

        // The section named, as the main window's tab view makes it: the transactions screen and
        // home once and kept, hidden, while another is chosen; the others afresh.
        function openSection(name: string) {
            keptTransactions.visible = name === "transactions"
            keptHome.visible = name === "home"
            section.visible = !keptTransactions.visible && !keptHome.visible
            if (keptTransactions.visible) {
                keptTransactions.active = true
                return
            }
            if (keptHome.visible) {
                keptHome.active = true
                return
            }
            section.sourceComponent = ({
                empty: sidebarTexts,
                budgets: budgets,
                plan: plan,
                recurring: recurring,
                insights: insights
            })[name]
        }

        function pushGoalDetail() {
            stack.pushBuilt(goalDetail, {})
        }

        function pushTagDetail() {
            stack.pushBuilt(tagDetail, {})
        }

        // Where the window's toolbar takes a section's items and its segments.
        Row {
            id: sectionToolbar
            z: 1
            anchors.right: parent.right
            height: 44
        }
        Item {
            id: sectionPrincipal
            z: 1
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1
            height: 44
        }

        // As the main window builds a section: in the background, between frames.
        ScreenStack {
            id: stack
            objectName: "stack"
            anchors.fill: parent
            initialItem: Item {
                Loader {
                    id: section
                    objectName: "section"
                    anchors.fill: parent
                    asynchronous: true
                    sourceComponent: sidebarTexts
                }
                Loader {
                    id: keptTransactions
                    objectName: "kept-transactions"
                    anchors.fill: parent
                    visible: false
                    active: false
                    asynchronous: true
                    sourceComponent: transactions
                }
                Loader {
                    id: keptHome
                    objectName: "kept-home"
                    anchors.fill: parent
                    visible: false
                    active: false
                    asynchronous: true
                    sourceComponent: home
                }
            }
        }
        Component {
            id: sidebarTexts
            Column {
                spacing: 2
                Repeater {
                    model: root.sidebarEntries
                    Row {
                        required property string title
                        required property string systemImage
                        height: 32
                        spacing: 8
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20
                            horizontalAlignment: Text.AlignHCenter
                            name: parent.systemImage
                            size: 16
                            color: Theme.palette.brand
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: parent.title
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: Theme.palette.text
                        }
                    }
                }
            }
        }
        Component {
            id: transactions
            TransactionsView {
                navigation: stack
                sheetHost: windowSheets
                showsBack: false
                sectionShown: keptTransactions.visible
            }
        }
        Component {
            id: home
            DashboardView {
                navigation: stack
                sheetHost: windowSheets
                toolbar: sectionToolbar
                sectionShown: keptHome.visible
            }
        }
        Component {
            id: budgets
            PlanView {
                navigation: stack
                sheetHost: windowSheets
                toolbar: sectionToolbar
                principalToolbar: sectionPrincipal
            }
        }
        Component {
            id: plan
            PeriodPlannerView {
                navigation: stack
                sheetHost: windowSheets
                toolbar: sectionToolbar
                principalToolbar: sectionPrincipal
            }
        }
        Component {
            id: recurring
            RecurringExpensesView {
                navigation: stack
                showsBack: false
                toolbar: sectionToolbar
            }
        }
        Component {
            id: insights
            InsightsView {
                navigation: stack
                sheetHost: windowSheets
                toolbar: sectionToolbar
            }
        }
        Component {
            id: goalDetail
            GoalDetailView {
                host: root.goalsHost
                goalId: root.shownGoal
                sheetHost: windowSheets
                onCloseRequested: stack.pop()
            }
        }
        Component {
            id: tagDetail
            TagDetailView {
                tag: root.shownTag
                surface: "insights"
                onCloseRequested: stack.pop()
            }
        }
        SheetHost { id: windowSheets }
    })";

// The window's widths for the two layouts. The screen lays out narrow once its content is narrower
// than transactionsWideContentWidth: the whole window, since the sidebar folds below
// SidebarState::narrowWindowWidth. A window of 700 only folds the sidebar and keeps the table.
constexpr int wideWindowWidth = 1200;
constexpr int narrowWindowWidth = 320;
static_assert(narrowWindowWidth < transactionsWideContentWidth
              && narrowWindowWidth < SidebarState::narrowWindowWidth);
static_assert(wideWindowWidth >= transactionsWideContentWidth + SidebarState::sidebarWidth);

constexpr auto typedSearch = "mar";
// A wheel's notch, some three lines, each frame, for some five screenfuls of the narrow month.
constexpr double scrollStep = 120;
constexpr int scrollSteps = 40;
constexpr auto quietAfterAStep = std::chrono::milliseconds(250);
constexpr auto keyTakenInWithin = std::chrono::milliseconds(5000);

// One frame: its wall time, split at the window's own signals into the polish (with the
// animations before it), the synchronisation, the drawing and the swap, and the main thread's
// processor time in it; a wall time well above the processor time is a frame that waited.
struct Frame
{
    double milliseconds = 0;
    double polish = 0;
    double sync = 0;
    double render = 0;
    double swap = 0;
    double cpuMilliseconds = 0;
};

// A window that times the frames it draws: each is the handling of the update request that
// starts it, in which the software renderer animates, polishes, synchronises and draws on the
// main thread. A request that swaps no frame counts as none.
class FrameTimedWindow : public QQuickWindow
{
public:
    FrameTimedWindow()
    {
        connect(
                this, &QQuickWindow::beforeSynchronizing, this, [this] { m_polished = now(); },
                Qt::DirectConnection);
        connect(
                this, &QQuickWindow::afterSynchronizing, this, [this] { m_synced = now(); },
                Qt::DirectConnection);
        connect(
                this, &QQuickWindow::afterRendering, this, [this] { m_rendered = now(); },
                Qt::DirectConnection);
        connect(
                this, &QQuickWindow::frameSwapped, this, [this] { m_swapped = true; },
                Qt::DirectConnection);
    }

    void setOnFrame(std::function<void()> onFrame) { m_onFrame = std::move(onFrame); }
    QList<Frame> takeFrames() { return std::exchange(m_frames, {}); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return QQuickWindow::event(event);
        m_clock.start();
        const std::chrono::nanoseconds cpuAtStart = mainThreadCpuTime();
        m_swapped = false;
        m_polished = m_synced = m_rendered = 0;
        const bool handled = QQuickWindow::event(event);
        if (m_swapped) {
            const double end = now();
            m_frames.append({end, m_polished, m_synced - m_polished, m_rendered - m_synced,
                             end - m_rendered, milliseconds(mainThreadCpuTime() - cpuAtStart)});
            if (m_onFrame)
                m_onFrame();
        }
        return handled;
    }

private:
    double now() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    QElapsedTimer m_clock;
    bool m_swapped = false;
    double m_polished = 0;
    double m_synced = 0;
    double m_rendered = 0;
    QList<Frame> m_frames;
    std::function<void()> m_onFrame;
};

// The frame below which `share` of the sorted frames lie.
Frame percentile(const QList<Frame> &sorted, double share)
{
    if (sorted.isEmpty())
        return {};
    return sorted.at(std::min(sorted.size() - 1, qsizetype(share * double(sorted.size()))));
}

class ScreenRun
{
public:
    ScreenRun(benchmark::State &state, const QUrl &baseUrl, double width)
        : m_state(state)
        , m_world(baseUrl, width)
    {
        // What the screen's parts reach beyond their dependencies (shared budgets, the
        // inspector's links, the stores they share) goes through the shared client.
        TestSupport::shareSignedInClient(baseUrl.toString().toStdString());
        SidebarState::setShared(m_world.sidebar);
        TransactionInspector::setShared(m_world.inspector);
        // The sections' screens over their standard wiring, the transactions screen over the
        // world's.
        ScreenWirings::install();
        ScreenWiring<TransactionsScreen>::install([this] { return m_world.dependencies(); });
        ViewEngine::configure(m_engine);
        QQmlComponent component(&m_engine);
        component.setData(windowSource, QUrl(u"qrc:/TransactionScreenBench/Window.qml"_s));
        m_sidebarEntries.replace(SidebarItem::mainWindowEntries());
        m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
                {{u"sheets"_s, QVariant::fromValue(&m_sheets)},
                 {u"sidebarEntries"_s, QVariant::fromValue<QObject *>(&m_sidebarEntries)}})));
        if (!m_root) {
            m_state.SkipWithError(component.errorString().toStdString().c_str());
            return;
        }
        m_window.resize(int(width), 800);
        m_root->setParentItem(m_window.contentItem());
        m_window.show();
        m_window.requestActivate();
        settle("empty section", [] { return true; });
        m_window.takeFrames();
        m_empty = residentMegabytes();
        m_emptyHeap = heapInUseMegabytes();
        m_state.counters["empty_rss_mb"] = m_empty;
    }
    ScreenRun(const ScreenRun &) = delete;
    ScreenRun &operator=(const ScreenRun &) = delete;

    ~ScreenRun()
    {
        m_root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ScreenWirings::uninstall();
        TransactionInspector::setShared(nullptr);
        SidebarState::setShared(nullptr);
        APIClient::setShared(nullptr);
    }

    bool isReady() const { return bool(m_root); }

    // Another section than the transactions screen: opened once it is drawn whole, with nothing
    // under way any more (no spinner turning in sight).
    void openSection(const QString &name, const char *step = "open")
    {
        const QString loaderName = name == u"home"_s ? u"kept-home"_s : u"section"_s;
        measure(
                step,
                [&] {
                    QMetaObject::invokeMethod(m_root.get(), "openSection", Q_ARG(QString, name));
                },
                [&] {
                    const QQuickItem *loader = findItem(m_root.get(), loaderName);
                    const auto *shown
                            = loader ? loader->property("item").value<QQuickItem *>() : nullptr;
                    return shown && shown->isVisible() && !spinsInSight(m_root.get());
                });
    }

    // The opened section's own switch, as its picker or its arrows make it, measured until it is
    // drawn again with nothing under way: the planner's period (another length, then the next
    // period), the budgets' segment (the goals), the recurring calendar's next month, and the
    // insights refreshed as the window's command refreshes them.
    void switchSection(const QString &name)
    {
        const auto screenOf = [&](const char *type) -> QObject * {
            for (QObject *child : m_root->findChildren<QObject *>()) {
                if (child->inherits(type))
                    return child;
            }
            return nullptr;
        };
        const auto drawn = [&] {
            return !spinsInSight(m_root.get());
        };
        if (name == u"plan"_s) {
            QObject *planner = screenOf("PeriodPlannerScreen");
            if (!planner) {
                m_state.SkipWithError("no planner to switch");
                return;
            }
            const QString other = planner->property("periodSelection").toString() == u"weekly"_s
                    ? u"monthly"_s
                    : u"weekly"_s;
            measure(
                    "switch", [&] { planner->setProperty("periodSelection", other); }, drawn);
            measure(
                    "next", [&] { QMetaObject::invokeMethod(planner, "showNextPeriod"); }, drawn);
        } else if (name == u"budgets"_s) {
            auto *plan = m_root->findChild<PlanScreenController *>();
            if (!plan) {
                m_state.SkipWithError("no budgets to switch");
                return;
            }
            // The other segment of the two, as the section may open on either; its pane is built
            // in the background, drawing nothing until it is whole.
            const bool toGoals = plan->property("segment").toString() != u"goals"_s;
            const QString paneName = toGoals ? u"plan-goals-pane"_s : u"plan-budgets-pane"_s;
            measure(
                    "switch",
                    [&] { plan->setProperty("segment", toGoals ? u"goals"_s : u"budgets"_s); },
                    [&] {
                        const QQuickItem *pane = findItem(m_root.get(), u"plan-pane"_s);
                        const auto *shown
                                = pane ? pane->property("item").value<QQuickItem *>() : nullptr;
                        return shown && shown->objectName() == paneName && drawn();
                    });
        } else if (name == u"recurring"_s) {
            auto *charges = m_root->findChild<RecurringExpensesScreen *>();
            if (!charges) {
                m_state.SkipWithError("no recurring charges to switch");
                return;
            }
            measure(
                    "switch", [&] { charges->moveMonth(1); }, drawn);
        } else if (name == u"insights"_s) {
            QObject *insights = screenOf("InsightsScreen");
            auto *answers = insights ? insights->property("vm").value<QObject *>() : nullptr;
            if (!answers) {
                m_state.SkipWithError("no insights to refresh");
                return;
            }
            measure(
                    "refresh", [&] { QMetaObject::invokeMethod(insights, "refreshAll"); },
                    [&] { return !answers->property("isLoading").toBool() && drawn(); });
        }
    }

    // Home refreshed, as the window's command refreshes it, once it has opened; measured until
    // every read of the refresh has landed.
    void refreshHome()
    {
        QObject *screen = nullptr;
        for (QObject *child : m_root->findChildren<QObject *>()) {
            if (child->inherits("DashboardScreen"))
                screen = child;
        }
        auto *home = screen ? screen->property("home").value<QObject *>() : nullptr;
        if (!home) {
            m_state.SkipWithError("home has no screen to refresh");
            return;
        }
        measure(
                "refresh", [&] { QMetaObject::invokeMethod(screen, "refreshHome"); },
                [&] { return !home->property("isRefreshing").toBool(); });
    }

    // The empty section chosen, then home again, which the window kept.
    void leaveAndReturnHome()
    {
        QMetaObject::invokeMethod(m_root.get(), "openSection", Q_ARG(QString, u"empty"_s));
        settle("leave", [] { return true; });
        openSection(u"home"_s, "return");
    }

    // A recurring charge's detail, pushed over the recurring section as a click on its first
    // charge pushes it, once the section is drawn whole; measured until the detail is drawn whole
    // with its transactions in.
    void openRecurringDetail()
    {
        QMetaObject::invokeMethod(m_root.get(), "openSection", Q_ARG(QString, u"recurring"_s));
        QQuickItem *page = nullptr;
        settle("recurring", [&] {
            page = findItem(m_root.get(), u"recurring-scroll"_s);
            return page && page->isVisible() && !spinsInSight(m_root.get());
        });
        auto *charges = m_root->findChild<RecurringExpensesScreen *>();
        const QQuickItem *stack = findItem(m_root.get(), u"stack"_s);
        if (!charges || !stack || !page || charges->expenses()->rowCount() == 0) {
            m_state.SkipWithError("no recurring charge to open");
            return;
        }
        const QString id = charges->expenses()->get(0).value(u"id"_s).toString();
        measure(
                "open",
                [&] { QMetaObject::invokeMethod(page, "expenseOpened", Q_ARG(QString, id)); },
                [&] {
                    auto *detail = m_root->findChild<RecurringExpenseDetailScreen *>();
                    const QQuickItem *shown = findItem(m_root.get(), u"recurring-detail"_s);
                    return detail && shown && shown->isVisible()
                            && detail->transactionsState()->phase() != ScreenState::Phase::Loading
                            && !stack->property("busy").toBool() && !spinsInSight(shown);
                });
    }

    // A budget's detail, its period's transactions and its history, pushed over the budgets
    // section as the section pushes the budget a request names when no list stands beside it,
    // once the section is drawn whole; measured until the detail is drawn whole with its
    // transactions in.
    void openBudgetDetail()
    {
        PlanScreenController *plan = settledPlan();
        if (const QString id = firstBudgetID(plan); !id.isEmpty())
            measurePushed([&] { Q_EMIT plan->budgetHistoryRequested(id); }, u"budget-history"_s);
    }

    // The first budget of the settled budgets section; empty, with the run skipped, for none.
    QString firstBudgetID(const PlanScreenController *plan)
    {
        const QVariantList budgets = plan ? plan->budgetEntries() : QVariantList {};
        if (budgets.isEmpty()) {
            m_state.SkipWithError("no budget to open");
            return {};
        }
        return budgets.first().toMap().value(u"id"_s).toString();
    }

    // A goal's detail, its figures and its account's transactions, pushed over the budgets
    // section as home pushes it, once the section is drawn whole; measured until the detail is
    // drawn whole with its transactions in.
    void openGoalDetail()
    {
        PlanScreenController *plan = settledPlan();
        const QVariantList goals = plan ? plan->goalEntries() : QVariantList {};
        if (goals.isEmpty()) {
            m_state.SkipWithError("no goal to open");
            return;
        }
        const QString id = goals.first().toMap().value(u"id"_s).toString();
        measurePushed(
                [&] {
                    m_root->setProperty("goalsHost", QVariant::fromValue(plan->goals()));
                    m_root->setProperty("shownGoal", id);
                    QMetaObject::invokeMethod(m_root.get(), "pushGoalDetail");
                },
                u"goal-detail"_s);
    }

    // A closed period of a budget, pushed from the budget's history as a click on its first
    // entry pushes it, once that history stands whole over the budgets section; measured until
    // the period's detail is drawn whole with its transactions in.
    void openBudgetPeriod()
    {
        PlanScreenController *plan = settledPlan();
        const QString id = firstBudgetID(plan);
        if (id.isEmpty())
            return;
        QQuickItem *history = settledPushed([&] { Q_EMIT plan->budgetHistoryRequested(id); },
                                            u"budget-history"_s);
        QQuickItem *entry = history ? findItem(history, u"budget-history-entry"_s) : nullptr;
        if (!entry) {
            m_state.SkipWithError("the budget has no closed period to open");
            return;
        }
        measurePushed([&] { QMetaObject::invokeMethod(entry, "clicked"); },
                      u"budget-period-detail"_s);
    }

    // A line of the period planner opening the screen of its `kind`, as a click on the first
    // such line opens it, once the planner is drawn whole; measured until the screen named
    // `name` stands whole over it.
    void openPlannerLine(PlannerDest::Kind kind, const QString &name)
    {
        QMetaObject::invokeMethod(m_root.get(), "openSection", Q_ARG(QString, u"plan"_s));
        PeriodPlannerScreen *planner = nullptr;
        settle("plan", [&] {
            planner = m_root->findChild<PeriodPlannerScreen *>();
            const QQuickItem *section = findItem(m_root.get(), u"period-planner"_s);
            return planner && section && section->isVisible() && !spinsInSight(m_root.get());
        });
        QVariant destination;
        if (planner) {
            for (const KeyedListModelBase *rows : {planner->budgetRows(), planner->otherRows()}) {
                for (int row = 0; row < rows->rowCount() && !destination.isValid(); ++row) {
                    const QVariant line = rows->get(row).value(u"destination"_s);
                    if (line.canConvert<PlannerDest>() && line.value<PlannerDest>().kind == kind)
                        destination = line;
                }
            }
        }
        if (!destination.isValid()) {
            m_state.SkipWithError("no planner line opens that screen");
            return;
        }
        measurePushed([&] { planner->open(destination); }, name);
    }

    // A tag's detail, its totals and its transactions in the period, made in the background as the
    // inspector makes it for the first tag of the insights section's card, once that section is
    // drawn whole;
    // measured until the detail is drawn whole with its transactions in, then as another period
    // is chosen, until that period's transactions are in.
    void openTagDetail()
    {
        QMetaObject::invokeMethod(m_root.get(), "openSection", Q_ARG(QString, u"insights"_s));
        TagTotalsScreen *totals = nullptr;
        settle("insights", [&] {
            totals = m_root->findChild<TagTotalsScreen *>();
            return totals && totals->state()->phase() != ScreenState::Phase::Loading
                    && !spinsInSight(m_root.get());
        });
        if (!totals || totals->rows()->rowCount() == 0) {
            m_state.SkipWithError("no tag to open");
            return;
        }
        const QVariant tag = totals->rows()->get(0).value(u"tag"_s);
        measurePushed(
                [&] {
                    m_root->setProperty("shownTag", tag);
                    QMetaObject::invokeMethod(m_root.get(), "pushTagDetail");
                },
                u"tag-detail"_s);
        auto *detail = m_root->findChild<TagDetailScreen *>();
        QQuickItem *shown = findItem(m_root.get(), u"tag-detail"_s);
        if (!detail || !shown)
            return;
        QString other;
        for (int row = 0; row < detail->periods()->rowCount() && other.isEmpty(); ++row) {
            const QString period = detail->periods()->get(row).value(u"key"_s).toString();
            if (period != detail->period())
                other = period;
        }
        // Choosing no period changes nothing, and the step would wait for a change to come.
        if (other.isEmpty()) {
            m_state.SkipWithError("the tag's detail offers no other period");
            return;
        }
        measure(
                "period", [&] { detail->choosePeriod(other); },
                [&] {
                    return detail->period() == other
                            && detail->state()->phase() != ScreenState::Phase::Loading
                            && !spinsInSight(shown);
                });
    }

    void open()
    {
        const ThreadCpuTimes threadsBefore = ThreadCpuTimes::now();
        measure(
                "open",
                [&] {
                    QMetaObject::invokeMethod(m_root.get(), "openSection",
                                              Q_ARG(QString, u"transactions"_s));
                },
                [&] {
                    m_screen = m_root->findChild<TransactionsScreen *>();
                    return m_screen && m_screen->model().historyState() == AnswerState::received
                            && !m_screen->tagList().isLoading();
                });
        if (!m_screen)
            return;
        const qsizetype loaded = m_screen->model().allTransactions().size();
        const double pages = std::max(1.0,
                                      double((loaded + TransactionsViewModel::pageSize - 1)
                                             / TransactionsViewModel::pageSize));
        const auto byGroup = ThreadCpuTimes::now().secondsSince(threadsBefore);
        m_state.counters["open_cpu_per_page_main_ms"]
                = byGroup[ThreadCpuTimes::main] * 1000 / pages;
        m_state.counters["transactions"] = double(loaded);
    }

    // The narrow month scrolled down some screenfuls, a wheel's notch a frame, as a person scrolls
    // through it: its list makes the lines coming into sight as they come. Then back at its top,
    // unmeasured, as the steps after it found it. The wide layout has no such list.
    void scrollMonth()
    {
        QQuickItem *list
                = m_screen ? findItem(m_root.get(), u"transactions-month-list"_s) : nullptr;
        if (!list || !list->isVisible())
            return;
        const double top = list->property("contentY").toDouble();
        measureScroll(list);
        list->setProperty("contentY", top);
        settle("scrolled back", [] { return true; });
    }

    // The budget's detail, once open, scrolled down as the month is, through its period's rows
    // (made as they come into sight) towards its history.
    void scrollBudgetDetail()
    {
        QQuickItem *stack = findItem(m_root.get(), u"stack"_s);
        auto *top = stack ? stack->property("currentItem").value<QQuickItem *>() : nullptr;
        QQuickItem *page = top ? findItem(top, u"budget-history-scroll"_s) : nullptr;
        if (!page) {
            m_state.SkipWithError("no budget's detail to scroll");
            return;
        }
        measureScroll(page);
    }

    void typeSearch()
    {
        QQuickItem *field = findItem(m_root.get(), u"transactions-search"_s);
        if (!m_screen || !field) {
            m_state.SkipWithError("the search field is not there");
            return;
        }
        field->forceActiveFocus();
        int applied = 0;
        const QMetaObject::Connection counting = QObject::connect(
                m_screen->table(), &TransactionTableModel::transactionsChanged, [&] { ++applied; });
        measure(
                "search", [&] { typeKey(0); },
                [&] {
                    // Each key once the one before it has been taken in and drawn; a key that
                    // leaves the matches as they were changes no row, and is taken as in after a
                    // while.
                    if (applied < m_typed && m_sinceKey.elapsed() < keyTakenInWithin.count())
                        return false;
                    if (m_typed < qsizetype(strlen(typedSearch))) {
                        typeKey(m_typed);
                        return false;
                    }
                    return true;
                });
        QObject::disconnect(counting);
        m_state.counters["matches"] = double(m_screen->table()->rowCount());
    }

    void refresh()
    {
        if (!m_screen)
            return;
        bool refreshed = false;
        const QMetaObject::Connection landing
                = QObject::connect(&m_screen->model(), &TransactionsViewModel::dailySpendsChanged,
                                   [&] { refreshed = true; });
        measure(
                "refresh", [&] { m_screen->refresh(); }, [&] { return refreshed; });
        QObject::disconnect(landing);
    }

    // The empty section chosen, then the transactions screen again: it shows what it held, with
    // nothing loaded again.
    void leaveAndReturn()
    {
        if (!m_screen)
            return;
        QMetaObject::invokeMethod(m_root.get(), "openSection", Q_ARG(QString, u"empty"_s));
        settle("leave", [] { return true; });
        measure(
                "return",
                [&] {
                    QMetaObject::invokeMethod(m_root.get(), "openSection",
                                              Q_ARG(QString, u"transactions"_s));
                },
                [&] {
                    const QQuickItem *kept = findItem(m_root.get(), u"kept-transactions"_s);
                    return kept && kept->isVisible() && !m_screen->isLoading()
                            && !spinsInSight(m_root.get());
                });
    }

private:
    // The budgets section, unmeasured, once it is drawn whole.
    PlanScreenController *settledPlan()
    {
        QMetaObject::invokeMethod(m_root.get(), "openSection", Q_ARG(QString, u"budgets"_s));
        PlanScreenController *plan = nullptr;
        settle("budgets", [&] {
            plan = m_root->findChild<PlanScreenController *>();
            const QQuickItem *section = findItem(m_root.get(), u"plan-view"_s);
            return plan && section && section->isVisible() && !spinsInSight(m_root.get());
        });
        return plan;
    }

    // `view` scrolled down a wheel's notch a frame, measured until the last step.
    void measureScroll(QQuickItem *view)
    {
        QTimer stepping;
        stepping.setInterval(std::chrono::milliseconds(16));
        int steps = 0;
        QObject::connect(&stepping, &QTimer::timeout, [&] {
            const double end = view->property("originY").toDouble()
                    + view->property("contentHeight").toDouble() - view->height();
            const double next = std::min(end, view->property("contentY").toDouble() + scrollStep);
            view->setProperty("contentY", next);
            if (++steps == scrollSteps || next >= end)
                stepping.stop();
        });
        measure(
                "scroll", [&] { stepping.start(); }, [&] { return !stepping.isActive(); });
    }

    // A screen pushed onto the section's stack by `push`, measured until the screen named
    // `name` stands whole on top, its transactions in. The section beneath may show a screen of
    // the same name (the budgets pane beside its list shows the chosen budget's detail).
    void measurePushed(const std::function<void()> &push, const QString &name)
    {
        QQuickItem *stack = findItem(m_root.get(), u"stack"_s);
        if (!stack) {
            m_state.SkipWithError("no stack to push onto");
            return;
        }
        measure("open", push, [&] { return standingWhole(stack, name) != nullptr; });
    }

    // The same, unmeasured: the screen standing whole, or none.
    QQuickItem *settledPushed(const std::function<void()> &push, const QString &name)
    {
        QQuickItem *stack = findItem(m_root.get(), u"stack"_s);
        if (!stack)
            return nullptr;
        push();
        QQuickItem *shown = nullptr;
        settle(name.toLatin1().constData(), [&] {
            shown = standingWhole(stack, name);
            return shown != nullptr;
        });
        return shown;
    }

    // The screen named `name` on top of the stack, drawn whole with nothing loading in sight.
    static QQuickItem *standingWhole(const QQuickItem *stack, const QString &name)
    {
        auto *top = stack->property("currentItem").value<QQuickItem *>();
        QQuickItem *shown = top ? findItem(top, name) : nullptr;
        return shown && shown->isVisible() && !stack->property("busy").toBool()
                        && !spinsInSight(shown)
                ? shown
                : nullptr;
    }

    static bool spinsInSight(const QQuickItem *item)
    {
        if (!item->isVisible())
            return false;
        if (item->inherits("QQuickBusyIndicator") && item->property("running").toBool())
            return true;
        return std::ranges::any_of(item->childItems(), &spinsInSight);
    }

    static QQuickItem *findItem(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // A key reaches the window as the platform's own keys do: queued for the event loop, press
    // and release, each handled in a pass of its own. `QTest::keyClick` would deliver it at once
    // and then run the event loop inside that delivery, so the frame it asks for and the work
    // that follows it would count as the key's pass.
    void typeKey(qsizetype at)
    {
        m_typed = at + 1;
        m_sinceKey.start();
        const char key = typedSearch[at];
        const int code = Qt::Key_A + (key - 'a');
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                    &m_window, type, code, Qt::NoModifier, QString(QChar::fromLatin1(key)));
    }

    // Runs the event loop until `done` holds and no frame has been drawn for a while.
    bool settle(const char *step, const std::function<bool()> &done)
    {
        QEventLoop loop;
        QTimer quiet;
        quiet.setSingleShot(true);
        QObject::connect(&quiet, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
            else
                quiet.start(quietAfterAStep);
        });
        m_window.setOnFrame([&] { quiet.start(quietAfterAStep); });
        QTimer deadline;
        deadline.setSingleShot(true);
        bool late = false;
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            late = true;
            loop.quit();
        });
        deadline.start(std::chrono::minutes(10));
        quiet.start(quietAfterAStep);
        loop.exec();
        m_window.setOnFrame({});
        if (late)
            m_state.SkipWithError((std::string(step) + " did not end").c_str());
        return !late;
    }

    void measure(const char *step, const std::function<void()> &start,
                 const std::function<bool()> &done)
    {
        m_window.takeFrames();
        QElapsedTimer wallClock;
        wallClock.start();
        MainThreadPasses passes;
        start();
        const bool ended = settle(step, done);
        passes.endPass();
        if (!ended)
            return;
        const std::string prefix(step);
        // The quiet that ends a step is not part of it.
        m_state.counters[prefix + "_s"]
                = std::max(0.0,
                           double(wallClock.nsecsElapsed()) / 1e9
                                   - std::chrono::duration<double>(quietAfterAStep).count());
        m_state.counters[prefix + "_longest_main_pass_ms"] = milliseconds(passes.longest());
        m_state.counters[prefix + "_busiest_main_pass_cpu_ms"] = milliseconds(passes.busiest());
        QList<Frame> frames = m_window.takeFrames();
        std::ranges::sort(frames, {}, &Frame::milliseconds);
        m_state.counters[prefix + "_frames"] = double(frames.size());
        m_state.counters[prefix + "_frame_median_ms"] = percentile(frames, 0.5).milliseconds;
        m_state.counters[prefix + "_frame_p95_ms"] = percentile(frames, 0.95).milliseconds;
        // The longest frame, and where its time went.
        const Frame longest = frames.isEmpty() ? Frame {} : frames.last();
        m_state.counters[prefix + "_frame_max_ms"] = longest.milliseconds;
        m_state.counters[prefix + "_frame_max_polish_ms"] = longest.polish;
        m_state.counters[prefix + "_frame_max_sync_ms"] = longest.sync;
        m_state.counters[prefix + "_frame_max_render_ms"] = longest.render;
        m_state.counters[prefix + "_frame_max_swap_ms"] = longest.swap;
        m_state.counters[prefix + "_frame_max_cpu_ms"] = longest.cpuMilliseconds;
        const double resident = residentMegabytes();
        m_state.counters[prefix + "_rss_mb"] = resident;
        m_state.counters[prefix + "_rss_above_empty_mb"] = resident - m_empty;
        m_state.counters[prefix + "_heap_above_empty_mb"] = heapInUseMegabytes() - m_emptyHeap;
    }

    benchmark::State &m_state;
    TransactionScreenWorld m_world;
    FrameTimedWindow m_window;
    QQmlEngine m_engine;
    PresentedSheets m_sheets;
    KeyedListModel<SidebarItem, &SidebarItem::selection> m_sidebarEntries;
    std::unique_ptr<QQuickItem> m_root;
    TransactionsScreen *m_screen = nullptr;
    qsizetype m_typed = 0;
    QElapsedTimer m_sinceKey;
    double m_empty = 0;
    double m_emptyHeap = 0;
};

void screen(benchmark::State &state, const char *section)
{
    ensureGuiApplication();
    FakeServiceProcess fake;
    if (!fake.start(QStringLiteral(PELFIN_FAKE_SERVICE), QStringLiteral(PELFIN_FAKE_SERVICE_DATA),
                    {u"--transactions"_s, QString::number(state.range(0))})) {
        state.SkipWithError("the fake service did not start");
        return;
    }
    for (auto _ : state) {
        ScreenRun run(state, QUrl(fake.baseURL()),
                      state.range(1) ? wideWindowWidth : narrowWindowWidth);
        if (!run.isReady())
            break;
        if (strcmp(section, "recurringDetail") == 0) {
            run.openRecurringDetail();
            continue;
        }
        if (strcmp(section, "home") == 0) {
            run.openSection(u"home"_s);
            run.refreshHome();
            run.leaveAndReturnHome();
            continue;
        }
        if (strcmp(section, "budgetDetail") == 0) {
            run.openBudgetDetail();
            run.scrollBudgetDetail();
            continue;
        }
        if (strcmp(section, "goalDetail") == 0) {
            run.openGoalDetail();
            continue;
        }
        if (strcmp(section, "budgetPeriod") == 0) {
            run.openBudgetPeriod();
            continue;
        }
        if (strcmp(section, "tagDetail") == 0) {
            run.openTagDetail();
            continue;
        }
        if (strcmp(section, "plannerBudget") == 0) {
            run.openPlannerLine(PlannerDest::Kind::budgetHistory, u"planner-budget-history"_s);
            continue;
        }
        if (strcmp(section, "otherSpending") == 0) {
            run.openPlannerLine(PlannerDest::Kind::otherSpending, u"other-spending-transactions"_s);
            continue;
        }
        if (strcmp(section, "sharedBudget") == 0) {
            run.openPlannerLine(PlannerDest::Kind::sharedBudget, u"shared-budget-detail"_s);
            continue;
        }
        if (strcmp(section, "transactions") != 0) {
            run.openSection(QString::fromLatin1(section));
            run.switchSection(QString::fromLatin1(section));
            continue;
        }
        run.open();
        run.scrollMonth();
        run.typeSearch();
        run.refresh();
        run.leaveAndReturn();
    }
}

void sizesAndLayouts(benchmark::internal::Benchmark *screenOfASection)
{
    screenOfASection->ArgNames({"transactions", "wide"})
            ->ArgsProduct({{1'155, 10'000, 100'000}, {1, 0}})
            ->Iterations(1)
            ->Unit(benchmark::kSecond)
            ->UseRealTime();
}

} // namespace

BENCHMARK_CAPTURE(screen, transactions, "transactions")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, home, "home")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, budgets, "budgets")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, plan, "plan")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, recurring, "recurring")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, insights, "insights")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, recurringDetail, "recurringDetail")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, budgetDetail, "budgetDetail")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, goalDetail, "goalDetail")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, budgetPeriod, "budgetPeriod")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, tagDetail, "tagDetail")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, plannerBudget, "plannerBudget")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, otherSpending, "otherSpending")->Apply(sizesAndLayouts);
BENCHMARK_CAPTURE(screen, sharedBudget, "sharedBudget")->Apply(sizesAndLayouts);
