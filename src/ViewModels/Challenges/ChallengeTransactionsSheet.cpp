/*
 * Feeds a sheet that either lists recent transactions for review or shows one purchase to rate;
 * the kind fixes the limit and the way of reading at construction. load() asks the transactions
 * model and turns the outcome into the state shown: asking, answered, perhaps with nothing to
 * show, or failed. The rows are filled on a separate path, by showTransactions(), which runs on
 * the model's change signal and on a language change. Finishing leaves the sheet as two signals,
 * for its owner to act on.
 */
#include "ViewModels/Challenges/ChallengeTransactionsSheet.h"

#include "Models/CategoryDisplayName.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"

#include <utility>

namespace {

// The merchant as sent (even when empty), else the description, else `fallback`.
QString transactionTitle(const Transaction &transaction, const QString &fallback)
{
    if (transaction.merchantName)
        return *transaction.merchantName;
    if (transaction.description)
        return *transaction.description;
    return fallback;
}

QString recentTransactionsFailedText()
{
    return AppLanguage::localized("Could not load your recent transactions.");
}

} // namespace

ChallengeReviewRow ChallengeReviewRow::of(const Transaction &transaction)
{
    // The sign follows transactionType while isIncome is copied as it is, so a credit not marked
    // as income still shows "+". Without a category the line is empty.
    return {.id = transaction.id,
            .name = transactionTitle(transaction,
                                     AppLanguage::localized("Transaction", "a movement of money")),
            .categoryLine = transaction.category
                    ? categoryDisplayName(*transaction.category, transaction.categoryLabel)
                    : QString(),
            .amountText = ChallengeTransactionsSheet::signedAmount(
                    transaction.amount, transaction.transactionType == u"credit"),
            .isIncome = transaction.isIncome,
            .transaction = QVariant::fromValue(transaction)};
}

ChallengeTransactionsSheet::ChallengeTransactionsSheet(Kind kind, QObject *parent)
    : ChallengeTransactionsSheet(
            kind, ScreenWiring<ChallengeTransactionsSheet>::dependencies().service, parent)
{ }

// m_state is given a way to run load() again. The lambda only captures `this`; nothing is read
// until it is called or appear() runs.
ChallengeTransactionsSheet::ChallengeTransactionsSheet(
        Kind kind, std::shared_ptr<FilteredTransactionsServicing> service, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_transactions(std::move(service), kind == Review ? reviewLimit : rateLimit,
                     kind == Review ? ChallengeTransactionsViewModel::Reading::latest
                                    : ChallengeTransactionsViewModel::Reading::purchases)
    , m_state([this] { auto loading = load(); })
{
    // m_rows is a member, destroyed with this object, so nothing else may delete it.
    keptByCpp(&m_rows);
    connect(&m_transactions, &ChallengeTransactionsViewModel::transactionsChanged, this,
            &ChallengeTransactionsSheet::showTransactions);
    // The fallback title is localized when a row is built, so a new language means building the
    // rows again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &ChallengeTransactionsSheet::showTransactions);
}

QString ChallengeTransactionsSheet::signedAmount(const QString &amount, bool isMoneyIn)
{
    // A text sent with its own sign keeps it alone: "-" before "-12.50" would read "--12.50".
    if (amount.startsWith(u'-') || amount.startsWith(u'+'))
        return amount;
    // "12.50" becomes "+12.50" for money in and "-12.50" otherwise.
    return (isMoneyIn ? u'+' : u'-') + amount;
}

QString ChallengeTransactionsSheet::purchaseName() const
{
    const auto purchase = m_transactions.purchaseToRate();
    // Empty only when there is no purchase to rate or its merchant name or description was sent
    // empty; one with neither is called "Purchase".
    return purchase ? transactionTitle(*purchase, AppLanguage::localized("Purchase")) : QString();
}

QString ChallengeTransactionsSheet::purchaseAmount() const
{
    const auto purchase = m_transactions.purchaseToRate();
    // A purchase is money going out, so "4.20" reads "-4.20".
    return purchase ? signedAmount(purchase->amount, false) : QString();
}

QString ChallengeTransactionsSheet::purchaseDate() const
{
    const auto purchase = m_transactions.purchaseToRate();
    return purchase ? purchase->transactionDate : QString();
}

void ChallengeTransactionsSheet::appear()
{
    // A QCoro task starts at once and runs on after its handle is dropped, so this returns without
    // waiting for the answer.
    auto loading = load();
}

QCoro::Task<> ChallengeTransactionsSheet::load()
{
    // Taken before the wait and kept in the coroutine's own frame, so it can still be asked
    // afterwards without touching this object.
    const Async::CancellationToken token = m_work.token();
    m_state.setAsking();
    const bool answered = co_await m_transactions.load();
    // Comes before any member is used again; code that needs the sheet must stay below this test.
    if (token.isCancelled())
        co_return;
    // Emptiness is judged by kind: a review counts its rows, which relies on showTransactions()
    // having filled them by the time the load returns, while a rating asks whether there is a
    // purchase.
    if (answered)
        m_state.setAnswered(m_kind == Review ? m_rows.rowCount() == 0 : !hasPurchase());
    else
        m_state.setFailed(LocalizedText(&recentTransactionsFailedText));
}

void ChallengeTransactionsSheet::showIn(QObject *sheet)
{
    m_lifetime.showIn(sheet);
}

void ChallengeTransactionsSheet::release()
{
    m_lifetime.release(this);
}

void ChallengeTransactionsSheet::finish()
{
    // Completion is announced before closing, so a direct listener hears it before the sheet is
    // asked to go.
    Q_EMIT completeRequested();
    Q_EMIT closeRequested();
}

void ChallengeTransactionsSheet::showTransactions()
{
    QList<ChallengeReviewRow> rows;
    // first() must not be asked for more than the list holds, hence the smaller of the two: three
    // transactions under a higher limit give three rows.
    for (const Transaction &transaction : m_transactions.transactions().first(
                 std::min<qsizetype>(reviewLimit, m_transactions.transactions().size())))
        rows << ChallengeReviewRow::of(transaction);
    // The rows are replaced before the signal, so whoever answers it finds the new ones.
    m_rows.replace(std::move(rows));
    Q_EMIT transactionsChanged();
}
