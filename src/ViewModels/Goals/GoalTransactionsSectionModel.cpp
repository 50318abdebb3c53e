/*
 * Presents a goal's paged transactions as display rows with a screen state around them. The pager
 * holds the transactions, the count, the direction and any error; its signals drive updateState(),
 * which maps them to a phase, and rebuildRows(), which formats the held transactions again.
 * Requests to load, load more or switch direction go straight to the pager, and their results come
 * back through those same signals. Rows hold finished text, so a new currency or language means
 * building them afresh.
 */
#include "ViewModels/Goals/GoalTransactionsSectionModel.h"

#include "Models/ServerDate.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"

#include <cmath>

using namespace Qt::StringLiterals;

GoalTransactionEntry GoalTransactionEntry::of(const GoalTransaction &row,
                                              const std::optional<QString> &currency,
                                              const QString &displayCurrency, const QLocale &locale)
{
    const Transaction &transaction = row.transaction;
    // Anything but the exact text "debit" counts as money in and gets a plus. A debit sent as
    // -12.50 becomes 12.50 through abs() and then takes one minus, not two. An amount that does
    // not read counts as zero, so its row still appears.
    const bool isDebit = transaction.transactionType == u"debit";
    // The sign comes from the type alone: the service may send a debit's amount negative.
    const Decimal magnitude = WireMoney::readCountingUnreadableAsZero(transaction.amount).abs();
    // The running total wins over the original amount. The original is used only when it reads and
    // its currency is known; otherwise the second line stays empty.
    QString secondLine;
    const std::optional<Decimal> total = WireMoney::read(row.runningTotal);
    const std::optional<Decimal> original = WireMoney::read(transaction.originalAmount);
    if (total)
        secondLine = AppLanguage::localized("Balance %1")
                             .arg(CurrencyFormatting::formatCurrency(*total, displayCurrency,
                                                                     locale, currency));
    else if (original && transaction.originalCurrency)
        secondLine = CurrencyFormatting::formatCurrency(*original, displayCurrency, locale,
                                                        transaction.originalCurrency);
    // The divider is only a starting value here: a single transaction cannot tell whether it is
    // the last, so rebuildRows() sets it from the position.
    return {.id = transaction.id,
            .name = transactionName(transaction),
            .date = formatServerDate(transaction.transactionDate, locale),
            .isDebit = isDebit,
            .amount = (isDebit ? u"-"_s : u"+"_s)
                    + CurrencyFormatting::formatCurrency(magnitude, displayCurrency, locale),
            .secondLine = secondLine,
            .showsDivider = true,
            .transaction = QVariant::fromValue(transaction)};
}

// The whole transaction travels with its row as a QVariant, next to the texts made from it.
std::array<ListRole<GoalTransactionEntry>, 8> GoalTransactionEntry::roles()
{
    return {listRole<&GoalTransactionEntry::id>("transactionId"),
            listRole<&GoalTransactionEntry::name>("name"),
            listRole<&GoalTransactionEntry::date>("date"),
            listRole<&GoalTransactionEntry::isDebit>("isDebit"),
            listRole<&GoalTransactionEntry::amount>("amount"),
            listRole<&GoalTransactionEntry::secondLine>("secondLine"),
            listRole<&GoalTransactionEntry::showsDivider>("showsDivider"),
            listRole<&GoalTransactionEntry::transaction>("transaction")};
}

GoalTransactionsSectionModel::GoalTransactionsSectionModel(
        std::shared_ptr<GoalTransactionsViewModel> pager, QObject *parent)
    : QObject(parent)
    , m_pager(std::move(pager))
    , m_currencyStore(CurrencyStore::shared())
    , m_state([this] { load(); })
{
    // These signals share one type, so a single loop can connect them. They are passed on as they
    // come, since several getters read the pager directly.
    for (const auto changed :
         {&GoalTransactionsViewModel::countChanged, &GoalTransactionsViewModel::directionChanged,
          &GoalTransactionsViewModel::isLoadingChanged,
          &GoalTransactionsViewModel::isLoadingMoreChanged,
          &GoalTransactionsViewModel::hasLoadedChanged, &GoalTransactionsViewModel::errorChanged,
          &GoalTransactionsViewModel::isUnavailableChanged})
        connect(m_pager.get(), changed, this, &GoalTransactionsSectionModel::stateChanged);
    for (const auto changed :
         {&GoalTransactionsViewModel::isLoadingChanged,
          &GoalTransactionsViewModel::hasLoadedChanged, &GoalTransactionsViewModel::errorChanged,
          &GoalTransactionsViewModel::rowsChanged})
        connect(m_pager.get(), changed, this, &GoalTransactionsSectionModel::updateState);
    // For a signal in both lists, stateChanged() is emitted before updateState() has run, as Qt
    // calls slots in the order they were connected. This connection announces the new phase once
    // it is set.
    connect(&m_state, &ScreenState::phaseChanged, this,
            &GoalTransactionsSectionModel::stateChanged);
    connect(m_pager.get(), &GoalTransactionsViewModel::rowsChanged, this,
            &GoalTransactionsSectionModel::rebuildRows);
    // The last row's divider depends on the count as well as on the rows.
    connect(m_pager.get(), &GoalTransactionsViewModel::countChanged, this,
            &GoalTransactionsSectionModel::rebuildRows);
    // Dates and amounts sit in the rows as text and must be formatted again, while emptyText() and
    // countText() are worked out on each read and need only the signal.
    const auto retell = [this] {
        rebuildRows();
        Q_EMIT stateChanged();
    };
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, retell);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this, retell);
}

