/*
 * Derives one access level from the router and the lock, and lets it decide which tabs show
 * content, how tall the window is and what happens to the profile model. Each relevant signal ends
 * in updateAccess(), which computes the level afresh, compares it with the stored one and signals
 * only on a difference. The tab selection is not stored here: it is read from and written to the
 * shared settings router, whose signal then reports the change. The profile model is a child of
 * this object and is replaced when the access falls to signed out.
 */
#include "ViewModels/Settings/SettingsWindowModel.h"

#include "Shared/AppTranslator.h"
#include "ViewModels/App/AppLock.h"
#include "ViewModels/App/AppRouter.h"
#include "ViewModels/App/SettingsRouter.h"
#include "ViewModels/Help/HelpCenter.h"
#include "ViewModels/Help/IdeaBoardViewModel.h"
#include "ViewModels/ScreenWiring.h"

using namespace Qt::StringLiterals;

namespace {

SettingsWindowModel::Access accessValue(SettingsAccess access)
{
    switch (access.value()) {
    case SettingsAccess::signedOut:
        return SettingsWindowModel::Access::SignedOut;
    case SettingsAccess::locked:
        return SettingsWindowModel::Access::Locked;
    case SettingsAccess::accountOnly:
        return SettingsWindowModel::Access::AccountOnly;
    case SettingsAccess::full:
        return SettingsWindowModel::Access::Full;
    }
    // Getting here is undefined behaviour, so a new access value needs its own case above.
    Q_UNREACHABLE();
}

// What the sheets of a tab leave free of its content on each side and below.
constexpr double sheetInset = 24;

QString tabSymbol(SettingsTab tab)
{
    switch (tab.value()) {
    case SettingsTab::general:
        return u"gearshape"_s;
    case SettingsTab::account:
        return u"person.crop.circle"_s;
    case SettingsTab::banks:
        return u"building.columns"_s;
    case SettingsTab::notifications:
        return u"bell.badge"_s;
    }
    Q_UNREACHABLE();
}

} // namespace

SettingsWindowModel::SettingsWindowModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
    const AppRouter *router = m_dependencies.router.get();
    // Together with the lock's isLockedChanged these cover the five values currentAccess() reads.
    // A further input there needs its signal connected here, or the access goes stale.
    for (const auto signal :
         {&AppRouter::isAuthenticatedChanged, &AppRouter::needsIntroChanged,
          &AppRouter::isResolvingArmChanged, &AppRouter::needsBankStepChanged}) {
        connect(router, signal, this, &SettingsWindowModel::updateAccess);
    }
    const AppLock *lock = m_dependencies.lock.get();
    connect(lock, &AppLock::isLockedChanged, this, &SettingsWindowModel::updateAccess);
    connect(lock, &AppLock::isEnabledChanged, this, &SettingsWindowModel::isLockEnabledChanged);
    // The height depends on the tab, so a new selection also changes the size: from Account to
    // Banks it falls from 500 to 380.
    connect(m_dependencies.settings.get(), &SettingsRouter::selectionChanged, this, [this] {
        Q_EMIT selectedTabChanged();
        Q_EMIT contentSizeChanged();
    });
    if (m_dependencies.help) {
        connect(m_dependencies.help->ideaBoard(), &IdeaBoardViewModel::isAvailableChanged, this,
                &SettingsWindowModel::contentSizeChanged);
    }
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SettingsWindowModel::textsChanged);
    // The tab titles are stored in the rows, so a new language has to rebuild them; the access
    // texts are looked up on each read and need only the signal above.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SettingsWindowModel::updateTabs);
    updateTabs();
    // Set directly and without signals, since nothing can be connected to this object yet. It has
    // to come before runAccessTask(), which acts on the stored access.
    m_access = currentAccess();
    m_wasAuthenticated = router->isAuthenticated();
    if (m_dependencies.makeProfile) {
        m_profile = m_dependencies.makeProfile();
        m_profile->setParent(this);
        // Signed out is left out because runAccessTask() would throw away the profile just made
        // and make another.
        if (m_access != SettingsAccess::signedOut)
            runAccessTask();
    }
}

SettingsWindowModel::SettingsWindowModel(QObject *parent)
    : SettingsWindowModel(ScreenWiring<SettingsWindowModel>::dependencies(), parent)
{ }

SettingsWindowModel::~SettingsWindowModel() = default;

// For example, the General tab is 540 + 32 = 572 high with full access and an idea board, and 440
// with less access and no board. The other tabs have one height for every access.
double SettingsWindowModel::contentHeight(SettingsTab tab, SettingsAccess access, bool hasIdeaBoard)
{
    switch (tab.value()) {
    case SettingsTab::general:
        return (access == SettingsAccess::full ? 540 : 440) + (hasIdeaBoard ? 32 : 0);
    case SettingsTab::account:
        return 500;
    case SettingsTab::banks:
        return 380;
    case SettingsTab::notifications:
        return 560;
    }
    Q_UNREACHABLE();
}

