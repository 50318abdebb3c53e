/*
 * Turns the state of the router, the lock, the sheets, the sidebar and the main window into what
 * the menu bar shows and allows, and passes its actions on to their owners. The getters compute
 * from the live dependencies at each call; m_shown only remembers the answers last compared. A
 * signal from an input runs reassess(), which takes a new snapshot and emits for the fields that
 * differ. A language change goes through retitle() instead, because no snapshot field records
 * wording.
 */
#include "ViewModels/App/MainCommands.h"

#include "Platform/SharedInstance.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/MacAppState.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarItem.h"
#include "ViewModels/Window/SidebarState.h"

#include <QWindow>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

SharedInstance<MainCommands> &sharedMainCommands()
{
    // Built at the first call, so it does not depend on the order in which other statics are
    // initialised.
    static SharedInstance<MainCommands> shared("MainCommands");
    return shared;
}

} // namespace

std::array<ListRole<GoEntry>, 3> GoEntry::roles()
{
    return {listRole<&GoEntry::selection>("selection"), listRole<&GoEntry::title>("title"),
            listRole<&GoEntry::shortcut>("shortcut")};
}

// m_dependencies is declared before m_shown, so snapshot() can already read it here; swapping the
// two members would break that. Starting from a real snapshot lets the first input signal be
// compared with the true initial state.
MainCommands::MainCommands(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_shown(snapshot())
{
    updateGoEntries();
    AppRouter *router = m_dependencies.router.get();
    // Each input that snapshot() reads needs a connection here, or its change stays unannounced
    // until another input moves. The tab router has none, as no snapshot field depends on it.
    connect(router, &AppRouter::isAuthenticatedChanged, this, &MainCommands::reassess);
    connect(router, &AppRouter::needsIntroChanged, this, &MainCommands::reassess);
    connect(router, &AppRouter::needsBankStepChanged, this, &MainCommands::reassess);
    connect(router, &AppRouter::isResolvingArmChanged, this, &MainCommands::reassess);
    connect(m_dependencies.lock.get(), &AppLock::isLockedChanged, this, &MainCommands::reassess);
    connect(m_dependencies.mainSheets, &PresentedSheets::depthChanged, this,
            &MainCommands::reassess);
    connect(m_dependencies.sidebar.get(), &SidebarState::isCollapsedChanged, this,
            &MainCommands::reassess);
    connect(m_dependencies.appState.get(), &MacAppState::isMainWindowOpenChanged, this,
            &MainCommands::reassess);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &MainCommands::retitle);
}

std::shared_ptr<MainCommands> MainCommands::shared()
{
    return sharedMainCommands().get();
}

void MainCommands::setShared(std::shared_ptr<MainCommands> commands)
{
    sharedMainCommands().set(std::move(commands));
}

bool MainCommands::mainTabsShowing() const
{
    const AppRouter &router = *m_dependencies.router;
    return router.isAuthenticated() && !router.needsIntro() && !router.needsBankStep()
            && !router.isResolvingArm() && !m_dependencies.lock->isLocked();
}

bool MainCommands::sectionCommandsEnabled() const
{
    // A depth going from 0 to 1 turns this off while the tabs show; from 1 to 2 it stays false, so
    // reassess() sends no signal for it.
    return mainTabsShowing() && m_dependencies.mainSheets->depth() == 0;
}

QString MainCommands::sidebarToggleTitle() const
{
    return m_dependencies.sidebar->toggleTitle();
}

bool MainCommands::offersMainWindow() const
{
    return !m_dependencies.appState->isMainWindowOpen();
}

QString MainCommands::productName()
{
    return u"Orvanta"_s;
}

void MainCommands::newBudget()
{
    TabRouter &tabs = *m_dependencies.tabRouter;
    tabs.setSelection(MainSection::budgets);
    tabs.setBudgetsSegment(TabRouter::BudgetsSegment::budgets);
    // The budgets screen clears the request once its form is open; raising it again while it
    // is pending changes nothing.
    tabs.setNewBudgetRequested(true);
}

void MainCommands::go(int selection)
{
    m_dependencies.tabRouter->setSelection(selection);
}

void MainCommands::toggleSidebar()
{
    m_dependencies.sidebar->toggle();
}

void MainCommands::refresh()
{
    m_dependencies.tabRouter->requestRefresh();
}

bool MainCommands::reopenMainWindow()
{
    return m_dependencies.appState->reopenMainWindow();
}

void MainCommands::close(QWindow *window)
{
    // For a null window this is the main window's record, so a sheet there still closes; with no
    // sheet and no window, nothing happens.
    PresentedSheets *sheets = sheetsOf(window);
    if (sheets->depth() > 0) {
        sheets->requestClose();
        return;
    }
    if (window)
        window->close();
}

MainCommands::Snapshot MainCommands::snapshot() const
{
    return {mainTabsShowing(), sectionCommandsEnabled(), m_dependencies.sidebar->isCollapsed(),
            offersMainWindow()};
}

void MainCommands::reassess()
{
    const Snapshot now = snapshot();
    // Stored before any signal goes out: a handler that sets off reassess() again then compares
    // with the current state and repeats nothing.
    const Snapshot before = std::exchange(m_shown, now);
    if (now.mainTabsShowing != before.mainTabsShowing)
        Q_EMIT mainTabsShowingChanged();
    if (now.sectionCommandsEnabled != before.sectionCommandsEnabled)
        Q_EMIT sectionCommandsEnabledChanged();
    // The title follows the collapsed flag, so comparing the flag spares comparing strings.
    if (now.sidebarCollapsed != before.sidebarCollapsed)
        Q_EMIT sidebarToggleTitleChanged();
    if (now.offersMainWindow != before.offersMainWindow)
        Q_EMIT offersMainWindowChanged();
}

void MainCommands::retitle()
{
    updateGoEntries();
    // The collapsed flag has not moved, so reassess() would stay silent about the new wording.
    Q_EMIT sidebarToggleTitleChanged();
}

void MainCommands::updateGoEntries()
{
    QList<GoEntry> entries;
    int position = 0;
    for (const SidebarItem &entry : SidebarItem::mainWindowEntries()) {
        // Counted up before use: the first entry gets Ctrl+1, the third Ctrl+3. A Qt key sequence
        // reads Ctrl as the Command key on macOS.
        ++position;
        entries.append({entry.selection, entry.title, u"Ctrl+%1"_s.arg(position)});
    }
    m_goEntries.replace(std::move(entries));
}

PresentedSheets *MainCommands::sheetsOf(const QWindow *window) const
{
    // Sheets live inside their window here, so a window's own record tells whether one is up.
    // Only a known main window can be told apart from the others.
    const QWindow *mainWindow = m_dependencies.appState->mainWindow();
    // While the main window is unknown, any window gets the main record, as a null one does.
    if (window && mainWindow && window != mainWindow)
        return m_dependencies.secondarySheets;
    return m_dependencies.mainSheets;
}