GoalTransactionsSectionModel::~GoalTransactionsSectionModel() = default;

// The last held row keeps its divider while more rows are still to be loaded. With 20 held of 45,
// index 19 has one; with 45 held of 45, index 44 has none.
bool GoalTransactionsSectionModel::showsDivider(qsizetype index, qsizetype heldCount,
                                                qsizetype totalCount)
{
    return index != heldCount - 1 || heldCount < totalCount;
}

void GoalTransactionsSectionModel::setCurrency(const std::optional<QString> &currency)
{
    // An equal currency would give the same rows, so nothing is rebuilt or signalled.
    if (m_currency == currency)
        return;
    m_currency = currency;
    rebuildRows();
}

// The order of the tests matters. Loading comes first, so an earlier answer or error does not show
// through it. An answer comes before an error, so a failure that leaves the pager loaded keeps the
// rows on screen and is told by errorLine() instead. When none of the three holds, the phase stays
// as it was.
void GoalTransactionsSectionModel::updateState()
{
    // The pager loads with its placeholder only while it holds no answer for the direction.
    if (m_pager->isLoading())
        m_state.setAsking(ScreenState::Held::Dropped);
    else if (m_pager->hasLoaded())
        m_state.setAnswered(m_pager->rowCount() == 0);
    else if (const auto &failure = m_pager->errorCause())
        m_state.setFailed(*failure);
}

// Gives the pager's error only while an answer, even an empty one, is on screen. In other phases
// it is empty, so a failed first load is told by the screen state and not a second time here.
QString GoalTransactionsSectionModel::errorLine() const
{
    const ScreenState::Phase phase = m_state.phase();
    const bool answerShows
            = phase == ScreenState::Phase::Ready || phase == ScreenState::Phase::Empty;
    return answerShows ? m_pager->errorText() : QString();
}

// The direction is kept by the pager alone, so the switch and the empty text cannot disagree with
// what was asked for.
bool GoalTransactionsSectionModel::showsMoneyIn() const
{
    return m_pager->direction().value() == GoalTransactionDirection::moneyIn;
}

QString GoalTransactionsSectionModel::emptyText() const
{
    return showsMoneyIn()
            ? AppLanguage::localized("No money has gone into this goal yet.")
            : AppLanguage::localized("Nothing has moved on this account since the goal began.");
}

QString GoalTransactionsSectionModel::countText() const
{
    // Uses the pager's total, which can be larger than the number of rows held so far.
    return AppLanguage::localizedPlural("%n transactions", m_pager->count());
}

// Also the callback handed to m_state in the constructor.
void GoalTransactionsSectionModel::load()
{
    m_pager->load();
}

void GoalTransactionsSectionModel::loadMore()
{
    m_pager->loadMore();
}

void GoalTransactionsSectionModel::showMoneyIn(bool moneyIn)
{
    m_pager->setDirection(moneyIn ? GoalTransactionDirection::moneyIn
                                  : GoalTransactionDirection::all);
}

// Builds the whole list afresh on each call, because a new page can change the divider of a row
// already shown.
void GoalTransactionsSectionModel::rebuildRows()
{
    const auto &held = m_pager->rows();
    const QLocale locale = AppLanguage::currentLocale();
    QList<GoalTransactionEntry> entries;
    entries.reserve(held.size());
    for (qsizetype index = 0; index < held.size(); ++index) {
        auto entry = GoalTransactionEntry::of(held.at(index), m_currency,
                                              m_currencyStore->displayCurrency(), locale);
        // Replaces the starting value from of(), using the total so that a partly loaded list does
        // not look finished.
        entry.showsDivider = showsDivider(index, held.size(), m_pager->count());
        entries.append(std::move(entry));
    }
    m_rows.replace(std::move(entries));
    // Sent after the rows are replaced, so listeners read the new list.
    Q_EMIT stateChanged();
}
