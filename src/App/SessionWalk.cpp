#include "App/SessionWalk.h"

#include "Platform/ArgumentDomain.h"
#include "Platform/Async.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MainCommands.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/App/SettingsTab.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Settings/SignOutFlow.h"
#include "ViewModels/SignIn/AuthViewModel.h"
#include "ViewModels/Window/PresentedSheets.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <coroutine>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Loader.Loading, the status of a loader still building its item.
constexpr int loadingStatus = 2;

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
    watchFrames(m_windows.main);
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
        const int depth = sheets->depth();
        sheets->requestClose();
        co_await until(this, [sheets, depth] { return sheets->depth() < depth; });
        co_await settle();
    }
}

QCoro::Task<> SessionWalk::run()
{
    announce(u"launch"_s);
    const auto router = AppRouter::shared();
    co_await router->restoreSession();
    co_await router->resolveLaunch();
    co_await settle();
    if (!router->isAuthenticated() && !co_await signIn())
        co_return;
    MainCommands *commands = MainCommands::shared().get();
    co_await until(this, [commands] { return commands->mainTabsShowing(); });
    co_await settle();
    co_await closeSheets();
    co_await walkSections();
    co_await walkLinks();
    co_await walkSettings();
    co_await signOut();
    announce(u"done"_s);
    QCoreApplication::quit();
}

QCoro::Task<bool> SessionWalk::signIn()
{
    announce(u"sign in"_s);
    const auto form = AuthViewModel::create();
    form->setEmail(m_credentials.email);
    form->setPassword(m_credentials.password);
    co_await form->logIn();
    const auto router = AppRouter::shared();
    if (!router->isAuthenticated()) {
        fail(u"the sign-in was refused: "_s + form->errorText());
        co_return false;
    }
    co_await router->resolveLaunch();
    co_return true;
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
