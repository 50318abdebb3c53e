// The commands of the menu bar that act on the signed-in main window: a new budget, one Go entry
// per sidebar entry, the sidebar toggle, Close, bringing back a closed main window, and Refresh.
// Both windows carry the same menu bar; what it shows and allows follows the state read here, so
// every enabled state, title and item presence is a property that notifies on its own.
//
// Main thread only.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class AppLock;
class AppRouter;
class MacAppState;
class PresentedSheets;
class QWindow;
class SidebarState;
class TabRouter;

// A Go entry: a sidebar entry with the shortcut of its place.
struct GoEntry
{
    int selection = 0;
    // In the application's language.
    QString title;
    // "Ctrl+" and the digit of its 1-based position.
    QString shortcut;

    static std::array<ListRole<GoEntry>, 3> roles();
};

class MainCommands : public QObject
{
    Q_OBJECT
    // A signed-in user past onboarding with the lock off: the root view shows the main tabs.
    Q_PROPERTY(bool mainTabsShowing READ mainTabsShowing NOTIFY mainTabsShowingChanged)
    // New Budget and the Go entries: the main tabs are showing and no sheet covers them.
    Q_PROPERTY(bool sectionCommandsEnabled READ sectionCommandsEnabled NOTIFY
                       sectionCommandsEnabledChanged)
    // The main window's sidebar entries in their order, keyed by their selection, with GoEntry's
    // roles; their titles change with the language.
    Q_PROPERTY(KeyedListModelBase *goEntries READ goEntriesModel CONSTANT)
    // "Show Sidebar" while the sidebar is collapsed, else "Hide Sidebar".
    Q_PROPERTY(QString sidebarToggleTitle READ sidebarToggleTitle NOTIFY sidebarToggleTitleChanged)
    // The item that brings the main window back is offered only while that window is closed.
    Q_PROPERTY(bool offersMainWindow READ offersMainWindow NOTIFY offersMainWindowChanged)
    // The product name, shown as is in every language.
    Q_PROPERTY(QString productName READ productName CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<AppRouter> router;
        std::shared_ptr<TabRouter> tabRouter;
        std::shared_ptr<AppLock> lock;
        std::shared_ptr<SidebarState> sidebar;
        std::shared_ptr<MacAppState> appState;
        // The main window's record of sheets, and the one every other window shares.
        PresentedSheets *mainSheets = nullptr;
        PresentedSheets *secondarySheets = nullptr;
    };

    explicit MainCommands(Dependencies dependencies, QObject *parent = nullptr);

    // Installed by the composition over the application's shared router, tab router, lock,
    // sidebar and window state.
    static std::shared_ptr<MainCommands> shared();
    // The composition and tests; none uninstalls them.
    static void setShared(std::shared_ptr<MainCommands> commands);

    bool mainTabsShowing() const;
    bool sectionCommandsEnabled() const;
    const QList<GoEntry> &goEntries() const { return m_goEntries.rows(); }
    KeyedListModel<GoEntry, &GoEntry::selection> *goEntriesModel() { return &m_goEntries; }
    QString sidebarToggleTitle() const;
    bool offersMainWindow() const;
    static QString productName();

    // Opens the budgets section on its budgets, asking its screen for the new-budget form.
    Q_INVOKABLE void newBudget();
    // Selects the sidebar entry of a Go entry.
    Q_INVOKABLE void go(int selection);
    // Leaves the opposite of what shows now as the user's explicit choice.
    Q_INVOKABLE void toggleSidebar();
    // Asks every screen in the top-most layer of its window to reload.
    Q_INVOKABLE void refresh();
    // Brings the closed main window back; false when it could not.
    Q_INVOKABLE bool reopenMainWindow();
    // Close in `window` (the window whose menu was used; null when there is none): its top-most
    // sheet closes when it has one, else the window itself closes.
    Q_INVOKABLE void close(QWindow *window);

Q_SIGNALS:
    void mainTabsShowingChanged();
    void sectionCommandsEnabledChanged();
    void sidebarToggleTitleChanged();
    void offersMainWindowChanged();

private:
    // What the inputs decide, kept to notify only the states that moved.
    struct Snapshot
    {
        bool mainTabsShowing = false;
        bool sectionCommandsEnabled = false;
        bool sidebarCollapsed = false;
        bool offersMainWindow = false;
    };

    Snapshot snapshot() const;
    void reassess();
    void retitle();
    void updateGoEntries();
    PresentedSheets *sheetsOf(const QWindow *window) const;

    const Dependencies m_dependencies;
    Snapshot m_shown;
    KeyedListModel<GoEntry, &GoEntry::selection> m_goEntries;
};
