#include "App/SessionWalk.h"

#include "Platform/ArgumentDomain.h"
#include "Platform/Async.h"
#include "Services/AuthService.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/SettingsTab.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Settings/SignOutFlow.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <coroutine>
#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Loader.Loading, the status of a loader still building its item.
constexpr int loadingStatus = 2;

// How long a sheet may stand still, showing no way out or staying up after it was pressed, before
// the walk gives up on it: far beyond what building or closing one takes in the sanitized build on
// two busy cores, so that only a sheet that will not go runs into it.
constexpr std::chrono::milliseconds sheetPatience = std::chrono::seconds(30);
// How long a screen may take to list what it has before the walk takes it that it has none: long
// enough for a list from the fake service, short enough for the screens of a user without one.
constexpr std::chrono::milliseconds listPatience = std::chrono::seconds(5);

// The links a signed-in user follows from the widgets and the challenges notice.
const QStringList walkedLinks {u"lumbry://safe-to-spend"_s, u"lumbry://budgets"_s,
                               u"lumbry://bills"_s, u"lumbry://challenges"_s};

// Resumes the awaiting coroutine at the walk's next stateMayHaveChanged(), which only ever comes
// from the event loop.
struct NextChange
{
    SessionWalk *walk;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const
    {
        QObject::connect(
                walk, &SessionWalk::stateMayHaveChanged, walk, [waiting] { waiting.resume(); },
                Qt::SingleShotConnection);
    }
    void await_resume() const noexcept { }
};

// Resumes once the condition holds, looking again whenever the walk's state may have changed.
// The conditions capture plain pointers only (the shared objects live for the whole run), so
// that nothing with a destructor stands inside a co_await expression.
template<typename Condition> QCoro::Task<> until(SessionWalk *walk, Condition condition)
{
    while (!condition())
        co_await NextChange {walk};
}

// As until(), but gives up once `patience` has passed without the condition: whether it came to
// hold. Every look still comes from an event; the clock only ends a wait that has stalled.
template<typename Condition>
QCoro::Task<bool> within(SessionWalk *walk, std::chrono::milliseconds patience, Condition condition)
{
    QTimer stall;
    stall.setSingleShot(true);
    QObject::connect(&stall, &QTimer::timeout, walk, &SessionWalk::stateMayHaveChanged,
                     Qt::QueuedConnection);
    stall.start(patience);
    while (!condition()) {
        if (!stall.isActive())
            co_return false;
        co_await NextChange {walk};
    }
    co_return true;
}

// A step that cannot be done; the walk ends with its reason.
class StepFailure : public std::runtime_error
{
public:
    explicit StepFailure(const QString &reason)
        : std::runtime_error(reason.toStdString())
    { }

    QString reason() const { return QString::fromStdString(what()); }
};

// Presses and releases the primary button over the middle of `control`, as a user's click does:
// the window hands it to whatever stands there.
void click(QQuickItem *control)
{
    QQuickWindow *window = control->window();
    const QPointF centre
            = control->mapToScene(QPointF(control->width() / 2, control->height() / 2));
    const QPointF onScreen = window->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, onScreen, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, onScreen, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// What a control reads, for the walk's record; its name when it shows no text.
QString labelOf(const QQuickItem *control)
{
    const QString text = control->property("text").toString();
    return text.isEmpty() ? control->objectName() : text;
}

} // namespace

QList<SessionWalk::Credentials> SessionWalk::requested(const ArgumentDomain &arguments)
{
    const auto value = arguments.string(u"uiTestSessionWalk"_s);
    if (!value)
        return {};
    QList<Credentials> users;
    for (const QString &signIn : value->split(u',')) {
        const qsizetype colon = signIn.indexOf(u':');
        if (colon <= 0 || colon == signIn.size() - 1)
            return {};
        users.append({signIn.left(colon), signIn.mid(colon + 1)});
    }
    return users;
}

void SessionWalk::start(QList<Credentials> users, Windows windows, QObject *parent)
{
    auto *walk = new SessionWalk(std::move(users), std::move(windows), parent);
    QTimer::singleShot(0, walk, [walk] { walk->run(); });
}

