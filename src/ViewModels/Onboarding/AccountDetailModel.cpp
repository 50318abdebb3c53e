/*
 * Holds one bank account and its transactions and derives from them what the detail screen draws.
 * The header figures are worked out from the account on each read. A load, a published change or a
 * new language passes through setTransactions(), which refills the rows and then calls rebuild()
 * for the month menu and the displayed month's transactions. The summary, daily spends and labels
 * read what rebuild() left, so transactionsChanged comes last; picking a month needs rebuild()
 * alone.
 */
#include "ViewModels/Onboarding/AccountDetailModel.h"

#include "Services/AccountTransactionsServicing.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/DateLabels.h"
#include "Shared/WireMoney.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Transactions/TransactionSummaryBuilders.h"
#include "ViewModels/Window/RetryHint.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

QString monthId(const QDateTime &month)
{
    return month.toString(u"yyyy-MM"_s);
}

// Compares year and month only: 3 and 28 March 2026 match, March 2025 and March 2026 do not.
bool sameMonth(const QDateTime &left, const QDateTime &right)
{
    return left.date().year() == right.date().year() && left.date().month() == right.date().month();
}

} // namespace

std::array<ListRole<AccountMonthItem>, 3> AccountMonthItem::roles()
{
    return {listRole<&AccountMonthItem::id>("month"), listRole<&AccountMonthItem::title>("title"),
            listRole<&AccountMonthItem::isChosen>("isChosen")};
}

AccountDetailModel::AccountDetailModel(QObject *parent)
    : AccountDetailModel(ScreenWiring<AccountDetailModel>::dependencies().service, std::nullopt,
                         parent)
{ }

AccountDetailModel::AccountDetailModel(std::shared_ptr<AccountTransactionsServicing> service,
                                       std::optional<QLocale> locale, QObject *parent)
    : QObject(parent)
    , m_service(std::move(service))
    , m_locale(std::move(locale))
    , m_transactionsState([this] { reload(); })
{
    // Both lists are members of this object, so QML must never delete them.
    keptByCpp(&m_rows);
    keptByCpp(&m_months);
    // The type word, the labels and the rows' dates are looked up in the language of the moment.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        Q_EMIT accountChanged();
        // The list is passed by value, so it survives being replaced by itself while rows and
        // month titles are made anew.
        setTransactions(m_transactions);
    });
}

AccountDetailModel::~AccountDetailModel() = default;

QLocale AccountDetailModel::monthLocale() const
{
    return m_locale.value_or(AppLanguage::currentLocale());
}

// The match is exact; an unknown type counts as no debt, so it is labelled "Balance" and is red
// only for a negative figure.
bool AccountDetailModel::isDebtType(const QString &accountType)
{
    return accountType == u"credit_card"_s || accountType == u"loan"_s
            || accountType == u"mortgage"_s;
}

QString AccountDetailModel::typeLabel(const QString &accountType)
{
    // Built once with the English source words; the translation is looked up on each call, so a
    // language change needs no new table.
    static const std::pair<QString, const char *> labels[] = {
            {u"transaction"_s, QT_TRANSLATE_NOOP("AppLanguage", "Everyday")},
            {u"savings"_s, QT_TRANSLATE_NOOP("AppLanguage", "Savings")},
            {u"credit_card"_s, QT_TRANSLATE_NOOP("AppLanguage", "Credit card")},
            {u"loan"_s, QT_TRANSLATE_NOOP("AppLanguage", "Loan")},
            {u"mortgage"_s, QT_TRANSLATE_NOOP("AppLanguage", "Mortgage")},
            {u"term_deposit"_s, QT_TRANSLATE_NOOP("AppLanguage", "Term deposit")},
            {u"investment"_s, QT_TRANSLATE_NOOP("AppLanguage", "Investment")},
    };
    for (const auto &[type, label] : labels) {
        if (type == accountType)
            return AppLanguage::localized(label);
    }
    return AppLanguage::localized("Account");
}

