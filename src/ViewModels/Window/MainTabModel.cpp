/*
 * Backs the main window's navigation, turning the state of the tab router and several shared
 * stores into sidebar rows, a title, badges and sheet flags that views can bind to. The
 * constructor fills these and connects to the stores, so later changes arrive as signals and leave
 * as the model's own. User actions run the other way: they write to the router or a store, and the
 * visible result comes back through its signal. The constructor does not tell the router about a
 * sheet that is already up; appear() does that, and it also starts the recurring load.
 */
#include "ViewModels/Window/MainTabModel.h"

#include "Models/RecurringExpenseSummary.h"
#include "Services/PasskeyPromptStore.h"
#include "Services/RecurringExpenseStore.h"
#include "Services/ReviewPromptStore.h"
#include "Services/WhatsNewStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/App/MainSection.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/SidebarState.h"

#include <QCoroTask>

#include <algorithm>
#include <utility>

namespace {

// Owns the store for as long as the load runs, so leaving the window never cuts it short.
QCoro::Task<> loadIgnoringFailure(std::shared_ptr<RecurringExpenseStore> store)
{
    // The caller drops the task, so nobody would receive an exception that escaped from here.
    try {
        co_await store->load();
    } catch (...) {
        // The badge keeps the summary it had; the next refresh tries again.
    }
}

} // namespace

MainTabModel::Dependencies MainTabModel::Dependencies::shared()
{
    return {TabRouter::shared(),
            SidebarState::shared(),
            TransactionInspector::shared(),
            RecurringExpenseStore::shared(),
            WhatsNewStore::shared(),
            ReviewPromptStore::shared(),
            PasskeyPromptStore::shared()};
}

MainTabModel::MainTabModel(QObject *parent)
    : MainTabModel(Dependencies::shared(), parent)
{ }

MainTabModel::MainTabModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
{
    replaceSidebarRows();
    m_sectionScreens.replace(SectionScreen::keptSections());
    // Refers to the member, since the parameter of the same type has already been moved from.
    const auto &d = m_dependencies;
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &MainTabModel::rebuildSidebarItems);

    connect(d.router.get(), &TabRouter::selectionChanged, this, [this] {
        // The title first: what follows the selection (the section's pane, which a screen
        // reader names as the focus enters it) reads the new section's title.
        Q_EMIT navigationTitleChanged();
        Q_EMIT selectionChanged();
        // A section change always empties the inspector, even when the new section could show
        // the same item; after the change has settled, so the old section lets go first.
        QMetaObject::invokeMethod(
                this, [this] { m_dependencies.inspector->close(); }, Qt::QueuedConnection);
    });
    // Queued, so the decision to load is taken after the other handlers of this signal have run,
    // against the state they leave behind.
    connect(d.router.get(), &TabRouter::refreshRequestsChanged, this, [this] {
        QMetaObject::invokeMethod(
                this, [this] { loadRecurringIfNeeded(); }, Qt::QueuedConnection);
    });
    // Holds the last announced answer, so a count going from 1 to 2 refreshes stays silent and
    // only a crossing between zero and more is announced.
    m_isRefreshing = isRefreshing();
    connect(d.router.get(), &TabRouter::refreshesInFlightChanged, this, [this] {
        if (m_isRefreshing == isRefreshing())
            return;
        m_isRefreshing = !m_isRefreshing;
        Q_EMIT isRefreshingChanged();
    });
    // The badges are part of the rows, so a new summary replaces the rows.
    connect(d.recurring.get(), &RecurringExpenseStore::summaryChanged, this,
            &MainTabModel::replaceSidebarRows);
    connect(d.sidebar.get(), &SidebarState::isCollapsedChanged, this,
            &MainTabModel::sidebarToggleChanged);
    // The window places the inspector, so the window tells where its room comes from.
    d.sidebar->setInspectorOpen(d.inspector->isOpen());
    connect(d.inspector.get(), &TransactionInspector::isOpenChanged, this, [this] {
        m_dependencies.sidebar->setInspectorOpen(m_dependencies.inspector->isOpen());
    });

    updateWhatsNewItems();
    connect(d.whatsNew.get(), &WhatsNewStore::sheetChanged, this, [this] {
        // The rows are replaced before the signal, so a handler that opens the sheet finds its
        // items in place.
        updateWhatsNewItems();
        Q_EMIT whatsNewSheetChanged();
        coverChanged();
    });
    connect(d.reviewPrompt.get(), &ReviewPromptStore::isPresentedChanged, this, [this] {
        Q_EMIT showsReviewPromptChanged();
        coverChanged();
    });
    connect(d.passkeyPrompt.get(), &PasskeyPromptStore::isPresentedChanged, this,
            &MainTabModel::coverChanged);
    // Taken without a signal as the starting point that coverChanged() compares against.
    m_isCoveredBySheet = anyPromptSheetUp();
}

MainTabModel::~MainTabModel() = default;

int MainTabModel::badgeCount(const std::optional<RecurringExpenseSummary> &summary)
{
    // A missing summary, a missing count and a negative count all give 0; a count of 3 stays 3.
    return summary ? std::max(summary->unconfirmedCount.value_or(0), 0) : 0;
}

int MainTabModel::selection() const
{
    return m_dependencies.router->selection();
}