SessionWalk::SessionWalk(QList<Credentials> users, Windows windows, QObject *parent)
    : QObject(parent)
    , m_users(std::move(users))
    , m_windows(std::move(windows))
{
    // Queued, every one: the walk resumes from the event loop, never inside the emission of a
    // signal of the objects it watches.
    const auto watch = [this](const auto *sender, auto signal) {
        connect(sender, signal, this, &SessionWalk::stateMayHaveChanged, Qt::QueuedConnection);
    };
    const auto router = AppRouter::shared();
    watch(router.get(), &AppRouter::isSessionKnownChanged);
    watch(router.get(), &AppRouter::isAuthenticatedChanged);
    watch(router.get(), &AppRouter::launchResolvedChanged);
    watch(router.get(), &AppRouter::needsIntroChanged);
    watch(router.get(), &AppRouter::isResolvingArmChanged);
    watch(router.get(), &AppRouter::needsBankStepChanged);
    watch(MainCommands::shared().get(), &MainCommands::mainTabsShowingChanged);
    const auto tabs = TabRouter::shared();
    watch(tabs.get(), &TabRouter::refreshesInFlightChanged);
    watch(tabs.get(), &TabRouter::selectionChanged);
    watch(PresentedSheets::main(), &PresentedSheets::depthChanged);
    watch(SettingsRouter::shared().get(), &SettingsRouter::isOpenRequestedChanged);
    watch(qGuiApp, &QGuiApplication::focusWindowChanged);
    const auto home = DashboardViewModel::shared();
    watch(home.get(), &DashboardViewModel::hasLoadedChanged);
    watch(home.get(), &DashboardViewModel::isLoadingChanged);
    // The main window's frames are counted: a sheet's way out is pressed only once a frame has
    // shown it. As in every watched window, each frame is also a moment to look again.
    connect(
            m_windows.main, &QQuickWindow::frameSwapped, this,
            [this] {
                ++m_mainFramesDrawn;
                Q_EMIT stateMayHaveChanged();
            },
            Qt::QueuedConnection);
}

void SessionWalk::watchFrames(QQuickWindow *window)
{
    // Background builds advance between frames, so each frame is a moment to look again.
    connect(window, &QQuickWindow::frameSwapped, this, &SessionWalk::stateMayHaveChanged,
            Qt::QueuedConnection);
}