QString AccountDetailModel::maskedNumberLabel(const std::optional<QString> &maskedNumber)
{
    if (!maskedNumber || maskedNumber->isEmpty())
        return {};
    return u"••• "_s + maskedNumber->right(4);
}

QString AccountDetailModel::rangeLabel(const QList<QDateTime> &months, const QLocale &locale)
{
    if (months.isEmpty())
        return {};
    // The list runs newest first, so the last entry opens the label: March, February and January
    // read "Jan – Mar" in English.
    const QString newest = DateLabels::shortMonthLabel(months.first().date(), locale);
    if (months.size() == 1)
        return newest;
    return DateLabels::shortMonthLabel(months.last().date(), locale) + u" – "_s + newest;
}

void AccountDetailModel::setAccount(const BankAccount &account)
{
    m_account = account;
    Q_EMIT accountChanged();
}

// A value of any other type is ignored and the account shown stays.
void AccountDetailModel::setAccountVariant(const QVariant &account)
{
    if (account.metaType() == QMetaType::fromType<BankAccount>())
        setAccount(account.value<BankAccount>());
}

QString AccountDetailModel::balanceLabel() const
{
    return isDebtType(m_account.accountType) ? AppLanguage::localized("Owing")
                                             : AppLanguage::localized("Balance");
}

// Tells a balance of 0 from one that cannot be read, since balance() gives 0 for both.
bool AccountDetailModel::hasBalance() const
{
    return WireMoney::readAsDouble(m_account.balance).has_value();
}

double AccountDetailModel::balance() const
{
    return WireMoney::readAsDouble(m_account.balance).value_or(0);
}

// A debt account is red whatever its figure. Otherwise the balance decides, and the original
// balance counts only when there is no readable balance: an original of -20 is then red, while 0
// or an unreadable one is not.
bool AccountDetailModel::isFigureRed() const
{
    if (isDebtType(m_account.accountType))
        return true;
    if (hasBalance())
        return balance() < 0;
    return WireMoney::readAsDouble(m_account.originalBalance).value_or(0) < 0;
}

bool AccountDetailModel::hasOriginalFigure() const
{
    return m_account.originalCurrency && WireMoney::readAsDouble(m_account.originalBalance);
}

double AccountDetailModel::originalBalance() const
{
    return WireMoney::readAsDouble(m_account.originalBalance).value_or(0);
}

// True only when the available amount adds something to the balance: 80 beside a balance of 100
// does, 100 beside 100 does not, and neither does a pair with one side unreadable.
bool AccountDetailModel::hasAvailable() const
{
    const auto available = WireMoney::readAsDouble(m_account.availableBalance);
    return available && hasBalance() && *available != balance();
}

double AccountDetailModel::available() const
{
    return WireMoney::readAsDouble(m_account.availableBalance).value_or(0);
}

QString AccountDetailModel::currencyRow() const
{
    return m_account.originalCurrency.value_or(m_account.currency);
}

// A QCoro task starts at once and runs on after its handle is dropped, so nothing has to await it.
void AccountDetailModel::reload()
{
    // Stopped by the model's own scope when the screen goes.
    load();
}

QCoro::Task<> AccountDetailModel::load()
{
    // Token and generation are locals because the model may be gone after the wait; the token is
    // checked before any member is touched again.
    const Async::CancellationToken token = m_work.token();
    // Two overlapping loads take 1 and 2; when the first answers, the counter reads 2 and its
    // outcome is dropped.
    const quint64 generation = ++m_loadGeneration;
    m_transactionsState.setAsking();
    std::optional<QList<Transaction>> loaded;
    try {
        auto fetching = m_service->fetchAccountTransactions(m_account.id, token);
        loaded = (co_await fetching).results;
    } catch (...) {
        if (token.isCancelled())
            co_return;
    }
    // A later load was started meanwhile: its outcome is the one to show.
    if (token.isCancelled() || generation != m_loadGeneration)
        co_return;
    // Still unset only when the fetch threw; an account without transactions brings an empty list
    // instead.
    if (!loaded) {
        m_transactionsState.setFailed(LocalizedText([] {
            return AppLanguage::localized("We could not load transactions just now. %1")
                    .arg(retryHint());
        }));
        co_return;
    }
    setTransactions(std::move(*loaded));
    // Reads the member, as the loaded list has been moved into it.
    m_transactionsState.setAnswered(m_transactions.isEmpty());
}

