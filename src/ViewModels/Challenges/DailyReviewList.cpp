/*
 * Turns the transactions held by a review model into display rows, and that model's loading into a
 * screen state. Loading and replacing are passed straight to the model; results come back through
 * its signals, one rebuilding the rows and the other the state. Rows hold finished localized text,
 * so a change of language rebuilds them from the transactions already held, without a new load.
 */
#include "ViewModels/Challenges/DailyReviewList.h"

#include "Models/CategoryDisplayName.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "ViewModels/Challenges/DailyChallengeContent.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Transactions/RecategoriseViewModel.h"

#include <utility>

DailyReviewRow DailyReviewRow::of(const Transaction &transaction, const QString &displayCurrency)
{
    // Starts as the fallback and is overwritten by the merchant or the description. Presence alone
    // decides: a merchant name that is present but empty still wins over the description.
    QString title = AppLanguage::localized("Transaction", "a movement of money");
    if (transaction.merchantName)
        title = *transaction.merchantName;
    else if (transaction.description)
        title = *transaction.description;
    const QString category = transaction.category
            ? categoryDisplayName(*transaction.category, transaction.categoryLabel)
            : AppLanguage::localized("Uncategorised");
    const QString amount = CurrencyFormatting::formatCurrency(
            transaction.amountCountingUnreadableAsZero(), displayCurrency, transaction.currency);
    // The two-argument arg() fills both places in one pass, so a category whose text contains "%2"
    // is not itself filled with the amount.
    return {.id = transaction.id,
            .title = title,
            .detailLine = AppLanguage::localized("%1 · %2").arg(category, amount),
            .changeLabel = AppLanguage::localized("Change category for %1")
                                   .arg(RecategoriseViewModel::targetLabel(transaction)),
            .transaction = QVariant::fromValue(transaction)};
}

DailyReviewList::DailyReviewList(QObject *parent)
    : DailyReviewList(ScreenWiring<DailyReviewList>::dependencies(), parent)
{ }

DailyReviewList::DailyReviewList(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_review(std::move(dependencies.service), std::move(dependencies.now),
               std::move(dependencies.timeZone))
    , m_state([this] { load(); })
{
    keptByCpp(&m_rows);
    connect(&m_review, &ReviewYesterdayViewModel::transactionsChanged, this,
            &DailyReviewList::showRows);
    connect(&m_review, &ReviewYesterdayViewModel::isLoadingChanged, this,
            &DailyReviewList::showState);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &DailyReviewList::showRows);
}

void DailyReviewList::load()
{
    // The task is dropped on purpose: a QCoro coroutine starts at once and runs on without its
    // Task object.
    auto loading = m_review.load();
}

void DailyReviewList::replace(const Transaction &transaction)
{
    m_review.replace(transaction);
}

void DailyReviewList::showRows()
{
    const QString displayCurrency = CurrencyStore::shared()->displayCurrency();
    QList<DailyReviewRow> rows;
    for (const Transaction &transaction : m_review.transactions())
        rows << DailyReviewRow::of(transaction, displayCurrency);
    m_rows.replace(std::move(rows));
}

// Runs when loading starts or ends, so replacing one transaction leaves the state alone. The error
// is tested before the list, since an empty list after a failure must not read as an answer with
// no purchases.
void DailyReviewList::showState()
{
    // A load ends with its list and its error both set.
    if (m_review.isLoading())
        m_state.setAsking();
    else if (const auto &cause = m_review.errorCause())
        m_state.setFailedLosingAnswer(*cause);
    else
        m_state.setAnswered(m_review.transactions().isEmpty());
}
