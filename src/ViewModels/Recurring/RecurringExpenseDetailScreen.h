// The detail screen of one recurring charge for the view: the charge as the shared store holds
// it now (the copy it was opened with once the store no longer lists it), its figures, its
// reminder's choices, the transactions that match it, and its three actions. The screen closes
// itself (closeRequested) only after a removal the service made.
//
// Main thread only; made with its screen and gone with it. The actions run on at the store when
// the screen goes; the transactions' load stops.
#pragma once

#include "Models/RecurringExpense.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Recurring/RecurringDetailFigure.h"
#include "ViewModels/Recurring/RecurringReminderChoice.h"
#include "ViewModels/Recurring/RecurringTransactionEntry.h"
#include "ViewModels/Window/Refreshable.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class RecurringExpenseDetailViewModel;
class RecurringExpenseStore;
class RecurringExpenseTransactionsViewModel;

class RecurringExpenseDetailScreen
    : public QObject
    , public Refreshable
{
    Q_OBJECT
    // The charge's id, set once by the view; a charge the store does not hold leaves the screen
    // empty (isKnown false).
    Q_PROPERTY(QString expenseId READ expenseId WRITE setExpenseId NOTIFY expenseChanged)
    Q_PROPERTY(bool isKnown READ isKnown NOTIFY expenseChanged)
    Q_PROPERTY(QString title READ title NOTIFY expenseChanged)
    Q_PROPERTY(QString frequency READ frequency NOTIFY expenseChanged)
    // 0 when the text is not a number.
    Q_PROPERTY(double averageAmount READ averageAmount NOTIFY expenseChanged)
    Q_PROPERTY(bool confirmed READ confirmed NOTIFY expenseChanged)
    Q_PROPERTY(bool hasReminder READ hasReminder NOTIFY expenseChanged)
    Q_PROPERTY(QString reminderLabel READ reminderLabel NOTIFY expenseChanged)
    // An action on this charge is on its way.
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY isUpdatingChanged)
    // Not while another action on the charge runs: the store would skip the removal.
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY isUpdatingChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The transactions of the charge: Empty for "No transactions found", Failed with "Try again"
    // when none could be read, so a failure never reads as a charge without transactions.
    Q_PROPERTY(ScreenState *transactionsState READ transactionsState CONSTANT)
    // The charge shows once the first load of its transactions has ended, whatever it brought;
    // until then only the loader does.
    Q_PROPERTY(bool showsCharge READ showsCharge NOTIFY showsChargeChanged)
    Q_PROPERTY(KeyedListModelBase *figures READ figures CONSTANT)
    Q_PROPERTY(KeyedListModelBase *reminderChoices READ reminderChoices CONSTANT)
    Q_PROPERTY(KeyedListModelBase *transactions READ transactions CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<RecurringExpenseStore> store;
        // The charge's pattern transactions; the screen's own.
        std::unique_ptr<RecurringExpenseTransactionsViewModel> transactions;
    };

    // Over its installed wiring.
    explicit RecurringExpenseDetailScreen(QObject *parent = nullptr);
    explicit RecurringExpenseDetailScreen(Dependencies dependencies, QObject *parent = nullptr);
    ~RecurringExpenseDetailScreen() override;

    QString expenseId() const;
    void setExpenseId(const QString &id);
    bool isKnown() const { return m_detail != nullptr; }
    // The store's copy, else the one the screen was opened with; none before an id is known.
    std::optional<RecurringExpense> expense() const;
    // The label when it holds text, else the merchant's name.
    static QString pattern(const RecurringExpense &expense);

    QString title() const;
    QString frequency() const;
    double averageAmount() const;
    bool confirmed() const;
    bool hasReminder() const;
    QString reminderLabel() const;
    bool isUpdating() const;
    bool canRemove() const { return isKnown() && !isUpdating(); }
    QString error() const;
    ScreenState *transactionsState() { return &m_transactionsState; }
    bool showsCharge() const
    {
        return isKnown() && m_transactionsState.phase() != ScreenState::Phase::Loading;
    }
    KeyedListModelBase *figures() { return &m_figures; }
    KeyedListModelBase *reminderChoices() { return &m_reminderChoices; }
    KeyedListModelBase *transactions() { return &m_transactions; }

    // When the screen comes into view: the transactions of the charge's pattern.
    Q_INVOKABLE void appear();
    QCoro::Task<> refresh() override;
    // Transaction lists went stale: the pattern loaded last is loaded again.
    Q_INVOKABLE void reloadTransactions();
    // A transaction changed elsewhere takes the place of the listed one with its id.
    Q_INVOKABLE void replaceTransaction(const QVariant &transaction);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void setReminder(int daysBefore);
    Q_INVOKABLE void turnOffReminder();
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void expenseChanged();
    void isUpdatingChanged();
    void errorChanged();
    void closeRequested();
    void showsChargeChanged();

private:
    QCoro::Task<> removeAndClose();
    void rebuild();
    void rebuildFigures();
    void updateTransactionsState();

    const std::shared_ptr<RecurringExpenseStore> m_store;
    std::unique_ptr<RecurringExpenseTransactionsViewModel> m_transactionsModel;
    std::unique_ptr<RecurringExpenseDetailViewModel> m_detail;
    bool m_wasUpdating = false;
    KeyedListModel<RecurringDetailFigure> m_figures;
    KeyedListModel<RecurringReminderChoice> m_reminderChoices;
    KeyedListModel<RecurringTransactionEntry> m_transactions;
    ScreenState m_transactionsState;
};