void AccountDetailModel::setTransactions(QList<Transaction> transactions)
{
    // Stored before rebuild(), which derives the months from this member.
    m_transactions = std::move(transactions);
    QList<HomeTransactionRow> rows;
    rows.reserve(m_transactions.size());
    for (const Transaction &transaction : std::as_const(m_transactions)) {
        // A repeated id would be refused by the list; the first stands for it.
        if (std::ranges::none_of(
                    rows, [&](const HomeTransactionRow &row) { return row.id == transaction.id; }))
            rows.append(HomeTransactionRow::from(transaction));
    }
    m_rows.replace(std::move(rows));
    rebuild();
}

void AccountDetailModel::rebuild()
{
    m_monthList = transactionMonths(m_transactions);
    // A picked month is kept even when the new list has nothing in it; its transactions are then
    // empty and showsSpending() is false.
    const auto shown = displayedMonth();
    m_monthTransactions = shown
            ? transactionsInMonth(m_transactions, *shown, QTimeZone::systemTimeZone())
            : QList<Transaction>();
    QList<AccountMonthItem> items;
    for (const QDateTime &month : std::as_const(m_monthList)) {
        items.append({monthId(month), DateLabels::fullMonthYearLabel(month.date(), monthLocale()),
                      shown && sameMonth(month, *shown)});
    }
    // Items are keyed by month, so going from March to February reports a change of isChosen on
    // those two rows and leaves the others alone.
    m_months.replace(std::move(items));
    Q_EMIT transactionsChanged();
}

QString AccountDetailModel::rangeLabel() const
{
    return rangeLabel(m_monthList, monthLocale());
}

// Until a month is picked this follows the newest transaction, so a reload can move it from
// February to March.
std::optional<QDateTime> AccountDetailModel::displayedMonth() const
{
    if (m_pickedMonth)
        return m_pickedMonth;
    return newestTransactionMonth(m_transactions);
}

bool AccountDetailModel::showsSpending() const
{
    return displayedMonth() && !m_monthTransactions.isEmpty();
}

QString AccountDetailModel::displayedMonthTitle() const
{
    const auto shown = displayedMonth();
    return shown ? DateLabels::fullMonthYearLabel(shown->date(), monthLocale()) : QString();
}

QVariant AccountDetailModel::summary() const
{
    return QVariant::fromValue(summarizeMonth(m_monthTransactions));
}

// Days are cut in the same time zone rebuild() uses to select the month; with another, a
// transaction near midnight could land on a day outside it.
QVariant AccountDetailModel::dailySpends() const
{
    return QVariant::fromValue(buildDailySpends(m_monthTransactions, QTimeZone::systemTimeZone()));
}

// 30 for April, and 0 while there is no month to show.
int AccountDetailModel::daysInMonth() const
{
    const auto shown = displayedMonth();
    return shown ? shown->date().daysInMonth() : 0;
}

void AccountDetailModel::pickMonth(const QString &id)
{
    for (const QDateTime &month : std::as_const(m_monthList)) {
        if (monthId(month) == id) {
            m_pickedMonth = month;
            rebuild();
            // rebuild() has replaced m_monthList, so the loop must not go on and its month
            // reference must not be read again.
            return;
        }
    }
}

void AccountDetailModel::transactionUpdated(const QVariant &transaction)
{
    if (transaction.metaType() != QMetaType::fromType<Transaction>())
        return;
    // Edited as a copy so the two lists can be compared: an update that leaves them equal touches
    // no row and emits nothing.
    QList<Transaction> transactions = m_transactions;
    replaceTransaction(transactions, transaction.value<Transaction>());
    if (transactions != m_transactions)
        setTransactions(std::move(transactions));
}
