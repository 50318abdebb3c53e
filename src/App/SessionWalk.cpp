#include "App/SessionWalk.h"

#include "Platform/ArgumentDomain.h"
#include "Platform/Async.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/SettingsTab.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Settings/SignOutFlow.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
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

std::optional<SessionWalk::Credentials> SessionWalk::requested(const ArgumentDomain &arguments)
{
    const auto value = arguments.string(u"uiTestSessionWalk"_s);
    if (!value)
        return std::nullopt;
    const qsizetype colon = value->indexOf(u':');
    if (colon <= 0 || colon == value->size() - 1)
        return std::nullopt;
    return Credentials {value->left(colon), value->mid(colon + 1)};
}

void SessionWalk::start(Credentials credentials, Windows windows, QObject *parent)
{
    auto *walk = new SessionWalk(std::move(credentials), std::move(windows), parent);
    QTimer::singleShot(0, walk, [walk] { walk->run(); });
}

SessionWalk::SessionWalk(Credentials credentials, Windows windows, QObject *parent)
    : QObject(parent)
    , m_credentials(std::move(credentials))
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
    watch(MainCommands::shared().get(), &MainCommands::mainTabsShowingChanged);
    const auto tabs = TabRouter::shared();
    watch(tabs.get(), &TabRouter::refreshesInFlightChanged);
    watch(tabs.get(), &TabRouter::selectionChanged);
    watch(PresentedSheets::main(), &PresentedSheets::depthChanged);
    watch(SettingsRouter::shared().get(), &SettingsRouter::isOpenRequestedChanged);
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
    const auto gone = [sheets, depth] {
        return sheets->depth() < depth;
    };
    QQuickItem *wayOut = co_await drawnWayOut(depth);
    // A sheet may go by itself, as its flag falls.
    if (gone())
        co_return;
    const QString sheet = topmostSheetName();
    if (!wayOut)
        throw StepFailure(u"the sheet %1 shows no way out"_s.arg(sheet));
    const QString label = labelOf(wayOut);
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
        if (!router->isAuthenticated())
            co_await signIn();
        MainCommands *commands = MainCommands::shared().get();
        co_await until(this, [commands] { return commands->mainTabsShowing(); });
        co_await settle();
        co_await closeSheets();
        co_await passLevelUp();
        co_await walkSections();
        co_await walkLinks();
        co_await walkSettings();
        co_await signOut();
        announce(u"done"_s);
        QCoreApplication::quit();
    } catch (const StepFailure &failure) {
        fail(failure.reason());
    }
}

QCoro::Task<> SessionWalk::signIn()
{
    announce(u"sign in"_s);
    const auto form = AuthViewModel::create();
    form->setEmail(m_credentials.email);
    form->setPassword(m_credentials.password);
    co_await form->logIn();
    const auto router = AppRouter::shared();
    if (!router->isAuthenticated())
        throw StepFailure(u"the sign-in was refused: "_s + form->errorText());
    co_await router->resolveLaunch();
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
        co_await closeSheets();
    }
    announce(u"new budget"_s);
    commands->newBudget();
    co_await until(this, [] { return PresentedSheets::main()->depth() > 0; });
    co_await settle();
    co_await closeSheets();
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
        co_await until(this, [this] { return m_windows.settings() != nullptr; });
        if (m_watchedSettings != m_windows.settings()) {
            m_watchedSettings = m_windows.settings();
            watchFrames(m_watchedSettings);
        }
        co_await settle();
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
