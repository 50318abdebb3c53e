/*
 * Lists the transactions of one category over a span of days that ends today, and keeps the texts
 * around the list current. load() goes through the coalescing gate to fetch(), which asks for a
 * date range, stores the answer in m_transactions and has rebuildRows() turn it into rows. A
 * change of currency or language rebuilds rows and texts from the stored answer, without a new
 * request. The setters store and announce their input but start no load, so the inputs have to be
 * in place before load() is called.
 */
#include "ViewModels/Insights/CategoryTransactionsScreen.h"

#include "Models/ServerDate.h"
#include "Networking/APIClient.h"
#include "Services/BankingService.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Transactions/IsCancellation.h"

#include <QStringList>

#include <exception>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString loadFailedText()
{
    return AppLanguage::localized("Couldn't load transactions. Try again.");
}

} // namespace

CategoryTransactionsScreen::Fetch
CategoryTransactionsScreen::fetchOver(std::shared_ptr<BankingService> service)
{
    // The function shares ownership of the service, which therefore stays alive for as long as the
    // function is kept.
    return [service = std::move(service)](QString group, QString from, QString to,
                                          Async::CancellationToken token) {
        return service->client().request<BankingRouter, PaginatedResponse<Transaction>>(
                BankingRouter::listGroupTransactions(group, from, to), std::move(token));
    };
}

CategoryTransactionRow CategoryTransactionRow::of(const Transaction &transaction,
                                                  const QString &displayCurrency)
{
    QStringList tagNames;
    for (const TransactionTagRef &tag : transaction.tags.value_or(QList<TransactionTagRef>()))
        tagNames.append(tag.name);
    const Decimal amount = WireMoney::readCountingUnreadableAsZero(transaction.amount);
    // A row cannot know its place in the list, so it starts with a divider and rebuildRows() takes
    // the divider off the last one.
    return CategoryTransactionRow {.id = transaction.id,
                                   .name = displayName(transaction),
                                   .date = formatServerDate(transaction.transactionDate),
                                   .amount
                                   = CurrencyFormatting::formatCurrency(amount, displayCurrency),
                                   .tags = tagNames.join(u" · "),
                                   .showsDivider = true,
                                   .transaction = QVariant::fromValue(transaction)};
}

QString CategoryTransactionRow::displayName(const Transaction &transaction)
{
    // A field that is present but empty is passed over like a missing one: merchant "" with
    // description "Rent" gives "Rent".
    for (const auto &name : {transaction.merchantName, transaction.description}) {
        if (name && !name->isEmpty())
            return *name;
    }
    return AppLanguage::localized("Transaction", "a movement of money");
}

std::array<ListRole<CategoryTransactionRow>, 7> CategoryTransactionRow::roles()
{
    // These are the names QML reads the fields by; `id` has a meaning of its own there, hence
    // transactionId.
    return {listRole<&CategoryTransactionRow::id>("transactionId"),
            listRole<&CategoryTransactionRow::name>("name"),
            listRole<&CategoryTransactionRow::date>("date"),
            listRole<&CategoryTransactionRow::amount>("amount"),
            listRole<&CategoryTransactionRow::showsDivider>("showsDivider"),
            listRole<&CategoryTransactionRow::tags>("tags"),
            listRole<&CategoryTransactionRow::transaction>("transaction")};
}

CategoryTransactionsScreen::CategoryTransactionsScreen(QObject *parent)
    : CategoryTransactionsScreen(ScreenWiring<CategoryTransactionsScreen>::dependencies(), parent)
{ }

// The callback given to m_state captures this before m_reads and m_work are constructed, so it
// must not run until construction is over.
CategoryTransactionsScreen::CategoryTransactionsScreen(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_fetch(std::move(dependencies.fetch))
    , m_currencies(std::move(dependencies.currencies))
    , m_today(std::move(dependencies.today))
    , m_state([this] { reload(); })
{
    keptByCpp(&m_rows);
    connect(m_currencies.get(), &CurrencyStore::displayCurrencyChanged, this, [this] {
        rebuildRows();
        Q_EMIT textsChanged();
    });
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuildRows();
        Q_EMIT textsChanged();
    });
}

