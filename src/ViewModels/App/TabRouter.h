// The navigation state of the signed-in main window: the selected sidebar entry, the segment the
// budgets section is asked to show, the one-shot requests that links, notifications, menu
// commands and screens leave for the screen concerned, and the counters of the refresh protocol.
// Nothing moves the user between sections except through here.
//
// A one-shot request stays set until the screen that acts on it clears it through its setter;
// the router never withdraws one by itself, except as an operation below says. Every setter
// notifies only when the value changes. Main thread only.
#pragma once

#include "Models/ChallengeDestination.h"
#include "Models/PushRoute.h"
#include "Shared/DeepLinkRoute.h"

#include <QObject>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

class TabRouter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(bool showRecurringExpenses READ showRecurringExpenses WRITE setShowRecurringExpenses
                       NOTIFY showRecurringExpensesChanged)
    Q_PROPERTY(bool showSafeToSpendBreakdown READ showSafeToSpendBreakdown WRITE
                       setShowSafeToSpendBreakdown NOTIFY showSafeToSpendBreakdownChanged)
    Q_PROPERTY(bool showChallenges READ showChallenges WRITE setShowChallenges NOTIFY
                       showChallengesChanged)
    Q_PROPERTY(bool newBudgetRequested READ newBudgetRequested WRITE setNewBudgetRequested NOTIFY
                       newBudgetRequestedChanged)
    Q_PROPERTY(int refreshRequests READ refreshRequests NOTIFY refreshRequestsChanged)
    Q_PROPERTY(int refreshesInFlight READ refreshesInFlight NOTIFY refreshesInFlightChanged)
    Q_PROPERTY(bool tabsCoveredBySheet READ tabsCoveredBySheet WRITE setTabsCoveredBySheet NOTIFY
                       tabsCoveredBySheetChanged)
    Q_PROPERTY(bool showTransactions READ showTransactions WRITE setShowTransactions NOTIFY
                       showTransactionsChanged)
    // The optional requests as views read them: the empty string is none, as no id, code or
    // segment name is ever empty.
    Q_PROPERTY(QString budgetsSegment READ budgetsSegmentForViews WRITE setBudgetsSegmentForViews
                       NOTIFY budgetsSegmentChanged)
    Q_PROPERTY(QString budgetToOpen READ budgetToOpenForViews WRITE setBudgetToOpenForViews NOTIFY
                       budgetToOpenChanged)
    Q_PROPERTY(QString badgeToOpen READ badgeToOpenForViews WRITE setBadgeToOpenForViews NOTIFY
                       badgeToOpenChanged)
    Q_PROPERTY(QString joinCodeToOpen READ joinCodeToOpenForViews WRITE setJoinCodeToOpenForViews
                       NOTIFY joinCodeToOpenChanged)
    Q_PROPERTY(QString sharedBudgetToOpen READ sharedBudgetToOpenForViews WRITE
                       setSharedBudgetToOpenForViews NOTIFY sharedBudgetToOpenChanged)
    Q_PROPERTY(QString sharedBudgetJoinCode READ sharedBudgetJoinCodeForViews WRITE
                       setSharedBudgetJoinCodeForViews NOTIFY sharedBudgetJoinCodeChanged)