void MainTabModel::select(int selection)
{
    // The selection goes to the router rather than being stored here; selectionChanged is emitted
    // when the router reports the change.
    m_dependencies.router->setSelection(selection);
    // A sidebar standing over the detail has done its part once a section is picked: it only
    // covers in a window too narrow for it, where following the width hides it.
    if (m_dependencies.sidebar->sidebarCoversDetail())
        m_dependencies.sidebar->setChoice(std::nullopt);
}

QString MainTabModel::navigationTitle() const
{
    // The title is looked up in the current rows, so they must be up to date before
    // navigationTitleChanged is emitted.
    return SidebarItem::titleFor(m_sidebarItems.rows(), selection());
}

int MainTabModel::shownSectionEntry(int selection)
{
    return SectionScreen::shownEntry(selection);
}

int MainTabModel::recurringBadgeCount() const
{
    return badgeCount(m_dependencies.recurring->summary());
}

QString MainTabModel::sidebarToggleTitle() const
{
    return m_dependencies.sidebar->toggleTitle();
}

QString MainTabModel::sidebarToggleHelp() const
{
    return m_dependencies.sidebar->isCollapsed() ? AppLanguage::localized("Show sidebar")
                                                 : AppLanguage::localized("Hide sidebar");
}

bool MainTabModel::isRefreshing() const
{
    return m_dependencies.router->refreshesInFlight() > 0;
}

bool MainTabModel::isCoveredBySheet() const
{
    return m_isCoveredBySheet;
}

bool MainTabModel::showsWhatsNew() const
{
    return m_dependencies.whatsNew->sheet().has_value();
}

bool MainTabModel::showsReviewPrompt() const
{
    return m_dependencies.reviewPrompt->isPresented();
}

WhatsNewStore *MainTabModel::whatsNew() const
{
    // The pointer is borrowed: the store stays owned by the dependencies, and the caller must not
    // delete it.
    return m_dependencies.whatsNew.get();
}

ReviewPromptStore *MainTabModel::reviewPrompt() const
{
    return m_dependencies.reviewPrompt.get();
}

void MainTabModel::appear()
{
    // coverChanged() reports changes only, so a sheet already up at construction would otherwise
    // never reach the router.
    m_dependencies.router->setTabsCoveredBySheet(m_isCoveredBySheet);
    loadRecurringIfNeeded();
}

void MainTabModel::requestRefresh()
{
    m_dependencies.router->requestRefresh();
}

void MainTabModel::toggleSidebar()
{
    m_dependencies.sidebar->toggle();
}

void MainTabModel::whatsNewDismissed()
{
    m_dependencies.whatsNew->sheetDismissed();
}

void MainTabModel::reviewPromptDismissed()
{
    const auto &review = m_dependencies.reviewPrompt;
    // Both flags are lowered: the first takes the sheet down and, through isPresentedChanged,
    // updates the cover; the second clears the review still owed.
    review->setPresented(false);
    review->setReviewOwed(false);
}

void MainTabModel::replaceSidebarRows()
{
    // The entries are built afresh each time, which lets a language change and a badge change
    // share this path.
    QList<SidebarItem> items = SidebarItem::mainWindowEntries();
    const int recurringBadge = recurringBadgeCount();
    for (SidebarItem &item : items)
        item.badge = SidebarItem::badgeFor(item.selection, recurringBadge);
    m_sidebarItems.replace(std::move(items));
}

void MainTabModel::rebuildSidebarItems()
{
    // The rows come first because navigationTitle() reads the title from them; signalling earlier
    // would hand out the title in the old language.
    replaceSidebarRows();
    Q_EMIT navigationTitleChanged();
    Q_EMIT sidebarToggleChanged();
}

void MainTabModel::updateWhatsNewItems()
{
    // Stays empty when there is no sheet, so closing it also clears the items of the last one.
    QList<WhatsNewEntryRow> rows;
    if (const auto &sheet = m_dependencies.whatsNew->sheet()) {
        for (const WhatsNewItem &item : sheet->items)
            rows.append({item.id, WhatsNewEntry(item)});
    }
    m_whatsNewItems.replace(std::move(rows));
}

PasskeyPromptStore *MainTabModel::passkeyPrompt() const
{
    return m_dependencies.passkeyPrompt.get();
}

bool MainTabModel::anyPromptSheetUp() const
{
    return showsWhatsNew() || showsReviewPrompt() || m_dependencies.passkeyPrompt->isPresented();
}

void MainTabModel::coverChanged()
{
    // The three prompts count as one cover: if one closes while another is still up, the answer
    // stays true and nothing is sent.
    const bool covered = anyPromptSheetUp();
    if (covered == m_isCoveredBySheet)
        return;
    // Stored before the router and the listeners hear of it, so anyone who reads
    // isCoveredBySheet() in response gets the new value.
    m_isCoveredBySheet = covered;
    m_dependencies.router->setTabsCoveredBySheet(covered);
    Q_EMIT isCoveredBySheetChanged();
}

void MainTabModel::loadRecurringIfNeeded() const
{
    // The home section fetches the recurring expenses itself.
    const auto &store = m_dependencies.recurring;
    // Once the store has loaded, later refresh requests start nothing from here.
    if (store->hasLoaded() || selection() == MainSection::home)
        return;
    // The task is deliberately not awaited: a QCoro task starts at once and keeps running after
    // its handle is gone, with its own copy of the store pointer.
    loadIgnoringFailure(store);
}