CategoryTransactionsScreen::~CategoryTransactionsScreen() = default;

CategoryTransactionsScreen::DateRange CategoryTransactionsScreen::dateRange(QDate today,
                                                                            int periodDays)
{
    // 31 March and 30 days give 1 March to 31 March; 0 days give today twice.
    const QDate from = today.addDays(-periodDays);
    const auto write = [](QDate date) {
        return date.toString(u"yyyy-MM-dd"_s);
    };
    // A count that leaves QDate's range makes `from` invalid, and its text would be empty; the
    // range then shrinks to today alone.
    return {write(from.isValid() ? from : today), write(today)};
}

void CategoryTransactionsScreen::setGroup(const QString &group)
{
    if (group == m_group)
        return;
    m_group = group;
    // No text is built from the group, so textsChanged is not emitted here as it is for the other
    // two inputs.
    Q_EMIT inputsChanged();
}

void CategoryTransactionsScreen::setPeriodDays(int days)
{
    if (days == m_periodDays)
        return;
    m_periodDays = days;
    Q_EMIT inputsChanged();
    Q_EMIT textsChanged();
}

void CategoryTransactionsScreen::setTotal(double total)
{
    if (total == m_total)
        return;
    m_total = total;
    Q_EMIT inputsChanged();
    Q_EMIT textsChanged();
}

QString CategoryTransactionsScreen::totalText() const
{
    return CurrencyFormatting::formatCurrency(m_total, m_currencies->displayCurrency());
}

QString CategoryTransactionsScreen::periodText() const
{
    return AppLanguage::localizedPlural("Last %n days", m_periodDays);
}

QString CategoryTransactionsScreen::emptyText() const
{
    return AppLanguage::localizedPlural("No transactions in this category\nfor the last %n days.",
                                        m_periodDays);
}

QCoro::Task<> CategoryTransactionsScreen::load()
{
    // Set ahead of the gate, so that a call which only queues behind a running fetch marks the
    // state as well.
    m_state.setAsking();
    return m_reads.run([this] { return fetch(); });
}

void CategoryTransactionsScreen::reload()
{
    load();
}

QCoro::Task<> CategoryTransactionsScreen::fetch()
{
    if (m_work.isCancelled())
        co_return;
    // Inputs and day are read when the fetch starts, not when it was asked for, so a queued reload
    // uses the latest values, even past midnight.
    const DateRange range = dateRange(m_today(), m_periodDays);
    // A copy held by the coroutine itself: it can still be asked after the wait, when m_work may
    // be gone.
    const Async::CancellationToken token = m_work.token();
    std::exception_ptr failure;
    try {
        auto requesting = m_fetch(m_group, range.from, range.to, token);
        PaginatedResponse<Transaction> page = co_await requesting;
        m_transactions = std::move(page.results);
        // The rows are in place before the state reports an answer, so whoever reacts to the state
        // finds the new list.
        rebuildRows();
        m_state.setAnswered(m_transactions.isEmpty());
        co_return;
    } catch (...) {
        // The failure is carried out of the handler so that the token is checked before any member
        // is used.
        failure = std::current_exception();
    }
    // The screen has gone: nothing of it may be touched.
    if (token.isCancelled())
        co_return;
    // The text goes in as a function, not as a finished string. A cancellation leaves the state as
    // it stands.
    if (!isCancellation(failure))
        m_state.setFailed(LocalizedText(&loadFailedText));
}

void CategoryTransactionsScreen::rebuildRows()
{
    const QString displayCurrency = m_currencies->displayCurrency();
    QList<CategoryTransactionRow> rows;
    rows.reserve(m_transactions.size());
    for (const Transaction &transaction : m_transactions)
        rows.append(CategoryTransactionRow::of(transaction, displayCurrency));
    // Three transactions end up with dividers true, true, false; an empty list has no last row to
    // touch.
    if (!rows.isEmpty())
        rows.last().showsDivider = false;
    m_rows.replace(rows);
}