public:
    // The segments of the budgets section, in the order the section shows them.
    enum class BudgetsSegment { budgets, goals, roundups, shared };
    Q_ENUM(BudgetsSegment)

    // Sidebar entries that are no section of their own: the transactions screen and the
    // recurring-expenses screen.
    static constexpr int transactionsEntry = 5;
    static constexpr int recurringEntry = 6;

    explicit TabRouter(QObject *parent = nullptr);

    // The application's instance, installed at start-up; tests install their own. Asked for
    // before one is installed, it stops the program.
    static std::shared_ptr<TabRouter> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<TabRouter> router);
    // The sign-out walk's member: the window goes back to where a first launch starts, with no
    // request left for a screen. The refresh counters and the window's own cover stay. Main thread.
    static void clearForSignOut();

    // "budgets", "goals", "roundups", "shared"; an exact match of one of them, else none.
    static QString rawValue(BudgetsSegment segment);
    static std::optional<BudgetsSegment> budgetsSegmentFromRawValue(QStringView rawValue);

    // A MainSection raw value, or one of the two extra entries. The profile is never shown in the
    // main window (it lives in the settings window): assigning MainSection::you selects home.
    int selection() const { return m_selection; }
    void setSelection(int selection);

    std::optional<BudgetsSegment> budgetsSegment() const { return m_budgetsSegment; }
    void setBudgetsSegment(std::optional<BudgetsSegment> segment);
    bool showRecurringExpenses() const { return m_showRecurringExpenses; }
    void setShowRecurringExpenses(bool show);
    bool showSafeToSpendBreakdown() const { return m_showSafeToSpendBreakdown; }
    void setShowSafeToSpendBreakdown(bool show);
    const std::optional<QString> &budgetToOpen() const { return m_budgetToOpen; }
    void setBudgetToOpen(const std::optional<QString> &id);
    // The savings goal the budgets section's goals are asked to show beside their list.
    const std::optional<QString> &goalToOpen() const { return m_goalToOpen; }
    void setGoalToOpen(const std::optional<QString> &id);
    const std::optional<QString> &badgeToOpen() const { return m_badgeToOpen; }
    void setBadgeToOpen(const std::optional<QString> &id);
    bool showChallenges() const { return m_showChallenges; }
    void setShowChallenges(bool show);
    bool newBudgetRequested() const { return m_newBudgetRequested; }
    void setNewBudgetRequested(bool requested);
    const std::optional<QString> &joinCodeToOpen() const { return m_joinCodeToOpen; }
    void setJoinCodeToOpen(const std::optional<QString> &code);
    const std::optional<QString> &sharedBudgetToOpen() const { return m_sharedBudgetToOpen; }
    void setSharedBudgetToOpen(const std::optional<QString> &id);
    const std::optional<QString> &sharedBudgetJoinCode() const { return m_sharedBudgetJoinCode; }
    void setSharedBudgetJoinCode(const std::optional<QString> &code);
    // Written only by the main window: one of its prompt sheets is showing.
    bool tabsCoveredBySheet() const { return m_tabsCoveredBySheet; }
    void setTabsCoveredBySheet(bool covered);
    bool showTransactions() const { return m_showTransactions; }
    void setShowTransactions(bool show);

    // The refresh protocol: a request only raises refreshRequests, and observers react to the
    // change. Each screen that takes it brackets its reload with beginRefresh() and endRefresh(),
    // whatever the reload's outcome; refreshesInFlight never goes below 0.
    int refreshRequests() const { return m_refreshRequests; }
    int refreshesInFlight() const { return m_refreshesInFlight; }
    void requestRefresh();
    void beginRefresh();
    void endRefresh();

    // The challenges screen, over the home section.
    void openChallenges();
    // Where a challenge leads. Without a transactions entry in the sidebar, the home section
    // opens its own transactions screen instead.
    void openChallengeDestination(ChallengeDestination destination,
                                  bool transactionsInSidebar = true);
    // A section by the name links and notifications use ("home", "budgets", "recurring", ...;
    // "you" asks the settings window to open on its account tab); a name of a budgets segment
    // ("budgets", "goals", "shared_budget", the round-ups) opens that segment. False, with
    // nothing changed, for a name that is no section. Never closes an open safe-to-spend
    // breakdown.
    // roundupsInBudgets: the round-ups are a budgets segment that names may open;
    // recurringInSidebar: the recurring expenses have their own sidebar entry.
    bool openSection(const QString &name, bool roundupsInBudgets = false,
                     bool recurringInSidebar = true);
    // Where a widget's link leads.
    void openLinkTarget(const DeepLinkRoute &route, bool recurringInSidebar = true);
    // Where an opened notification leads; false, with nothing changed, for an unknown route
    // name.
    bool openPushRoute(const PushRoute &route, bool roundupsInBudgets = false);
    // A badge on the home section, or without one the profile in the settings window.
    void openYou(const std::optional<QString> &badgeId);

Q_SIGNALS:
    void selectionChanged();
    void budgetsSegmentChanged();
    void showRecurringExpensesChanged();
    void showSafeToSpendBreakdownChanged();
    void budgetToOpenChanged();
    void goalToOpenChanged();
    void badgeToOpenChanged();
    void showChallengesChanged();
    void newBudgetRequestedChanged();
    void refreshRequestsChanged();
    void refreshesInFlightChanged();
    void joinCodeToOpenChanged();
    void sharedBudgetToOpenChanged();
    void sharedBudgetJoinCodeChanged();
    void tabsCoveredBySheetChanged();
    void showTransactionsChanged();

private:
    void setRefreshesInFlight(int count);

    QString budgetsSegmentForViews() const;
    void setBudgetsSegmentForViews(const QString &rawValue);
    QString budgetToOpenForViews() const { return m_budgetToOpen.value_or(QString()); }
    void setBudgetToOpenForViews(const QString &id);
    QString badgeToOpenForViews() const { return m_badgeToOpen.value_or(QString()); }
    void setBadgeToOpenForViews(const QString &id);
    QString joinCodeToOpenForViews() const { return m_joinCodeToOpen.value_or(QString()); }
    void setJoinCodeToOpenForViews(const QString &code);
    QString sharedBudgetToOpenForViews() const { return m_sharedBudgetToOpen.value_or(QString()); }
    void setSharedBudgetToOpenForViews(const QString &id);
    QString sharedBudgetJoinCodeForViews() const
    {
        return m_sharedBudgetJoinCode.value_or(QString());
    }
    void setSharedBudgetJoinCodeForViews(const QString &code);

    int m_selection = 0;
    std::optional<BudgetsSegment> m_budgetsSegment;
    bool m_showRecurringExpenses = false;
    bool m_showSafeToSpendBreakdown = false;
    std::optional<QString> m_budgetToOpen;
    std::optional<QString> m_goalToOpen;
    std::optional<QString> m_badgeToOpen;
    bool m_showChallenges = false;
    bool m_newBudgetRequested = false;
    int m_refreshRequests = 0;
    int m_refreshesInFlight = 0;
    std::optional<QString> m_joinCodeToOpen;
    std::optional<QString> m_sharedBudgetToOpen;
    std::optional<QString> m_sharedBudgetJoinCode;
    bool m_tabsCoveredBySheet = false;
    bool m_showTransactions = false;
};
