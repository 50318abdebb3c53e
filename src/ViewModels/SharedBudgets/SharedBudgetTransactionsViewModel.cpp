/*
 * Loads a shared budget's purchases page by page, removes the user's own ones and looks up the
 * bank transaction behind a purchase. Answers from the service pass through the setters, which
 * store a value and announce it, while setRows also rebuilds the list model the view reads. A load
 * raises the generation and drops its answer if a newer load has started; loadMore only notes the
 * current generation and gives way in the same manner. Each coroutine takes its cancellation token
 * before its first wait, and after a cancellation it leaves without touching a member.
 */
#include "ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.h"

#include "Models/SharedBudgetMessage.h"
#include "Models/TransactionChanges.h"
#include "Networking/CodedRefusal.h"
#include "Platform/QuietPass.h"
#include "Platform/WireDate.h"
#include "Services/FilteredTransactionsServicing.h"
#include "Services/SharedBudgetServicing.h"
#include "Shared/AppLanguage.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QList<SharedBudgetPurchaseRow> purchaseRows(const QList<SharedBudgetTransaction> &transactions)
{
    QList<SharedBudgetPurchaseRow> rows;
    rows.reserve(transactions.size());
    QHash<QString, int> occurrences;
    for (const SharedBudgetTransaction &transaction : transactions) {
        // The count starts at 0 for a new id and is raised after it is read, so ids a, a, b get
        // the keys a#0, a#1 and b#0.
        const int occurrence = occurrences[transaction.id]++;
        rows.append({.key = transaction.id + u'#' + QString::number(occurrence),
                     .id = transaction.id,
                     .title = SharedBudgetTransactionsViewModel::transactionTitle(
                             transaction.merchant, transaction.isRefund),
                     .memberLabel = SharedBudgetTransactionsViewModel::memberLabel(transaction),
                     .amount = transaction.amount.value_or(QString()),
                     .date = transaction.date,
                     .isMine = transaction.isMine,
                     .isRefund = transaction.isRefund});
    }
    return rows;
}

} // namespace

// The array's size is part of the return type, so a further role means changing the 8 here and in
// the header.
std::array<ListRole<SharedBudgetPurchaseRow>, 8> SharedBudgetPurchaseRow::roles()
{
    return {listRole<&SharedBudgetPurchaseRow::key>("key"),
            listRole<&SharedBudgetPurchaseRow::id>("id"),
            listRole<&SharedBudgetPurchaseRow::title>("title"),
            listRole<&SharedBudgetPurchaseRow::memberLabel>("memberLabel"),
            listRole<&SharedBudgetPurchaseRow::amount>("amount"),
            listRole<&SharedBudgetPurchaseRow::date>("date"),
            listRole<&SharedBudgetPurchaseRow::isMine>("isMine"),
            listRole<&SharedBudgetPurchaseRow::isRefund>("isRefund")};
}

SharedBudgetTransactionsViewModel::SharedBudgetTransactionsViewModel(
        QString budgetID, std::shared_ptr<SharedBudgetServicing> service,
        std::shared_ptr<FilteredTransactionsServicing> ownTransactions,
        std::shared_ptr<TransactionChanges> changes, QTimeZone timeZone, SharedBudgetWait wait,
        std::chrono::milliseconds pause, QObject *parent)
    : QObject(parent)
    , m_budgetID(std::move(budgetID))
    , m_service(std::move(service))
    , m_ownTransactions(std::move(ownTransactions))
    , m_changes(std::move(changes))
    , m_timeZone(std::move(timeZone))
    , m_wait(std::move(wait))
    , m_pause(pause)
    , m_state([this] {
        // Before the first load there is no period, so there is nothing to repeat. The task starts
        // at once and runs on after the local is gone; load takes its period by value, so it has a
        // copy before it writes m_period.
        if (m_period)
            auto loading = load(*m_period);
    })
{ }

QString SharedBudgetTransactionsViewModel::emptyText()
{
    return AppLanguage::localized("No purchases have been added for this period yet.");
}

QString SharedBudgetTransactionsViewModel::noExchangeRateText()
{
    return AppLanguage::localized("No exchange rate yet");
}

