/*
 * Turns the transactions held by a source view model into finished display rows, and its flags
 * into a screen state. The constructor wires two paths: showRows() rebuilds the rows when the
 * list, language, display currency or appearance changes, and updateState() maps hasLoaded,
 * loadFailed and isLoading to answered, failed or asking. reload() and refresh() go the other way
 * and ask the source to repeat its last load, whose outcome returns through those signals. The
 * count and the total are read from the source on each call.
 */
#include "ViewModels/Budgets/BudgetTransactionRows.h"

#include "Models/ServerDate.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/BudgetCategory.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "Shared/Palette.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/CppOwnership.h"
#include "ViewModels/Window/RetryHint.h"

#include <cmath>

using namespace Qt::StringLiterals;

// The number of roles is part of the return type, so a further role needs the 8 raised here and in
// the header, or the code will not compile.
std::array<ListRole<BudgetTransactionRow>, 8> BudgetTransactionRow::roles()
{
    return {listRole<&BudgetTransactionRow::id>("id"),
            listRole<&BudgetTransactionRow::transaction>("transaction"),
            listRole<&BudgetTransactionRow::title>("title"),
            listRole<&BudgetTransactionRow::date>("date"),
            listRole<&BudgetTransactionRow::amount>("amount"),
            listRole<&BudgetTransactionRow::isIncome>("isIncome"),
            listRole<&BudgetTransactionRow::symbolName>("symbolName"),
            listRole<&BudgetTransactionRow::tint>("tint")};
}

// The source is kept as a plain pointer and not owned. The callback given to m_state is its way to
// retry: it repeats the source's last load.
BudgetTransactionRows::BudgetTransactionRows(BudgetTransactionsViewModel *source,
                                             std::function<QString()> emptyMessage, QObject *parent)
    : QObject(parent)
    , m_source(source)
    , m_emptyMessage(std::move(emptyMessage))
    , m_currency(CurrencyStore::shared())
    , m_state([this] { reload(); })
{
    keptByCpp(&m_rows);
    // Rows hold finished texts and colours, so a new language, currency or appearance means
    // building them again. The count, total and empty texts are made on each read and need just
    // the signal.
    const auto refresh = [this] {
        showRows();
        Q_EMIT textsChanged();
    };
    // Connected before updateState(): Qt calls slots in the order they were connected, so when the
    // list changes the new rows are in place before the state moves to ready or empty.
    connect(m_source, &BudgetTransactionsViewModel::transactionsChanged, this, refresh);
    // transactionsChanged belongs here too: a reload can turn a loaded list empty, or fill an
    // empty one, without changing any of the three flags.
    for (const auto changed : {&BudgetTransactionsViewModel::isLoadingChanged,
                               &BudgetTransactionsViewModel::hasLoadedChanged,
                               &BudgetTransactionsViewModel::loadFailedChanged,
                               &BudgetTransactionsViewModel::transactionsChanged})
        connect(m_source, changed, this, &BudgetTransactionRows::updateState);
    connect(m_currency.get(), &CurrencyStore::displayCurrencyChanged, this, refresh);
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, refresh);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this, refresh);
    // The source may already hold a list, and its signals tell only of later changes, so the first
    // rows and state are taken here.
    showRows();
    updateState();
}

BudgetTransactionRows::~BudgetTransactionRows() = default;

// A loaded list is tested first, so a failed reload does not hide it. A failure shows once loading
// has ended: on a first load the source sets loadFailed while isLoading is still true, and the
// state stays asking until isLoadingChanged follows. A retry still carries the old loadFailed but
// raises isLoading, so it shows as asking again.
void BudgetTransactionRows::updateState()
{
    if (m_source->hasLoaded())
        m_state.setAnswered(m_source->transactions().isEmpty());
    else if (m_source->loadFailed() && !m_source->isLoading())
        m_state.setFailed(LocalizedText([] {
            return AppLanguage::localized("Could not load transactions. %1").arg(retryHint());
        }));
    else
        // Nothing came for what the source now shows: a list held before was another's.
        m_state.setAsking(ScreenState::Held::Dropped);
}

QString BudgetTransactionRows::countText() const
{
    // Counts the transactions held, so a list cut short by the service is counted by what came.
    return AppLanguage::localizedPlural("%n transactions", int(m_source->transactions().size()));
}

QString BudgetTransactionRows::totalText() const
{
    // total() is empty when the sum is too large to hold; the optional is passed on as it is, and
    // the formatter decides what to show.
    return AppLanguage::localized("Total: %1")
            .arg(CurrencyFormatting::formatCurrency(m_source->total(),
                                                    m_currency->displayCurrency()));
}

void BudgetTransactionRows::reload()
{
    m_source->reload();
}

// The awaitable form of reload(): it finishes when the source's reload does, so the caller knows
// when refreshing is over, whereas reload() drops the task.
QCoro::Task<> BudgetTransactionRows::refresh()
{
    auto reloading = m_source->reload();
    co_await reloading;
}

QString BudgetTransactionRows::title(const Transaction &transaction)
{
    if (transaction.merchantName)
        return *transaction.merchantName;
    if (transaction.description)
        return *transaction.description;
    return AppLanguage::localized("Transaction", "a movement of money");
}

// abs() removes the sign the service gave, and isIncome alone picks the new one: "-20.00" in
// dollars reads "-$20.00" as spending and "+$20.00" as income. An amount that does not read counts
// as 0 and still gets a sign.
QString BudgetTransactionRows::signedAmount(const Transaction &transaction,
                                            const QString &displayCurrency)
{
    const Decimal amount = WireMoney::readCountingUnreadableAsZero(transaction.amount);
    return (transaction.isIncome ? u"+"_s : u"-"_s)
            + CurrencyFormatting::formatCurrency(amount.abs(), displayCurrency);
}

// Theme and currency are read once before the loop, so the rows of one rebuild share them; their
// change signals call this again.
void BudgetTransactionRows::showRows()
{
    const Palette &palette = Theme::shared()->palette();
    const Palette::ColorScheme scheme = Theme::shared()->scheme();
    const QString currency = m_currency->displayCurrency();
    QList<BudgetTransactionRow> rows;
    for (const Transaction &transaction : m_source->transactions()) {
        BudgetTransactionRow row;
        row.id = transaction.id;
        row.transaction = QVariant::fromValue(transaction);
        row.title = title(transaction);
        const std::optional<QDateTime> day = parseServerDate(transaction.transactionDate);
        row.date = day ? DateLabels::dayMonthLabel(DateLabels::localDay(*day),
                                                   AppLanguage::currentLocale())
                       : QString();
        row.amount = signedAmount(transaction, currency);
        row.isIncome = transaction.isIncome;
        const std::optional<BudgetCategory> category
                = BudgetCategory::matching(transaction.category);
        // Income comes before the category: income in a known category still gets the arrow and
        // the brand colour. The card symbol is left for spending whose category matches nothing.
        if (transaction.isIncome) {
            row.symbolName = u"arrow.down.circle.fill"_s;
            row.tint = palette.brand;
        } else if (category) {
            row.symbolName = category->symbolName();
            row.tint = category->color(scheme);
        } else {
            row.symbolName = u"creditcard.fill"_s;
            row.tint = palette.secondaryText;
        }
        rows.append(std::move(row));
    }
    // Handed over in one go after the loop, so the model never holds a half-built list.
    m_rows.replace(std::move(rows));
}
