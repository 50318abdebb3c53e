// Yesterday's purchases as the daily review shows them: each with its title, its category and
// amount on one line, and the name the "Change" button speaks. A category saved elsewhere
// replaces its row in place; a list declared stale is loaded again.
//
// Main thread only; bound to its content: destroying it stops its load.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Transactions/ReviewYesterdayViewModel.h"

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

class FilteredTransactionsServicing;

struct DailyReviewRow
{
    QString id;
    // The merchant as sent, else the description, else "Transaction".
    QString title;
    // The category, " · " and the amount in the transaction's currency.
    QString detailLine;
    // For the "Change" button: "Change category for " and the transaction's name.
    QString changeLabel;
    // The Transaction, for the shared-budget mark and the change sheet.
    QVariant transaction;

    static DailyReviewRow of(const Transaction &transaction, const QString &displayCurrency);

    bool operator==(const DailyReviewRow &) const = default;

    static std::array<ListRole<DailyReviewRow>, 5> roles()
    {
        return {listRole<&DailyReviewRow::id>("transactionId"),
                listRole<&DailyReviewRow::title>("title"),
                listRole<&DailyReviewRow::detailLine>("detailLine"),
                listRole<&DailyReviewRow::changeLabel>("changeLabel"),
                listRole<&DailyReviewRow::transaction>("transaction")};
    }
};

class DailyReviewList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)
    // Rows stay up through a reload; a failure empties the list, so it always shows as such,
    // with "Try again".
    Q_PROPERTY(ScreenState *state READ state CONSTANT)

public:
    struct Dependencies
    {
        std::shared_ptr<FilteredTransactionsServicing> service;
        std::function<QDateTime()> now;
        // Where yesterday begins and ends.
        QTimeZone timeZone;
    };

    // Over its installed wiring.
    explicit DailyReviewList(QObject *parent = nullptr);
    explicit DailyReviewList(Dependencies dependencies, QObject *parent = nullptr);

    KeyedListModelBase *rows() { return &m_rows; }
    ScreenState *state() { return &m_state; }

    // On every appearance, "Try again", and a list declared stale.
    Q_INVOKABLE void load();
    // A transaction saved elsewhere; one not listed changes nothing.
    Q_INVOKABLE void replace(const Transaction &transaction);

private:
    void showRows();
    void showState();

    ReviewYesterdayViewModel m_review;
    KeyedListModel<DailyReviewRow> m_rows;
    ScreenState m_state;
};