// The tab arrives as a plain number, so one that matches no case falls through to false instead of
// being treated as unreachable.
bool SettingsWindowModel::showsContent(int tab, Access access)
{
    switch (SettingsTab::Value(tab)) {
    case SettingsTab::general:
        return true;
    case SettingsTab::account:
        return access == Access::AccountOnly || access == Access::Full;
    case SettingsTab::banks:
    case SettingsTab::notifications:
        return access == Access::Full;
    }
    return false;
}

SettingsWindowModel::Access SettingsWindowModel::access() const
{
    return accessValue(m_access);
}

QString SettingsWindowModel::accessTitle() const
{
    return m_access.title().value_or(QString());
}

QString SettingsWindowModel::accessMessage() const
{
    return m_access.message().value_or(QString());
}

QString SettingsWindowModel::accessSymbol() const
{
    switch (m_access.value()) {
    case SettingsAccess::signedOut:
        return u"person.crop.circle.badge.questionmark"_s;
    case SettingsAccess::locked:
    case SettingsAccess::accountOnly:
        return u"lock"_s;
    case SettingsAccess::full:
        return {};
    }
    Q_UNREACHABLE();
}

std::array<ListRole<SettingsTabRow>, 3> SettingsTabRow::roles()
{
    return {listRole<&SettingsTabRow::id>("key"), listRole<&SettingsTabRow::title>("title"),
            listRole<&SettingsTabRow::symbol>("symbol")};
}

void SettingsWindowModel::updateTabs()
{
    QList<SettingsTabRow> rows;
    // The raw value is the row's key, so it stays the same when only the title changes with the
    // language.
    for (const SettingsTab tab : SettingsTab::allCases())
        rows.append({tab.rawValue(), tab.title(), tabSymbol(tab)});
    m_tabs.replace(std::move(rows));
}

int SettingsWindowModel::selectedTab() const
{
    return m_dependencies.settings->selection().value();
}

void SettingsWindowModel::setSelectedTab(int tab)
{
    // The check relies on general and notifications being the lowest and highest tab values; a tab
    // added outside that range would be refused here. It keeps the cast below to known values.
    if (tab < SettingsTab::general || tab > SettingsTab::notifications)
        return;
    // No signal is sent from here: the router's selectionChanged comes back through the
    // constructor's connection, as it does for a change made elsewhere.
    m_dependencies.settings->setSelection(SettingsTab::Value(tab));
}

QSizeF SettingsWindowModel::contentSize() const
{
    return {tabWidth,
            contentHeight(m_dependencies.settings->selection(), m_access, hasIdeaBoard())};
}

QSizeF SettingsWindowModel::sheetLimit() const
{
    const QSizeF content = contentSize();
    // The inset is taken off both sides but only once from the height: on the Account tab, 540 by
    // 500 leaves 492 by 476.
    return {content.width() - 2 * sheetInset, content.height() - sheetInset};
}

bool SettingsWindowModel::isLockEnabled() const
{
    return m_dependencies.lock->isEnabled();
}

PresentedSheets *SettingsWindowModel::presentedSheets() const
{
    return PresentedSheets::secondary();
}

SettingsAccess SettingsWindowModel::currentAccess() const
{
    const AppRouter &router = *m_dependencies.router;
    return SettingsAccess::of({router.isAuthenticated(), m_dependencies.lock->isLocked(),
                               router.needsIntro(), router.needsBankStep(),
                               router.isResolvingArm()});
}

bool SettingsWindowModel::hasIdeaBoard() const
{
    return m_dependencies.help && m_dependencies.help->ideaBoard()->isAvailable();
}

// Brings the profile model in line with m_access, which must already hold the new value.
void SettingsWindowModel::runAccessTask()
{
    // Also guards the call to makeProfile below: when that function is empty, no profile was ever
    // made.
    if (!m_profile)
        return;
    switch (m_access.value()) {
    case SettingsAccess::signedOut:
        // Deleted later: the tabs still hold the old one until they have heard of the new.
        m_profile->deleteLater();
        m_profile = m_dependencies.makeProfile();
        m_profile->setParent(this);
        Q_EMIT profileChanged();
        break;
    case SettingsAccess::accountOnly:
    case SettingsAccess::full: {
        // Moving from accountOnly to full comes through here again, hence the conditional load.
        auto loading = m_profile->loadIfNeeded();
        break;
    }
    // Locking neither loads nor drops the profile, so what was loaded is still there after
    // unlocking.
    case SettingsAccess::locked:
        break;
    }
}

void SettingsWindowModel::updateAccess()
{
    const bool isAuthenticated = m_dependencies.router->isAuthenticated();
    const bool didSignOut = m_wasAuthenticated && !isAuthenticated;
    // Stored before any signal goes out, so that a nested call does not report the same sign-out
    // twice.
    m_wasAuthenticated = isAuthenticated;
    const SettingsAccess access = currentAccess();
    // Several inputs can change one after another without altering the resulting access; those
    // calls stop here and leave the profile alone.
    if (access != m_access) {
        m_access = access;
        Q_EMIT accessChanged();
        Q_EMIT textsChanged();
        Q_EMIT contentSizeChanged();
        runAccessTask();
    }
    // Comes last, so listeners already find the new access and the replaced profile.
    if (didSignOut)
        Q_EMIT signedOut();
}
