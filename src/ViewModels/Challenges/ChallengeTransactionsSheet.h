// The review and rate sheets of a daily mission: the first three of the user's transactions to
// look through, or the latest purchase among the first ten purchases to judge. Either sheet ends
// its mission with one press: it asks the screen to complete the mission and to close at once; the
// completion runs on in the screen and does not wait for the sheet.
//
// Main thread only; bound to its sheet: destroying it stops its load. Whoever made it lets go of
// it with release(), never by deleting it (SheetLifetime.h): it goes once the sheet that shows it
// has gone.
#pragma once

#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Gamification/ChallengeTransactionsViewModel.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Window/SheetLifetime.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

class FilteredTransactionsServicing;

// One transaction of the review sheet.
struct ChallengeReviewRow
{
    QString id;
    QString name;
    // Empty for a transaction without a category.
    QString categoryLine;
    QString amountText;
    bool isIncome = false;
    // The Transaction, for the name's shared-budget mark.
    QVariant transaction;

    static ChallengeReviewRow of(const Transaction &transaction);

    bool operator==(const ChallengeReviewRow &) const = default;

    static std::array<ListRole<ChallengeReviewRow>, 6> roles()
    {
        return {listRole<&ChallengeReviewRow::id>("transactionId"),
                listRole<&ChallengeReviewRow::name>("name"),
                listRole<&ChallengeReviewRow::categoryLine>("categoryLine"),
                listRole<&ChallengeReviewRow::amountText>("amountText"),
                listRole<&ChallengeReviewRow::isIncome>("isIncome"),
                listRole<&ChallengeReviewRow::transaction>("transaction")};
    }
};

class ChallengeTransactionsSheet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    // Empty: the review has no transactions, the rating no purchase among them.
    Q_PROPERTY(ScreenState *state READ state CONSTANT)
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)
    Q_PROPERTY(QString purchaseName READ purchaseName NOTIFY transactionsChanged)
    Q_PROPERTY(QString purchaseAmount READ purchaseAmount NOTIFY transactionsChanged)
    // As the service sends it.
    Q_PROPERTY(QString purchaseDate READ purchaseDate NOTIFY transactionsChanged)

public:
    enum Kind { Review, Rate };
    Q_ENUM(Kind)

    static constexpr int reviewLimit = 3;
    static constexpr int rateLimit = 10;

    struct Dependencies
    {
        std::shared_ptr<FilteredTransactionsServicing> service;
    };

    // Over its installed wiring.
    explicit ChallengeTransactionsSheet(Kind kind, QObject *parent = nullptr);
    ChallengeTransactionsSheet(Kind kind, std::shared_ptr<FilteredTransactionsServicing> service,
                               QObject *parent = nullptr);

    // The amount as sent after "+" for money in and "-" for money out, unless the text already
    // carries a sign of its own. A row's money in is a credit, as the transaction list signs it:
    // a refund or a card payment received is money in though it is no income.
    static QString signedAmount(const QString &amount, bool isMoneyIn);

    Kind kind() const { return m_kind; }
    ScreenState *state() { return &m_state; }
    KeyedListModelBase *rows() { return &m_rows; }
    bool hasPurchase() const { return m_transactions.purchaseToRate().has_value(); }
    QString purchaseName() const;
    QString purchaseAmount() const;
    QString purchaseDate() const;

    // Each time the sheet is shown.
    Q_INVOKABLE void appear();
    // The sheet that shows the model, from when it is presented.
    Q_INVOKABLE void showIn(QObject *sheet);
    // Lets go of the model, which no longer goes with its parent: it goes at once when no sheet
    // shows it, else once that sheet has gone.
    void release();
    // "Done Reviewing", "Worth It" and "Regret" alike: the choice is not kept.
    Q_INVOKABLE void finish();

Q_SIGNALS:
    void transactionsChanged();
    void completeRequested();
    void closeRequested();

private:
    QCoro::Task<> load();
    void showTransactions();

    const Kind m_kind;
    ChallengeTransactionsViewModel m_transactions;
    KeyedListModel<ChallengeReviewRow> m_rows;
    ScreenState m_state;
    SheetLifetime m_lifetime;
    // Last: destroying the sheet stops its load while every other member still stands.
    Async::CancellationScope m_work;
};
