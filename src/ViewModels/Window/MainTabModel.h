// What the signed-in main window reads and does around its sections: the sidebar's entries and
// badge, the detail's title, the refresh button's state, the sidebar toggle's texts, whether one
// of the window's prompt sheets covers the sections, and the window's own duties towards the
// shared stores: it loads the recurring expenses the sidebar badge counts, empties the inspector
// when the user moves to another section, tells the sidebar state whether the inspector is open
// (its room comes from the sidebar first), and closes the prompt sheets' loops once they are
// dismissed. It keeps no navigation state of its own: everything lives in the shared stores, so
// dropping the window (at sign-out, or for a gate) loses nothing.
//
// Main thread only.
#pragma once

#include "ViewModels/Help/WhatsNewEntry.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/SectionScreen.h"
#include "ViewModels/Window/SidebarItem.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class PasskeyPromptStore;
class RecurringExpenseStore;
class ReviewPromptStore;
class SidebarState;
class TabRouter;
class TransactionInspector;
class WhatsNewStore;
struct RecurringExpenseSummary;
// The stores the views reach through the properties below.
Q_MOC_INCLUDE("Services/PasskeyPromptStore.h")
Q_MOC_INCLUDE("Services/ReviewPromptStore.h")
Q_MOC_INCLUDE("Services/WhatsNewStore.h")

class MainTabModel : public QObject
{
    Q_OBJECT
    // The entries in sidebar order, keyed by their selection, with SidebarItem's roles.
    Q_PROPERTY(KeyedListModelBase *sidebarItems READ sidebarModel CONSTANT)
    // The router's selection. The sidebar writes it; the detail pane shows that section.
    Q_PROPERTY(int selection READ selection WRITE select NOTIFY selectionChanged)
    // The title of the selected entry; empty when no entry stands for the selection.
    Q_PROPERTY(QString navigationTitle READ navigationTitle NOTIFY navigationTitleChanged)
    // The sections' screens the window keeps, keyed by entry, with SectionScreen's roles.
    Q_PROPERTY(KeyedListModelBase *sectionScreens READ sectionScreensModel CONSTANT)
    Q_PROPERTY(QString sidebarToggleTitle READ sidebarToggleTitle NOTIFY sidebarToggleChanged)
    Q_PROPERTY(QString sidebarToggleHelp READ sidebarToggleHelp NOTIFY sidebarToggleChanged)
    // A refresh runs somewhere in the window: the refresh button waits for it.
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY isRefreshingChanged)
    // A what's-new sheet, the review prompt or the passkey prompt is up.
    Q_PROPERTY(bool isCoveredBySheet READ isCoveredBySheet NOTIFY isCoveredBySheetChanged)
    Q_PROPERTY(bool showsWhatsNew READ showsWhatsNew NOTIFY whatsNewSheetChanged)
    // The pages of the what's-new sheet, keyed by item id, with the role "entry" (a
    // WhatsNewEntry); empty while none is set.
    Q_PROPERTY(KeyedListModelBase *whatsNewItems READ whatsNewModel CONSTANT)
    Q_PROPERTY(bool showsReviewPrompt READ showsReviewPrompt NOTIFY showsReviewPromptChanged)
    Q_PROPERTY(WhatsNewStore *whatsNew READ whatsNew CONSTANT)
    Q_PROPERTY(ReviewPromptStore *reviewPrompt READ reviewPrompt CONSTANT)
    // The passkey offer's sheet shows while the store says so; the sheet writes false back.
    Q_PROPERTY(PasskeyPromptStore *passkeyPrompt READ passkeyPrompt CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<TabRouter> router;
        std::shared_ptr<SidebarState> sidebar;
        std::shared_ptr<TransactionInspector> inspector;
        std::shared_ptr<RecurringExpenseStore> recurring;
        std::shared_ptr<WhatsNewStore> whatsNew;
        std::shared_ptr<ReviewPromptStore> reviewPrompt;
        std::shared_ptr<PasskeyPromptStore> passkeyPrompt;

        // The shared instance of each.
        static Dependencies shared();
    };

    // Over the shared instances.
    explicit MainTabModel(QObject *parent = nullptr);
    explicit MainTabModel(Dependencies dependencies, QObject *parent = nullptr);
    ~MainTabModel() override;

    // The unconfirmed charges of the summary; 0 without a summary or a count.
    static int badgeCount(const std::optional<RecurringExpenseSummary> &summary);

    const QList<SidebarItem> &sidebarItems() const { return m_sidebarItems.rows(); }
    KeyedListModel<SidebarItem, &SidebarItem::selection> *sidebarModel() { return &m_sidebarItems; }
    int selection() const;
    // Every value is the router's to judge; the sidebar never clears its selection. A sidebar
    // standing over the detail goes once a section is picked.
    void select(int selection);
    QString navigationTitle() const;
    KeyedListModel<SectionScreen, &SectionScreen::entry> *sectionScreensModel()
    {
        return &m_sectionScreens;
    }
    // The entry of the kept screen that shows for `selection`.
    Q_INVOKABLE static int shownSectionEntry(int selection);
    QString sidebarToggleTitle() const;
    QString sidebarToggleHelp() const;
    bool isRefreshing() const;
    bool isCoveredBySheet() const;
    bool showsWhatsNew() const;
    const QList<WhatsNewEntryRow> &whatsNewItems() const { return m_whatsNewItems.rows(); }
    KeyedListModel<WhatsNewEntryRow> *whatsNewModel() { return &m_whatsNewItems; }
    bool showsReviewPrompt() const;
    WhatsNewStore *whatsNew() const;
    ReviewPromptStore *reviewPrompt() const;
    PasskeyPromptStore *passkeyPrompt() const;

    // The window came on screen: it tells the router whether a prompt sheet covers it, and
    // loads the recurring expenses unless they are loaded or the home section shows (home
    // fetches its own). A failed load is ignored: the badge keeps what it had.
    Q_INVOKABLE void appear();
    // The refresh button. Each request also loads the recurring expenses on the same terms as
    // appear().
    Q_INVOKABLE void requestRefresh();
    // The sidebar toggle: records the user's choice, the opposite of what shows now.
    Q_INVOKABLE void toggleSidebar();
    // The what's-new sheet has gone: closes it for good and follows a link that waited for it.
    Q_INVOKABLE void whatsNewDismissed();
    // The review sheet has gone: a review owed by "Love it" is consumed.
    Q_INVOKABLE void reviewPromptDismissed();

Q_SIGNALS:
    void selectionChanged();
    void navigationTitleChanged();
    void sidebarToggleChanged();
    void isRefreshingChanged();
    void isCoveredBySheetChanged();
    void whatsNewSheetChanged();
    void showsReviewPromptChanged();

private:
    // The Recurring entry's badge; 0 shows none.
    int recurringBadgeCount() const;
    // The entries with the badges of the moment.
    void replaceSidebarRows();
    void rebuildSidebarItems();
    void updateWhatsNewItems();
    bool anyPromptSheetUp() const;
    void coverChanged();
    void loadRecurringIfNeeded() const;

    const Dependencies m_dependencies;
    KeyedListModel<SidebarItem, &SidebarItem::selection> m_sidebarItems;
    KeyedListModel<SectionScreen, &SectionScreen::entry> m_sectionScreens;
    KeyedListModel<WhatsNewEntryRow> m_whatsNewItems;
    bool m_isCoveredBySheet = false;
    // What observers last heard, so that a second refresh joining a running one is no change.
    bool m_isRefreshing = false;
};