QString SharedBudgetTransactionsViewModel::transactionTitle(const std::optional<QString> &merchant,
                                                            bool isRefund)
{
    // An empty merchant is treated like a missing one, so a row is not left without a title.
    if (merchant && !merchant->isEmpty())
        return *merchant;
    return isRefund ? AppLanguage::localized("Refund") : AppLanguage::localized("Purchase");
}

QString SharedBudgetTransactionsViewModel::memberLabel(const SharedBudgetTransaction &row)
{
    return row.isMine ? AppLanguage::localized("You") : row.member.displayName;
}

std::optional<QDate> SharedBudgetTransactionsViewModel::dayDate(const QString &text)
{
    return WireDate::parseDate(text);
}

QCoro::Task<SharedBudgetTransactionPage> SharedBudgetTransactionsViewModel::fetchPage(int offset)
{
    // Everything the request needs is copied into locals, so send can be called again for a retry
    // without reading the model. The period is the one set by the latest load, which keeps further
    // pages in the same period as the first.
    const std::shared_ptr<SharedBudgetServicing> service = m_service;
    const QString id = m_budgetID;
    const QString period = m_period.value_or(QString());
    const Async::CancellationToken token = m_work.token();
    std::function<QCoro::Task<SharedBudgetTransactionPage>()> send = [=] {
        return service->transactions(id, period, pageSize, offset, token);
    };
    return sendRetryingWhenBusy(std::move(send), m_wait, m_pause, token);
}

QCoro::Task<> SharedBudgetTransactionsViewModel::load(QString period)
{
    const Async::CancellationToken token = m_work.token();
    // With two loads under way as generations 1 and 2, the answer to the first finds 1 != 2 and is
    // dropped, whichever order they arrive in.
    const int generation = ++m_generation;
    m_period = std::move(period);
    // Raised only until something has loaded; a later reload leaves the rows on show without the
    // loading flag.
    setLoading(!m_hasLoaded);
    m_state.setAsking();
    try {
        auto fetching = fetchPage(0);
        const SharedBudgetTransactionPage page = co_await fetching;
        // In a pass of its own, as the budget's detail lands: its rows are labelled as they land.
        auto settling = Async::quietPass(token);
        // A false result ends the load before any member is touched.
        if (!co_await settling)
            co_return;
        if (generation == m_generation) {
            // The rows go in before hasLoaded is raised, so whoever hears hasLoadedChanged finds
            // them in place. On a first load setRows therefore leaves the screen state alone, and
            // the setAnswered below settles it.
            setRows(page.transactions);
            applyPageFigures(page);
            setHasLoaded(true);
            setUnavailable(false);
            setError(std::nullopt);
            m_state.setAnswered(m_rows.isEmpty());
        }
    } catch (...) {
        // Cancellation comes with the model's destruction, so the local token is asked first and
        // no member is read after it.
        if (token.isCancelled())
            co_return;
        if (generation == m_generation)
            handleLoadFailure(std::current_exception());
    }
    // An overtaken load leaves the flag to the newer one, which is still waiting.
    if (generation == m_generation)
        setLoading(false);
}

QCoro::Task<> SharedBudgetTransactionsViewModel::loadMore()
{
    // Nothing to do without a further page or a loaded period, and one further page at a time: two
    // calls at once would ask for the same offset.
    if (!m_nextOffset || m_isLoadingMore || !m_period)
        co_return;
    const Async::CancellationToken token = m_work.token();
    // Read but not raised, so a further page does not cancel a load, while a load started
    // meanwhile makes this page stale.
    const int generation = m_generation;
    setLoadingMore(true);
    try {
        auto fetching = fetchPage(*m_nextOffset);
        const SharedBudgetTransactionPage page = co_await fetching;
        if (generation == m_generation) {
            // Pages are cut by offset, so a purchase added at the service in between can push a
            // listed one onto the next page. The ids come from the rows as they stand now, after
            // the wait: rows a, b and page b, c give a, b, c.
            QSet<QString> listed;
            for (const SharedBudgetTransaction &row : std::as_const(m_rows))
                listed.insert(row.id);
            QList<SharedBudgetTransaction> rows = m_rows;
            for (const SharedBudgetTransaction &transaction : page.transactions) {
                if (!listed.contains(transaction.id))
                    rows.append(transaction);
            }
            setRows(rows);
            applyPageFigures(page);
            setError(std::nullopt);
        }
    } catch (...) {
        if (token.isCancelled())
            co_return;
        if (generation == m_generation)
            handleLoadFailure(std::current_exception());
    }
    // Outside the generation check, because loadMore refuses to start while the flag is up; an
    // overtaken page must lower it too.
    setLoadingMore(false);
}

