// The rows of home's cards, kept up to date from the home model, the recurring bills and the
// day: the active accounts, the recent transactions, the first bills and the one due next, the
// setup checklist's steps, the missions, the quest, the joined and daily challenges and the
// challenges to join. Rows are built again whenever what they read changes, in the chosen
// language, each list once for all the changes a landing snapshot of home brings; bills' due days
// and challenges' days left also when the next local day begins.
//
// Main thread only.
#pragma once

#include "Models/Mission.h"
#include "Models/RecurringExpense.h"
#include "ViewModels/Dashboard/AfterHomeLands.h"
#include "ViewModels/Dashboard/ChecklistStepRow.h"
#include "ViewModels/Dashboard/HomeAccountCard.h"
#include "ViewModels/Dashboard/HomeChallengeCard.h"
#include "ViewModels/Dashboard/HomeJoinableCard.h"
#include "ViewModels/Dashboard/HomeMissionCard.h"
#include "ViewModels/Dashboard/HomeQuestCard.h"
#include "ViewModels/Dashboard/HomeRecurringRow.h"
#include "ViewModels/Dashboard/HomeTransactionRow.h"
#include "ViewModels/KeyedListModel.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

class DashboardViewModel;
class DayClock;
class RecurringExpenseStore;

class HomeCards : public QObject
{
    Q_OBJECT

public:
    HomeCards(std::shared_ptr<DashboardViewModel> home,
              std::shared_ptr<RecurringExpenseStore> recurring, std::shared_ptr<DayClock> clock,
              QObject *parent = nullptr);

    static constexpr qsizetype recurringRowLimit = 4;
    static constexpr qsizetype missionCardLimit = 2;
    // The bill whose next date, read as a server date, is earliest; overdue ones count, ties go
    // to the earlier one in the list; bills without a readable date are never chosen.
    static std::optional<RecurringExpense>
    nextRecurringExpense(const QList<RecurringExpense> &expenses);
    // The first missionCardLimit active missions, else the current mission alone.
    static QList<Mission> shownMissions(const QList<Mission> &active,
                                        const std::optional<Mission> &current);

    // Active accounts only.
    KeyedListModelBase *accounts() { return &m_accounts; }
    KeyedListModelBase *transactions() { return &m_transactions; }
    // The first recurringRowLimit bills, and the one due next (none or one row).
    KeyedListModelBase *recurring() { return &m_recurring; }
    KeyedListModelBase *nextBill() { return &m_nextBill; }
    KeyedListModelBase *checklistSteps() { return &m_checklistSteps; }
    KeyedListModelBase *missions() { return &m_missions; }
    KeyedListModelBase *quest() { return &m_quest; }
    KeyedListModelBase *activeChallenges() { return &m_activeChallenges; }
    KeyedListModelBase *dailyChallenges() { return &m_dailyChallenges; }
    KeyedListModelBase *joinable() { return &m_joinable; }
    bool hasChecklistSteps() const { return m_checklistSteps.count() > 0; }
    bool hasMissionCards() const { return m_missions.count() > 0; }

Q_SIGNALS:
    // After any rows were built again: once for the lists a change, or a landing snapshot, asked
    // to build.
    void rowsChanged();

private:
    // The lists built again together.
    enum Part {
        Rows = 1 << 0,
        Recurring = 1 << 1,
        Checklist = 1 << 2,
        GameCards = 1 << 3,
        Joinable = 1 << 4,
        All = Rows | Recurring | Checklist | GameCards | Joinable
    };

    void watch();
    // Builds `parts` again now, or with the rest once the landing snapshot has landed.
    void rebuild(int parts);
    void rebuildHeld();
    void rebuildRows();
    void rebuildRecurring();
    void rebuildChecklist();
    void rebuildGameCards();
    void rebuildJoinable();

    const std::shared_ptr<DashboardViewModel> m_home;
    const std::shared_ptr<RecurringExpenseStore> m_recurringStore;
    const std::shared_ptr<DayClock> m_clock;
    KeyedListModel<HomeAccountCard> m_accounts;
    KeyedListModel<HomeTransactionRow> m_transactions;
    KeyedListModel<HomeRecurringRow> m_recurring;
    KeyedListModel<HomeRecurringRow> m_nextBill;
    KeyedListModel<ChecklistStepRow> m_checklistSteps;
    KeyedListModel<HomeMissionCard, &HomeMissionCard::category> m_missions;
    KeyedListModel<HomeQuestCard> m_quest;
    KeyedListModel<HomeChallengeCard> m_activeChallenges;
    KeyedListModel<HomeChallengeCard> m_dailyChallenges;
    KeyedListModel<HomeJoinableCard> m_joinable;
    int m_heldParts = 0;
    AfterHomeLands m_rebuilds;
};
