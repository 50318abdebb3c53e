// The one place where changes to transactions are announced, so that every screen showing them
// refreshes without knowing which screen made the change. A counter means nothing by its value,
// only by moving: readers remember the value they saw and react when it moves. Writers set
// `updated` or `replacedID` before they move the counter, so a reader woken by the counter already
// sees the new value.
//
// Main thread only. The shared instance lives as long as the process; a sign-out empties the
// transaction and the id it holds, and keeps the counters.
#pragma once

#include "Models/Transaction.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct RecategoriseResponse;

class TransactionChanges : public QObject
{
    Q_OBJECT
    // The last transaction a writer changed, as the service returned it.
    Q_PROPERTY(
            std::optional<Transaction> updated READ updated WRITE setUpdated NOTIFY updatedChanged)
    // Moves when `updated` holds a newly changed transaction: lists replace their copy of it.
    Q_PROPERTY(int updateCount READ updateCount WRITE setUpdateCount NOTIFY updateCountChanged)
    // Moves when transaction lists may hold wrong rows: lists reload.
    Q_PROPERTY(int listsStaleCount READ listsStaleCount WRITE setListsStaleCount NOTIFY
                       listsStaleCountChanged)
    // Moves when a transaction's category changed.
    Q_PROPERTY(int categoriesChangedCount READ categoriesChangedCount WRITE
                       setCategoriesChangedCount NOTIFY categoriesChangedCountChanged)
    // The id of the last transaction the service no longer knows.
    Q_PROPERTY(std::optional<QString> replacedID READ replacedID WRITE setReplacedID NOTIFY
                       replacedIDChanged)
    // Moves when `replacedID` was announced: a view of that one transaction closes.
    Q_PROPERTY(
            int replacedCount READ replacedCount WRITE setReplacedCount NOTIFY replacedCountChanged)
    // Moves when the totals of tags may be wrong.
    Q_PROPERTY(int tagTotalsStaleCount READ tagTotalsStaleCount WRITE setTagTotalsStaleCount NOTIFY
                       tagTotalsStaleCountChanged)
    // Moves when shared budgets may be wrong.
    Q_PROPERTY(int sharedBudgetsStaleCount READ sharedBudgetsStaleCount WRITE
                       setSharedBudgetsStaleCount NOTIFY sharedBudgetsStaleCountChanged)
    // Moves when the display currency changed: every figure is reloaded.
    Q_PROPERTY(int currencyChangedCount READ currencyChangedCount WRITE setCurrencyChangedCount
                       NOTIFY currencyChangedCountChanged)

public:
    // Everything none and every counter 0.
    explicit TransactionChanges(QObject *parent = nullptr);

    // The application's instance, installed at start-up; tests install their own. Asked for
    // before one is installed, it stops the program.
    static std::shared_ptr<TransactionChanges> shared();
    // None uninstalls it.
    static void setShared(std::shared_ptr<TransactionChanges> changes);
    // The sign-out walk's member: no changed transaction and no replaced id are left to read. The
    // counters stay, since readers compare them with what they saw. Main thread.
    static void clearForSignOut();

    // Every setter notifies only when the value changes; `updated` compares by transaction
    // equality, so an equal transaction stays unannounced.
    const std::optional<Transaction> &updated() const { return m_updated; }
    void setUpdated(const std::optional<Transaction> &transaction);
    int updateCount() const { return m_updateCount; }
    void setUpdateCount(int count);
    int listsStaleCount() const { return m_listsStaleCount; }
    void setListsStaleCount(int count);
    int categoriesChangedCount() const { return m_categoriesChangedCount; }
    void setCategoriesChangedCount(int count);
    const std::optional<QString> &replacedID() const { return m_replacedID; }
    void setReplacedID(const std::optional<QString> &id);
    int replacedCount() const { return m_replacedCount; }
    void setReplacedCount(int count);
    int tagTotalsStaleCount() const { return m_tagTotalsStaleCount; }
    void setTagTotalsStaleCount(int count);
    int sharedBudgetsStaleCount() const { return m_sharedBudgetsStaleCount; }
    void setSharedBudgetsStaleCount(int count);
    int currencyChangedCount() const { return m_currencyChangedCount; }
    void setCurrencyChangedCount(int count);

    // A recategorisation the service accepted: `updated`, then updateCount and
    // categoriesChangedCount; when the rule changed other transactions or the transaction left a
    // shared budget, also listsStaleCount and then sharedBudgetsStaleCount.
    void publishRecategorise(const RecategoriseResponse &response);
    // A transaction the service no longer has: `replacedID`, then replacedCount,
    // categoriesChangedCount and listsStaleCount.
    void publishReplaced(const QString &id);
    // A transaction whose tags changed: `updated`, then updateCount and tagTotalsStaleCount.
    void publishTagChange(const Transaction &transaction);
    // A transaction linked to or unlinked from a shared budget: `updated`, then updateCount and
    // sharedBudgetsStaleCount.
    void publishSharedBudgetChange(const Transaction &transaction);

Q_SIGNALS:
    void updatedChanged();
    void updateCountChanged();
    void listsStaleCountChanged();
    void categoriesChangedCountChanged();
    void replacedIDChanged();
    void replacedCountChanged();
    void tagTotalsStaleCountChanged();
    void sharedBudgetsStaleCountChanged();
    void currencyChangedCountChanged();

private:
    std::optional<Transaction> m_updated;
    int m_updateCount = 0;
    int m_listsStaleCount = 0;
    int m_categoriesChangedCount = 0;
    std::optional<QString> m_replacedID;
    int m_replacedCount = 0;
    int m_tagTotalsStaleCount = 0;
    int m_sharedBudgetsStaleCount = 0;
    int m_currencyChangedCount = 0;
};