QCoro::Task<> SharedBudgetTransactionsViewModel::unlink(SharedBudgetTransaction row)
{
    // m_unlinkingID is both what the view shows and the lock that keeps a second removal from
    // starting.
    if (!row.isMine || m_unlinkingID)
        co_return;
    const Async::CancellationToken token = m_work.token();
    setUnlinkingID(row.id);
    setError(std::nullopt);
    const std::shared_ptr<SharedBudgetServicing> service = m_service;
    const QString budgetID = m_budgetID;
    const QString transactionID = row.id;
    std::function<QCoro::Task<SharedBudgetLinkResult>()> send = [=] {
        return service->unlink(budgetID, transactionID, token);
    };
    try {
        auto unlinking = sendRetryingWhenBusy(std::move(send), m_wait, m_pause, token);
        // A refusal throws here, so the rows and figures below change only once the service has
        // accepted the removal.
        co_await unlinking;
        // Read after the wait, so that a page or reload that landed meanwhile is kept.
        QList<SharedBudgetTransaction> rows = m_rows;
        const qsizetype removed = rows.removeIf([&](const SharedBudgetTransaction &listed) {
            // Refunds recorded against the purchase leave with it, so removed may be more than 1.
            return listed.id == transactionID || listed.refundOf == transactionID;
        });
        setRows(rows);
        setCount(std::max(0, m_count - int(removed)));
        // The service's list has shortened by as many entries, so the next page starts earlier.
        // With offset 50 and 2 rows removed it becomes 48; staying at 50 would skip two purchases.
        if (m_nextOffset)
            setNextOffset(std::max(0, *m_nextOffset - int(removed)));
        // The counts only signal that something is out of date; the section screen, for one,
        // reloads its budgets when the first one changes.
        m_changes->setSharedBudgetsStaleCount(m_changes->sharedBudgetsStaleCount() + 1);
        m_changes->setListsStaleCount(m_changes->listsStaleCount() + 1);
    } catch (...) {
        if (token.isCancelled())
            co_return;
        // The failure is kept and the text made from it on demand, so the message can follow a
        // change of language.
        setError(LocalizedText(
                [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
    }
    setUnlinkingID(std::nullopt);
}

QCoro::Task<std::optional<Transaction>>
SharedBudgetTransactionsViewModel::ownTransaction(SharedBudgetTransaction row)
{
    if (!row.isMine)
        co_return std::nullopt;
    const Async::CancellationToken token = m_work.token();
    setError(std::nullopt);
    TransactionFilters filters;
    // For 10 March the bounds are the starts of 9 and 11 March in the model's time zone. A date
    // that does not parse leaves both bounds unset and the search goes by the other filters.
    if (const std::optional<QDate> day = dayDate(row.date)) {
        filters.fromDate = day->addDays(-1).startOfDay(m_timeZone);
        filters.toDate = day->addDays(1).startOfDay(m_timeZone);
    }
    // The original amount comes first, with the budget's figure standing in when there is none.
    const std::optional<QString> amount = row.originalAmount ? row.originalAmount : row.amount;
    try {
        // Equal bounds narrow the search to one amount, which matters because only one page of
        // results is read. If that finds nothing, the search below repeats without the amount.
        if (amount) {
            TransactionFilters narrowed = filters;
            narrowed.minAmount = *amount;
            narrowed.maxAmount = *amount;
            auto finding = findOwnTransaction(row.id, narrowed);
            if (std::optional<Transaction> found = co_await finding)
                co_return found;
        }
        auto finding = findOwnTransaction(row.id, filters);
        if (std::optional<Transaction> found = co_await finding)
            co_return found;
        setError(LocalizedText(&sharedBudgetTransactionGoneText));
    } catch (...) {
        // Cancelled or not, the path ends in the empty result below; only the error is skipped.
        if (!token.isCancelled())
            setError(LocalizedText(
                    [failure = std::current_exception()] { return sharedBudgetMessage(failure); }));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<Transaction>>
SharedBudgetTransactionsViewModel::findOwnTransaction(QString id, TransactionFilters filters)
{
    // Asks for the first page alone, so a match beyond the first 100 results is not found.
    auto fetching = m_ownTransactions->fetchFilteredTransactions(
            std::move(filters), false, ownTransactionsPageSize, 0, m_work.token());
    const PaginatedResponse<Transaction> page = co_await fetching;
    for (const Transaction &transaction : page.results) {
        if (transaction.id == id)
            co_return transaction;
    }
    co_return std::nullopt;
}

void SharedBudgetTransactionsViewModel::handleLoadFailure(const std::exception_ptr &failure)
{
    // Missing consent and a 404 refusal both count as the budget being out of reach. The exception
    // is thrown again because its type and status can be read only in a handler.
    bool unavailable = isSharedBudgetConsentRequired(failure);
    try {
        std::rethrow_exception(failure);
    } catch (const CodedRefusal &refusal) {
        unavailable = unavailable || refusal.statusCode() == 404;
    } catch (...) {
        // Only a refusal can say the budget is gone; any other cause is shown below as it is.
    }
    // Rows, count and offset stay as they were, so the user keeps the list and can ask again.
    if (!unavailable) {
        const LocalizedText cause([failure] { return sharedBudgetMessage(failure); });
        setError(cause);
        m_state.setFailed(cause);
        return;
    }
    // Clearing the offset also stops loadMore. This counts as an answer and not an error, so the
    // state becomes answered and empty, with isUnavailable telling it from a period without
    // purchases.
    setRows({});
    setCount(0);
    setNextOffset(std::nullopt);
    setUnavailable(true);
    setHasLoaded(true);
    setError(std::nullopt);
    m_state.setAnswered(true);
}

void SharedBudgetTransactionsViewModel::applyPageFigures(const SharedBudgetTransactionPage &page)
{
    setCount(page.count);
    setNextOffset(page.nextOffset);
    setCurrency(page.currency);
}

void SharedBudgetTransactionsViewModel::setRows(const QList<SharedBudgetTransaction> &rows)
{
    // Equal rows leave the list model alone, so an unchanged reload does not disturb the view.
    if (m_rows == rows)
        return;
    m_rows = rows;
    // Replaced before the signal, so listeners find the model and m_rows in agreement.
    m_rowsModel.replace(purchaseRows(m_rows));
    Q_EMIT rowsChanged();
    // A purchase taken out may leave none.
    if (m_hasLoaded)
        m_state.setAnswered(m_rows.isEmpty());
}

void SharedBudgetTransactionsViewModel::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    Q_EMIT countChanged();
}

void SharedBudgetTransactionsViewModel::setCurrency(const std::optional<QString> &currency)
{
    if (m_currency == currency)
        return;
    m_currency = currency;
    Q_EMIT currencyChanged();
}

void SharedBudgetTransactionsViewModel::setNextOffset(const std::optional<int> &offset)
{
    if (m_nextOffset == offset)
        return;
    m_nextOffset = offset;
    Q_EMIT nextOffsetChanged();
}

void SharedBudgetTransactionsViewModel::setLoading(bool loading)
{
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void SharedBudgetTransactionsViewModel::setLoadingMore(bool loadingMore)
{
    if (m_isLoadingMore == loadingMore)
        return;
    m_isLoadingMore = loadingMore;
    Q_EMIT isLoadingMoreChanged();
}

void SharedBudgetTransactionsViewModel::setHasLoaded(bool hasLoaded)
{
    if (m_hasLoaded == hasLoaded)
        return;
    m_hasLoaded = hasLoaded;
    Q_EMIT hasLoadedChanged();
}

void SharedBudgetTransactionsViewModel::setError(const std::optional<LocalizedText> &error)
{
    // m_error was built with errorChanged and does the announcing, so nothing is emitted here.
    m_error.set(error);
}

void SharedBudgetTransactionsViewModel::setUnavailable(bool unavailable)
{
    if (m_isUnavailable == unavailable)
        return;
    m_isUnavailable = unavailable;
    Q_EMIT isUnavailableChanged();
}

void SharedBudgetTransactionsViewModel::setUnlinkingID(const std::optional<QString> &id)
{
    if (m_unlinkingID == id)
        return;
    m_unlinkingID = id;
    Q_EMIT unlinkingIDChanged();
}