bool SessionWalk::isLoading(QQuickWindow *window)
{
    if (!window)
        return false;
    bool loading = false;
    for (QObject *object : window->findChildren<QObject *>()) {
        if (!object->inherits("QQuickLoader")
            || object->property("status").toInt() != loadingStatus)
            continue;
        loading = true;
        // Looked at again once it has loaded.
        connect(object, SIGNAL(statusChanged()), this, SIGNAL(stateMayHaveChanged()),
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    return loading;
}

void SessionWalk::announce(const QString &step)
{
    std::printf("session-walk: %s\n", qPrintable(step));
    std::fflush(stdout);
}

void SessionWalk::fail(const QString &reason)
{
    announce(u"failed: "_s + reason);
    QCoreApplication::exit(1);
}

QCoro::Task<> SessionWalk::settle()
{
    // A turn of the event loop first, for the work a step has only queued.
    auto turn = Async::sleep(std::chrono::milliseconds(0));
    co_await turn;
    TabRouter *tabs = TabRouter::shared().get();
    co_await until(this, [this, tabs] {
        return !isLoading(m_windows.main) && !isLoading(m_windows.settings())
                && tabs->refreshesInFlight() == 0;
    });
}

QCoro::Task<> SessionWalk::closeSheets()
{
    PresentedSheets *sheets = PresentedSheets::main();
    while (sheets->depth() > 0) {
        co_await closeTopmostSheet();
        co_await settle();
    }
}

QCoro::Task<> SessionWalk::closeTopmostSheet()
{
    PresentedSheets *sheets = PresentedSheets::main();
    const int depth = sheets->depth();
    QQuickItem *wayOut = co_await drawnWayOut(depth);
    // A sheet may go by itself, as its flag falls.
    if (sheets->depth() < depth)
        co_return;
    // A sheet that hands over to the one waiting behind it leaves as many standing as before.
    const QPointer<QQuickItem> closing = topmostSheet();
    const auto gone = [this, sheets, depth, closing] {
        return sheets->depth() < depth || topmostSheet() != closing;
    };
    const QString sheet = topmostSheetName();
    if (!wayOut)
        throw StepFailure(u"the sheet %1 shows no way out"_s.arg(sheet));
    const QString label = labelOf(wayOut);
    recordReads(u"sheet "_s + sheet);
    announce(u"close %1 with %2"_s.arg(sheet, label));
    click(wayOut);
    if (!co_await within(this, sheetPatience, gone))
        throw StepFailure(u"the sheet %1 stayed up after its %2"_s.arg(sheet, label));
}

QCoro::Task<QQuickItem *> SessionWalk::drawnWayOut(int depth)
{
    PresentedSheets *sheets = PresentedSheets::main();
    const auto shownOrGone = [this, sheets, depth] {
        return sheets->depth() < depth || topmostWayOut() != nullptr;
    };
    if (!co_await within(this, sheetPatience, shownOrGone))
        co_return nullptr;
    const quint64 shown = m_mainFramesDrawn;
    m_windows.main->update();
    if (!co_await within(this, sheetPatience, [this, shown] { return m_mainFramesDrawn > shown; }))
        co_return nullptr;
    co_return topmostWayOut();
}

QQuickItem *SessionWalk::topmostSheet() const
{
    const auto *host = m_windows.main->property("sheetHost").value<QQuickItem *>();
    return host ? host->property("topmost").value<QQuickItem *>() : nullptr;
}

QString SessionWalk::topmostSheetName() const
{
    const QQuickItem *sheet = topmostSheet();
    if (!sheet)
        return u"(gone)"_s;
    const auto *content = sheet->property("contentItem").value<QQuickItem *>();
    return content && !content->objectName().isEmpty() ? content->objectName()
                                                       : sheet->objectName();
}

QQuickItem *SessionWalk::topmostWayOut() const
{
    QQuickItem *sheet = topmostSheet();
    QQuickItem *wayOut = nullptr;
    if (sheet)
        QMetaObject::invokeMethod(sheet, "wayOut", Q_RETURN_ARG(QQuickItem *, wayOut));
    return wayOut && wayOut->isEnabled() ? wayOut : nullptr;
}

QCoro::Task<> SessionWalk::run()
{
    try {
        announce(u"launch"_s);
        const auto router = AppRouter::shared();
        co_await router->restoreSession();
        co_await router->resolveLaunch();
        co_await settle();
        for (const Credentials &user : std::as_const(m_users))
            co_await walkAs(user);
        announce(u"done"_s);
        QCoreApplication::quit();
    } catch (const StepFailure &failure) {
        fail(failure.reason());
    }
}

QCoro::Task<> SessionWalk::walkAs(const Credentials &user)
{
    announce(u"user "_s + user.email);
    if (!AppRouter::shared()->isAuthenticated())
        co_await signIn(user);
    co_await passOnboarding();
    MainCommands *commands = MainCommands::shared().get();
    co_await until(this, [commands] { return commands->mainTabsShowing(); });
    co_await settle();
    co_await closeSheets();
    co_await passLevelUp();
    co_await walkSections();
    co_await walkDetails();
    co_await walkLinks();
    // Last, and left open: a user signs out from the settings with the inspector showing.
    co_await inspectATransaction();
    co_await walkSettings();
    co_await signOut();
}

QCoro::Task<> SessionWalk::signIn(const Credentials &user)
{
    announce(u"sign in"_s);
    const auto form = AuthViewModel::create({.service = std::make_shared<AuthService>()});
    form->setEmail(user.email);
    form->setPassword(user.password);
    co_await form->logIn();
    const auto router = AppRouter::shared();
    if (!router->isAuthenticated())
        throw StepFailure(u"the sign-in was refused: "_s + form->errorText());
    co_await router->resolveLaunch();
}

QCoro::Task<> SessionWalk::passOnboarding()
{
    AppRouter *router = AppRouter::shared().get();
    if (router->needsIntro()) {
        announce(u"skip intro"_s);
        router->finishIntro();
    }
    co_await until(this, [router] { return !router->isResolvingArm(); });
    if (router->needsBankStep()) {
        co_await settle();
        recordReads(u"bank step"_s);
        announce(u"skip bank step"_s);
        router->setBankStepOwed(false);
    }
}

QCoro::Task<> SessionWalk::passLevelUp()
{
    announce(u"level up"_s);
    MainCommands *commands = MainCommands::shared().get();
    TabRouter *tabs = TabRouter::shared().get();
    DashboardViewModel *home = DashboardViewModel::shared().get();
    commands->go(MainSection::home);
    co_await until(this, [tabs] { return tabs->selection() == MainSection::home; });
    // The first load checks the user in once every read has come back, and the check-in earns XP;
    // the profile of the reload that follows tells of a level the check-in reached.
    co_await until(this, [home] { return home->hasLoaded() && !home->isLoading(); });
    // A reload reaches only the screens no sheet covers.
    co_await settle();
    co_await closeSheets();
    commands->refresh();
    co_await settle();
    if (!home->showLevelUp()) {
        announce(u"no new level"_s);
        co_return;
    }
    PresentedSheets *sheets = PresentedSheets::main();
    if (!co_await within(this, sheetPatience, [sheets] { return sheets->depth() > 0; }))
        throw StepFailure(u"the home told of a new level, but no level-up came up"_s);
    co_await closeSheets();
}

QCoro::Task<> SessionWalk::walkSections()
{
    MainCommands *commands = MainCommands::shared().get();
    TabRouter *tabs = TabRouter::shared().get();
    // A copy: the entries may change while the walk goes through them.
    const QList<GoEntry> entries = commands->goEntries();
    for (const GoEntry &entry : entries) {
        announce(u"section "_s + entry.title);
        commands->go(entry.selection);
        co_await until(this, [tabs, &entry] { return tabs->selection() == entry.selection; });
        co_await settle();
        announce(u"refresh "_s + entry.title);
        commands->refresh();
        co_await settle();
        recordReads(u"section "_s + entry.title);
        co_await closeSheets();
    }
    announce(u"new budget"_s);
    commands->newBudget();
    co_await until(this, [] { return PresentedSheets::main()->depth() > 0; });
    co_await settle();
    co_await closeSheets();
}

QCoro::Task<> SessionWalk::walkDetails()
{
    co_await openTheNotifications();
    co_await openABudget();
    co_await inspectASharedPurchase();
}

QCoro::Task<> SessionWalk::inspectATransaction()
{
    // From the home, the section a sign-in starts at, so that the sign-out's return to it is no
    // change of section, which would close the inspector by itself.
    MainCommands::shared()->go(MainSection::home);
    co_await settle();
    co_await closeSheets();
    // What a click on one of the home's latest transactions opens.
    const QList<Transaction> latest = DashboardViewModel::shared()->recentTransactions();
    if (latest.isEmpty()) {
        announce(u"no transaction to inspect"_s);
        co_return;
    }
    announce(u"inspect "_s + latest.first().id);
    TransactionInspector::shared()->openTransaction(latest.first());
    co_await settle();
    recordReads(u"inspector"_s);
}

QCoro::Task<> SessionWalk::openABudget()
{
    TabRouter *tabs = TabRouter::shared().get();
    tabs->setBudgetsSegment(TabRouter::BudgetsSegment::budgets);
    MainCommands::shared()->go(MainSection::budgets);
    co_await settle();
    // Named, not a braced list in the awaited call: g++ 12 cannot make that list in a coroutine.
    const QStringList budgetEntries {u"budget-tile"_s, u"budget-headline"_s};
    if (!co_await clickFirstShown(budgetEntries)) {
        announce(u"no budget to open"_s);
        co_return;
    }
    co_await settle();
    recordReads(u"budget detail"_s);
    co_await closeSheets();
}

QCoro::Task<> SessionWalk::inspectASharedPurchase()
{
    TabRouter *tabs = TabRouter::shared().get();
    tabs->setBudgetsSegment(TabRouter::BudgetsSegment::shared);
    MainCommands::shared()->go(MainSection::budgets);
    co_await settle();
    const QStringList sharedBudgetEntries {u"shared-budget-tile"_s, u"shared-budget-row"_s};
    if (!co_await clickFirstShown(sharedBudgetEntries)) {
        announce(u"no shared budget to open"_s);
        co_return;
    }
    co_await settle();
    recordReads(u"shared budget"_s);
    const QStringList othersPurchase {u"shared-budget-transaction-other"_s};
    if (!co_await clickFirstShown(othersPurchase)) {
        announce(u"no purchase of another member to inspect"_s);
        co_return;
    }
    co_await settle();
    recordReads(u"shared budget's inspector"_s);
    co_await closeSheets();
}

QCoro::Task<> SessionWalk::openTheNotifications()
{
    MainCommands::shared()->go(MainSection::home);
    co_await settle();
    co_await closeSheets();
    const QStringList notificationsButton {u"dashboard-notifications"_s};
    if (!co_await clickFirstShown(notificationsButton))
        throw StepFailure(u"the home shows no notifications button"_s);
    PresentedSheets *sheets = PresentedSheets::main();
    if (!co_await within(this, sheetPatience, [sheets] { return sheets->depth() > 0; }))
        throw StepFailure(u"the notifications did not come up"_s);
    co_await settle();
    co_await closeSheets();
}

QQuickItem *SessionWalk::firstShown(const QStringList &objectNames) const
{
    const QRectF bounds(QPointF(0, 0), m_windows.main->size());
    // The item tree, not the object tree: the rows of a list are no children of its objects.
    QList<QQuickItem *> unseen {m_windows.main->contentItem()};
    while (!unseen.isEmpty()) {
        QQuickItem *item = unseen.takeFirst();
        if (!item->isVisible())
            continue;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (objectNames.contains(item->objectName()) && item->isEnabled() && item->width() > 0
            && bounds.contains(centre))
            return item;
        unseen.append(item->childItems());
    }
    return nullptr;
}

QCoro::Task<bool> SessionWalk::clickFirstShown(const QStringList &objectNames)
{
    co_await settle();
    // A screen may still be loading what it lists: it is given a moment to show one.
    QQuickItem *control = nullptr;
    const bool shown = co_await within(this, listPatience, [this, &objectNames, &control] {
        control = firstShown(objectNames);
        return control != nullptr;
    });
    if (!shown)
        co_return false;
    announce(u"click "_s + control->objectName());
    click(control);
    co_return true;
}

void SessionWalk::recordReads(const QString &place)
{
    announce(u"record "_s + place);
    QSet<QString> read;
    const std::function<void(QAccessibleInterface *)> readFrom = [&](QAccessibleInterface *node) {
        if (!node || !node->isValid() || node->state().invisible)
            return;
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
            const QString text = node->text(kind).simplified();
            if (!text.isEmpty() && !read.contains(text)) {
                read.insert(text);
                announce(u"reads "_s + text);
            }
        }
        for (int index = 0; index < node->childCount(); ++index)
            readFrom(node->child(index));
    };
    for (QQuickWindow *window : {m_windows.main, m_windows.settings()}) {
        if (window && window->isVisible())
            readFrom(QAccessible::queryAccessibleInterface(window));
    }
}

QCoro::Task<> SessionWalk::walkLinks()
{
    const auto router = AppRouter::shared();
    for (const QString &link : walkedLinks) {
        announce(u"link "_s + link);
        router->handleIncomingURL(QUrl(link));
        co_await settle();
        co_await closeSheets();
    }
}

QCoro::Task<> SessionWalk::walkSettings()
{
    const auto settings = SettingsRouter::shared();
    for (const SettingsTab &tab : SettingsTab::allCases()) {
        announce(u"settings "_s + tab.rawValue());
        settings->requestOpen(tab);
        // The window comes from a build in the background, which tells nobody; a sign-out lets the
        // last one go. Its coming to the fore is an event, else the patience runs out and looks
        // again.
        if (!co_await within(this, sheetPatience,
                             [this] { return m_windows.settings() != nullptr; })
            && !m_windows.settings())
            throw StepFailure(u"the settings window did not come"_s);
        if (m_watchedSettings != m_windows.settings()) {
            m_watchedSettings = m_windows.settings();
            watchFrames(m_watchedSettings);
        }
        co_await settle();
        recordReads(u"settings "_s + tab.rawValue());
    }
    m_windows.settings()->close();
    co_await settle();
}

QCoro::Task<> SessionWalk::signOut()
{
    announce(u"sign out"_s);
    const auto flow = SignOutFlow::shared();
    co_await flow->run();
    AppRouter *router = AppRouter::shared().get();
    co_await until(this, [router] { return !router->isAuthenticated(); });
    co_await settle();
}
