/*
 * Serves transactions as a sortable table whose order, labels and selection change separately. A
 * displayed row goes through m_order to a built row, and from its position to the transaction.
 * setTransactions() either patches rows whose contents changed or starts rebuild(), which labels,
 * sorts and compares on a worker for large lists, and then hands the result to apply() to
 * announce. resort() changes the order alone, and restarts a rebuild that is still pending. Both
 * share one cancellation scope, so whichever starts last replaces the other's.
 */
#include "ViewModels/Transactions/TransactionTableModel.h"

#include "Models/DaysInZone.h"
#include "Models/SharedBudgetLink.h"
#include "Platform/WorkerPool.h"
#include "Services/CurrencyStore.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/DateLabels.h"
#include "ViewModels/Dashboard/HomeTransactionRow.h"
#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Tags/TransactionTagsLine.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Text columns are compared by collation keys; Date and Amount by number.
bool isTextColumn(TransactionTableModel::Column column)
{
    return column == TransactionTableModel::Merchant || column == TransactionTableModel::Category
            || column == TransactionTableModel::Account;
}

// Any column but Category and Account falls back to the merchant, so callers check isTextColumn()
// first.
const QString &textOf(const TransactionTableRow &row, TransactionTableModel::Column column)
{
    switch (column) {
    case TransactionTableModel::Category:
        return row.category;
    case TransactionTableModel::Account:
        return row.account;
    default:
        return row.merchant;
    }
}

// Negative, zero or positive as `left` sorts before, with or after `right`.
template<typename T> int compareValues(const T &left, const T &right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

// Compares ids in order: the same transactions in another order count as different, because
// positions point into the list.
bool sameIds(const QList<Transaction> &left, const QList<Transaction> &right)
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const Transaction &a, const Transaction &b) { return a.id == b.id; });
}

// How rows labelled together read: one locale and one display currency. A month's rows fall on
// some thirty days, and each day's text is formatted once.
class RowLabels
{
public:
    RowLabels(const QLocale &locale, const QString &displayCurrency)
        : m_locale(locale)
        , m_displayCurrency(displayCurrency)
        , m_days(QTimeZone::systemTimeZone())
    { }

    void label(TransactionTableRow &row)
    {
        row.dateText = dateOf(row.date);
        // The sign comes from isPositive() and the number is formatted without its own, so a
        // negative amount never shows two signs.
        row.amountText = (row.isPositive() ? QStringLiteral("+") : QStringLiteral("-"))
                + CurrencyFormatting::formatCurrency(std::fabs(row.amount), m_displayCurrency,
                                                     m_locale);
    }

private:
    QString dateOf(qint64 msecsSinceEpoch)
    {
        // The sentinel for a date that does not read gets an empty text rather than a day in the
        // remote past.
        if (msecsSinceEpoch == TransactionTableRow::distantPast)
            return {};
        // Keyed by day and not by instant, so transactions at different hours of one day share a
        // label.
        const qint64 day = m_days.julianDayOf(msecsSinceEpoch);
        auto label = m_labels.constFind(day);
        if (label == m_labels.cend())
            label = m_labels.insert(
                    day, DateLabels::mediumDateLabel(QDate::fromJulianDay(day), m_locale));
        return *label;
    }

    QLocale m_locale;
    QString m_displayCurrency;
    DaysInZone m_days;
    // By Julian day.
    QHash<qint64, QString> m_labels;
};

TransactionTableRow labelledRow(const Transaction &transaction, qsizetype position,
                                RowLabels &labels)
{
    TransactionTableRow row = TransactionTableRow::from(transaction, position);
    labels.label(row);
    return row;
}

// In the application's language at the call.
RowLabels labelsNow(const QString &displayCurrency)
{
    return {AppLanguage::currentLocale(), displayCurrency};
}

// Each row taken from `held`, rows of the same list labelled as these would be, where it holds
// the row's place: labelling is most of a row's making, and a search typed a key at a time keeps
// most of the rows of the key before.
QList<TransactionTableRow> builtRows(const QList<Transaction> &transactions,
                                     const QList<qsizetype> &positions, RowLabels labels,
                                     const QList<TransactionTableRow> &held)
{
    // Maps a place in the transaction list to an index in held. With held rows at positions 4 and
    // 9, position 9 finds index 1 and is copied, while position 5 is labelled anew.
    QHash<qsizetype, qsizetype> heldAt;
    heldAt.reserve(held.size());
    for (qsizetype at = 0; at < held.size(); ++at)
        heldAt.insert(held[at].position, at);
    QList<TransactionTableRow> rows;
    rows.reserve(positions.size());
    for (const qsizetype position : positions) {
        const auto found = heldAt.constFind(position);
        rows.append(found != heldAt.cend() ? held[*found]
                                           : labelledRow(transactions[position], position, labels));
    }
    return rows;
}

// Opening ICU's collator costs a millisecond and more, and every sort breaks ties by id with one:
// each thread keeps the one it last made.
const QCollator &tableCollator(const QLocale &locale)
{
    // Sorting runs on workers as well as on the calling thread, so each has its own collator. The
    // reference returned holds until the same thread asks for another locale.
    thread_local std::optional<QCollator> kept;
    if (!kept || kept->locale() != locale) {
        kept.emplace(locale);
        kept->setCaseSensitivity(Qt::CaseInsensitive);
        // Digits compare as numbers: "Shop 2" sorts before "Shop 10".
        kept->setNumericMode(true);
    }
    return *kept;
}

// The identity list, 0 to count - 1, for a table that shows its whole list.
QList<qsizetype> everyPosition(qsizetype count)
{
    QList<qsizetype> positions(count);
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

} // namespace

// A snapshot of the table as displayed, cheap to take because the lists are implicitly shared. If
// the order is {2, 0}, displayed row 0 is rows[2], whose position then picks the transaction.
struct TransactionTableModel::Shown
{
    QList<Transaction> transactions;
    QList<TransactionTableRow> rows;
    QList<qsizetype> order;

    const Transaction &at(qsizetype row) const { return transactions[rows[order[row]].position]; }
};

// What a rebuild brings back from the worker: the rows in the order of the positions asked for,
// their display order as indexes into them, and the steps from the old table to the new.
struct TransactionTableModel::Built
{
    QList<TransactionTableRow> rows;
    QList<qsizetype> order;
    RowChanges changes;
};

// The needed widths must not fall from Category onwards, because fittingOptionalColumns() counts
// the columns that fit and its callers show that many from the left.
const std::array<TransactionTableModel::ColumnSpec, TransactionTableModel::columnTotal> &
TransactionTableModel::columns()
{
    // Date, Merchant, Amount, Category, Tags and Account.
    static const std::array<ColumnSpec, columnTotal> specs {{
            {80, 96, true, 0},
            {120, 160, true, 0},
            {90, 110, true, 0},
            {90, 130, true, 460},
            {70, 110, false, 560},
            {90, 130, true, 680},
    }};
    return specs;
}

double TransactionTableModel::availableWidth(double windowWidth, bool sidebarHidden,
                                             bool inspectorOpen)
{
    return windowWidth - (sidebarHidden ? 0 : sidebarWidth) - (inspectorOpen ? inspectorWidth : 0);
}

// With 600 available, the needs of 460 and 560 fit and 680 does not, so the answer is 2: Category
// and Tags. The first three columns are not counted.
int TransactionTableModel::fittingOptionalColumns(double availableWidth)
{
    return int(std::count_if(
            columns().begin() + Category, columns().end(),
            [&](const ColumnSpec &spec) { return spec.neededWidth <= availableWidth; }));
}

std::array<double, TransactionTableModel::columnTotal>
TransactionTableModel::columnWidths(double tableWidth, int shownOptional)
{
    // Columns that are not shown keep the width 0, and rounding below leaves it so.
    std::array<double, columnTotal> widths {};
    double ideal = 0;
    double minimum = 0;
    for (int column = 0; column < columnTotal; ++column) {
        // shownOptional counts from Category, so a value of 1 skips Tags and Account.
        if (column >= Category && column - Category >= shownOptional)
            continue;
        ideal += columns()[column].idealWidth;
        minimum += columns()[column].minimumWidth;
    }
    for (int column = 0; column < columnTotal; ++column) {
        if (column >= Category && column - Category >= shownOptional)
            continue;
        const ColumnSpec &spec = columns()[column];
        // Spare width is shared in proportion to the ideals. Three columns have ideals of 96, 160
        // and 110, 366 together; a table of 732 doubles them to 192, 320 and 220.
        if (tableWidth >= ideal) {
            widths[column] = spec.idealWidth * tableWidth / ideal;
        } else if (tableWidth > minimum) {
            // Between the two: every column gives up the same share of what it may give.
            const double share = (ideal - tableWidth) / (ideal - minimum);
            // With three columns in a table of 328, between the minimum of 290 and the ideal of
            // 366, the share is 38 / 76 = 0.5, giving 88, 140 and 100.
            widths[column] = spec.idealWidth - share * (spec.idealWidth - spec.minimumWidth);
        } else {
            // Below the minimum the columns stop shrinking, so together they are wider than the
            // table.
            widths[column] = spec.minimumWidth;
        }
    }
    // Each column ends on a whole pixel, the rounding carried to the next: cells placed at
    // fractions of a pixel leave a seam between them through a chosen row's highlight.
    double end = 0;
    // Three widths of 33.4 end at 33.4, 66.8 and 100.2, rounded to 33, 67 and 100, so the columns
    // become 33, 34 and 33 wide and the error never builds up.
    double roundedEnd = 0;
    for (double &width : widths) {
        end += width;
        const double previous = roundedEnd;
        roundedEnd = std::round(end);
        width = roundedEnd - previous;
    }
    return widths;
}

// Starts newest first, with a sort order that is never empty, as sortBy() needs.
TransactionTableModel::TransactionTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_sortOrder {{Date, false}}
    , m_displayCurrency(CurrencyStore::defaultCurrency())
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &TransactionTableModel::relabel);
}

TransactionTableModel::~TransactionTableModel() = default;

// Returns indexes into rows, not positions in transactions. It works only on its arguments, so it
// can run on a worker while the model goes on changing.
QList<qsizetype> TransactionTableModel::sortedOrder(const QList<TransactionTableRow> &rows,
                                                    const QList<Transaction> &transactions,
                                                    const QList<SortKey> &sortOrder,
                                                    const QLocale &locale)
{
    const QCollator &collator = tableCollator(locale);
    // Only the text columns the order names need keys, and only while it sorts.
    std::array<QList<QCollatorSortKey>, columnTotal> keys;
    for (const SortKey &key : sortOrder) {
        // A column named twice in the order reuses the keys made for it the first time.
        QList<QCollatorSortKey> &columnKeys = keys[key.column];
        if (!isTextColumn(key.column) || !columnKeys.isEmpty())
            continue;
        columnKeys.reserve(rows.size());
        for (const TransactionTableRow &row : rows)
            columnKeys.append(collator.sortKey(textOf(row, key.column)));
    }
    // The first key that tells two rows apart decides. Its direction applies to that key alone,
    // and ties on all keys go by ascending id whatever the directions, so flipping a column does
    // not shuffle equal rows.
    const auto precedes = [&](qsizetype left, qsizetype right) {
        for (const SortKey &key : sortOrder) {
            int order = 0;
            if (key.column == Date)
                order = compareValues(rows[left].date, rows[right].date);
            else if (key.column == Amount)
                order = compareValues(rows[left].amount, rows[right].amount);
            else if (isTextColumn(key.column))
                order = keys[key.column][left].compare(keys[key.column][right]);
            if (order != 0)
                return key.ascending ? order < 0 : order > 0;
        }
        // Reached only by rows the keys leave equal, far fewer than the rows.
        return collator.compare(transactions[rows[left].position].id,
                                transactions[rows[right].position].id)
                < 0;
    };
    QList<qsizetype> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    // With no sort keys the identity order stands, and rows appear as the positions were given.
    if (!sortOrder.isEmpty())
        std::stable_sort(order.begin(), order.end(), precedes);
    return order;
}

// An empty order means unsorted to sortedOrder(); m_sortOrder itself is kept, so sorting can be
// turned on again where it was left.
QList<TransactionTableModel::SortKey> TransactionTableModel::appliedSortOrder() const
{
    return m_isSorted ? m_sortOrder : QList<SortKey>();
}

void TransactionTableModel::setSorted(bool sorted)
{
    if (sorted == m_isSorted)
        return;
    m_isSorted = sorted;
    Q_EMIT sortOrderChanged();
    resort();
}

// There is one scope for rebuild() and resort() together, so two pieces of work never both hold
// the current one.
Async::CancellationToken TransactionTableModel::renewWork()
{
    m_work = std::make_unique<Async::CancellationScope>();
    return m_work->token();
}

void TransactionTableModel::setTransactions(const QList<Transaction> &transactions)
{
    setTransactions(transactions, everyPosition(transactions.size()));
}

void TransactionTableModel::setTransactions(const QList<Transaction> &transactions,
                                            QList<qsizetype> positions)
{
    // Positions alone are not enough to compare: the same numbers over a different list would name
    // other transactions.
    if (positions != m_positions || !sameIds(transactions, m_transactions)) {
        rebuild(transactions, std::move(positions));
        return;
    }
    // What is shown already is newer than a list still being built.
    m_pending.reset();
    if (transactions == m_transactions)
        return;
    // Only contents changed (a recategorised or re-tagged transaction): rebuild those rows.
    QList<qsizetype> changed;
    RowLabels labels = labelsNow(m_displayCurrency);
    // The index i is a place among the built rows, not a displayed row. Since positions are
    // unchanged, m_order stays valid while single rows are replaced.
    for (qsizetype i = 0; i < m_built.size(); ++i) {
        const qsizetype position = m_built.at(i).position;
        if (transactions[position] == m_transactions.at(position))
            continue;
        m_built[i] = labelledRow(transactions[position], position, labels);
        changed.append(i);
    }
    // Must come before the signals: views may call data() at once, and it reads m_transactions.
    m_transactions = transactions;
    for (const qsizetype builtIndex : std::as_const(changed)) {
        // Finds the displayed row by searching m_order, which costs a pass over the table for each
        // changed row.
        const int row = int(m_order.indexOf(builtIndex));
        Q_EMIT dataChanged(index(row, 0), index(row, columnTotal - 1));
    }
    Q_EMIT transactionsChanged();
    // New contents may change a value the table is sorted by, so the order is worked out again
    // last.
    resort();
}

// The arguments are taken by value because the coroutine may suspend and go on after the caller's
// own lists are gone.
QCoro::Task<> TransactionTableModel::rebuild(QList<Transaction> transactions,
                                             QList<qsizetype> positions)
{
    const Async::CancellationToken token = renewWork();
    // Remembered so that a change of sort order during the build can start it again with the same
    // list.
    m_pending = Pending {transactions, positions};
    // Kept for two uses: the worker compares against it, and after the wait its shared storage
    // shows whether the table changed meanwhile.
    const Shown shown {m_transactions, m_built, m_order};
    // Locale and currency are fixed at the start, so all new rows are labelled alike and a change
    // during the wait can be noticed afterwards.
    const QLocale labelLocale = AppLanguage::currentLocale();
    const QString labelCurrency = m_displayCurrency;
    // The rows shown are labelled in the display currency, and may be in another language.
    const QList<TransactionTableRow> held
            = transactions.isSharedWith(m_transactions) && m_labelledIn == labelLocale
            ? m_built
            : QList<TransactionTableRow>();
    Built built;
    try {
        // Both sizes count, because the work includes comparing with the rows shown: a short
        // search result over a long table still goes to a worker.
        auto building = Async::runHereOrOnWorker(
                positions.size() <= largeList && m_order.size() <= largeList,
                [transactions, positions, shown, sortOrder = appliedSortOrder(),
                 locale = AppLanguage::currentLocale(), labelLocale, labelCurrency, held] {
                    Built made {
                            builtRows(transactions, positions, {labelLocale, labelCurrency}, held),
                            {},
                            {}};
                    // Sorting needs the rows, and the comparison needs both the rows and their
                    // order, so these steps cannot be swapped.
                    made.order = sortedOrder(made.rows, transactions, sortOrder, locale);
                    made.changes = rowChanges(shown, transactions, made.rows, made.order);
                    return made;
                },
                token);
        built = co_await building;
    } catch (const Async::Cancelled &) {
        // Leaves without touching the model: m_pending may already hold the list of a later call.
        co_return;
    }
    m_pending.reset();
    m_positions = std::move(positions);
    // The language or the display currency changed while the list was built.
    if (AppLanguage::currentLocale() != labelLocale || m_displayCurrency != labelCurrency) {
        // relabel() reaches only the rows in m_built, so rows that were still being built get
        // their new texts here.
        RowLabels labels = labelsNow(m_displayCurrency);
        for (TransactionTableRow &row : built.rows)
            labels.label(row);
    }
    m_labelledIn = AppLanguage::currentLocale();
    // The rows shown changed while the list was built (a transaction's contents): the changes
    // are made again from them.
    if (!m_order.isSharedWith(shown.order) || !m_built.isSharedWith(shown.rows)
        || !m_transactions.isSharedWith(shown.transactions))
        built.changes = rowChanges({m_transactions, m_built, m_order}, transactions, built.rows,
                                   built.order);
    apply(std::move(transactions), std::move(built.rows), std::move(built.order),
          std::move(built.changes));
}

// Works out how to get from the table shown to the new one: runs of old rows to remove, the new
// places of the rows that stay, and the places whose contents differ. When that would take too
// many moves, it gives the span of rows to overwrite instead.
TransactionTableModel::RowChanges
TransactionTableModel::rowChanges(const Shown &before, const QList<Transaction> &transactions,
                                  const QList<TransactionTableRow> &rows,
                                  const QList<qsizetype> &order)
{
    RowChanges changes;
    // Each new row's place in display order, by its transaction's id; not needed when no row is
    // shown yet, as when a long history first comes in.
    QHash<QString, qsizetype> shownAt;
    if (!before.order.isEmpty()) {
        shownAt.reserve(order.size());
        // Relies on ids being unique: for a repeated id only the last place would be kept.
        for (qsizetype at = 0; at < order.size(); ++at)
            shownAt.insert(transactions[rows[order[at]].position].id, at);
    }
    const auto stays = [&](qsizetype row) {
        return shownAt.contains(before.at(row).id);
    };
    // Goes from the bottom up, so that removing one run leaves the row numbers of the later ones
    // valid. If A and D stay out of A B C D E, the runs are 4 to 4 and then 1 to 2.
    for (qsizetype last = before.order.size() - 1; last >= 0; --last) {
        if (stays(last))
            continue;
        qsizetype first = last;
        while (first > 0 && !stays(first - 1))
            --first;
        changes.removals.append({int(first), int(last)});
        last = first;
    }
    // keptAt follows the old display order while its values are new places: it is sorted exactly
    // when the staying rows keep their relative order.
    for (qsizetype row = 0; row < before.order.size(); ++row) {
        const auto found = shownAt.constFind(before.at(row).id);
        if (found == shownAt.cend())
            continue;
        changes.keptAt.append(*found);
        if (!(before.at(row) == transactions[rows[order[*found]].position]))
            changes.changed.append(*found);
    }
    std::ranges::sort(changes.changed);
    QList<qsizetype> places = changes.keptAt;
    std::ranges::sort(places);
    qsizetype insertions = 0;
    qsizetype next = 0;
    // Counts the gaps between kept places. With places 1, 2 and 5 of 7 rows, there are gaps before
    // 1, between 2 and 5, and after 5, so three insertions.
    for (const qsizetype place : std::as_const(places)) {
        insertions += place > next ? 1 : 0;
        next = place + 1;
    }
    insertions += next < order.size() ? 1 : 0;
    // Each run moves the rows that stay after it: past a budget of moves the rows shown take the
    // new ones in place.
    changes.inPlace = (changes.removals.size() + insertions) * (changes.keptAt.size() + 1)
            > movesBeforeRowsInPlace;
    if (!changes.inPlace)
        return changes;
    // In place, rows are compared by number and not by id; rows beyond the shorter of the two
    // tables are removed or inserted at the end.
    const qsizetype kept = std::min(before.order.size(), order.size());
    for (qsizetype row = 0; row < kept; ++row) {
        const Transaction &shown = before.at(row);
        const Transaction &coming = transactions[rows[order[row]].position];
        // A search over the list shown shares its transactions: the same one is the same place.
        if (&shown == &coming || (shown.id == coming.id && shown == coming))
            continue;
        // A first row beyond the last one means that nothing changed yet; the first difference
        // sets both ends.
        if (changes.firstChanged > changes.lastChanged)
            changes.firstChanged = row;
        changes.lastChanged = row;
    }
    return changes;
}

// Carries out the changes in an order that keeps the model consistent at each signal: remove, swap
// in the new data, insert, then report changed contents. The selection is checked last, against
// the finished table.
void TransactionTableModel::apply(QList<Transaction> transactions, QList<TransactionTableRow> rows,
                                  QList<qsizetype> order, RowChanges changes)
{
    if (changes.inPlace) {
        applyInPlace(std::move(transactions), std::move(rows), std::move(order), changes);
    } else {
        // The old transactions and rows are still in place here, so the entries left in m_order
        // keep pointing at the right ones while views react.
        for (const auto &[first, last] : std::as_const(changes.removals)) {
            beginRemoveRows({}, first, last);
            m_order.remove(first, last - first + 1);
            endRemoveRows();
        }
        QList<qsizetype> &keptAt = changes.keptAt;
        // When the staying rows keep their relative order, swapping the data moves none of them
        // and no layout change is announced.
        const bool keptInOrder = std::ranges::is_sorted(keptAt);
        if (!keptInOrder)
            Q_EMIT layoutAboutToBeChanged();
        m_transactions = std::move(transactions);
        m_built = std::move(rows);
        if (!keptInOrder)
            movePersistentIndexes(keptAt);
        // Only now may keptAt be sorted: movePersistentIndexes() reads it by old row.
        std::ranges::sort(keptAt);
        // The built rows were replaced, so the old entries of m_order mean nothing any more; the
        // staying rows take their entries from the new order.
        m_order.clear();
        for (const qsizetype at : std::as_const(keptAt))
            m_order.append(order[at]);
        if (!keptInOrder)
            Q_EMIT layoutChanged();
        insertRowsNotShown(order, keptAt);
        // These places are numbered in the finished table, so they are valid only after the
        // insertions.
        for (const qsizetype at : std::as_const(changes.changed))
            Q_EMIT dataChanged(index(int(at), 0), index(int(at), columnTotal - 1));
    }
    Q_EMIT transactionsChanged();

    // A selected transaction that is no longer in the table is deselected, with selectionCleared
    // to tell this apart from an ordinary change of selection; one still there may only have
    // moved.
    if (!m_selectedId.isEmpty() && firstDesignatedRow({m_selectedId}) < 0) {
        setSelectedId(QString());
        Q_EMIT selectionCleared();
    } else {
        refreshSelectedRow();
    }
}

// Keeps the first rows as rows and gives them new contents, so one signal stands for many moves.
// Views see row 3 change rather than its transaction move elsewhere.
void TransactionTableModel::applyInPlace(QList<Transaction> transactions,
                                         QList<TransactionTableRow> rows, QList<qsizetype> order,
                                         const RowChanges &changes)
{
    const qsizetype kept = std::min(m_order.size(), order.size());
    // A shorter table loses its surplus rows first, while the old data they point into is still
    // there.
    if (kept < m_order.size()) {
        beginRemoveRows({}, int(kept), int(m_order.size() - 1));
        m_order.resize(kept);
        endRemoveRows();
    }
    m_transactions = std::move(transactions);
    m_built = std::move(rows);
    // m_order has exactly kept entries by now, so the copy fills it without changing the row
    // count.
    std::copy(order.begin(), order.begin() + kept, m_order.begin());
    if (changes.firstChanged <= changes.lastChanged)
        Q_EMIT dataChanged(index(int(changes.firstChanged), 0),
                           index(int(changes.lastChanged), columnTotal - 1));
    if (kept < order.size()) {
        // The full order is taken between the two calls; its first entries are those already
        // copied, so only the rows at the end are new.
        beginInsertRows({}, int(kept), int(order.size() - 1));
        m_order = std::move(order);
        endInsertRows();
    }
}

// For keptAt {5, 2, 7}, the rows by place are 1, 0, 2, so row 0 moves to 1, row 1 to 0, and row 2
// stays. The removals must be done already, because each held row number indexes keptAt.
void TransactionTableModel::movePersistentIndexes(const QList<qsizetype> &keptAt)
{
    // Each row's rank among the new places is its row once they are in order.
    QList<qsizetype> byPlace(keptAt.size());
    std::iota(byPlace.begin(), byPlace.end(), 0);
    std::ranges::sort(byPlace, {}, [&](qsizetype row) { return keptAt[row]; });
    QList<int> rowFrom(keptAt.size());
    for (qsizetype rank = 0; rank < byPlace.size(); ++rank)
        rowFrom[byPlace[rank]] = int(rank);
    const QModelIndexList persistent = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(persistent.size());
    for (const QModelIndex &held : persistent)
        moved.append(index(rowFrom[held.row()], held.column()));
    changePersistentIndexList(persistent, moved);
}

// Expects m_order to hold just the kept rows and keptAt to be sorted. With places 1 and 2 kept out
// of 5, it inserts row 0 and then rows 3 to 4.
void TransactionTableModel::insertRowsNotShown(const QList<qsizetype> &order,
                                               const QList<qsizetype> &keptAt)
{
    qsizetype kept = 0;
    for (qsizetype at = 0; at < order.size();) {
        if (kept < keptAt.size() && keptAt[kept] == at) {
            ++kept;
            ++at;
            continue;
        }
        // The run ends at the next kept place, or at the end of the table when none is left.
        const qsizetype end = kept < keptAt.size() ? keptAt[kept] : order.size();
        beginInsertRows({}, int(at), int(end - 1));
        // Makes room with placeholder zeros, which are overwritten before endInsertRows() lets
        // views read them.
        m_order.insert(at, end - at, 0);
        std::copy(order.begin() + at, order.begin() + end, m_order.begin() + at);
        endInsertRows();
        at = end;
    }
}

QCoro::Task<> TransactionTableModel::resort()
{
    // A list still being built is built again in the new order.
    if (m_pending) {
        // rebuild() sets m_pending again from these lists and reads the sort order afresh.
        Pending pending = *std::move(m_pending);
        co_await rebuild(std::move(pending.transactions), std::move(pending.positions));
        co_return;
    }
    const Async::CancellationToken token = renewWork();
    QList<qsizetype> order;
    try {
        // The lists are captured as shared copies, so the worker never reads the model's members.
        auto sorting = Async::runHereOrOnWorker(
                m_built.size() <= largeList,
                [rows = m_built, transactions = m_transactions, sortOrder = appliedSortOrder(),
                 locale = AppLanguage::currentLocale()] {
                    return sortedOrder(rows, transactions, sortOrder, locale);
                },
                token);
        order = co_await sorting;
    } catch (const Async::Cancelled &) {
        co_return;
    }
    // An unchanged order needs no signal, and the selected row cannot have moved.
    if (order == m_order)
        co_return;
    Q_EMIT layoutAboutToBeChanged();
    m_order = std::move(order);
    Q_EMIT layoutChanged();
    // The selected id is the same, but its row number may not be.
    refreshSelectedRow();
}

// From Date descending, choosing Amount gives Amount ascending, then Date descending; choosing
// Amount again only flips it. Earlier columns stay behind as tie breakers.
void TransactionTableModel::sortBy(int column)
{
    if (column < 0 || column >= columnTotal || !columns()[column].isSortable)
        return;
    if (m_sortOrder.front().column == column) {
        m_sortOrder.front().ascending = !m_sortOrder.front().ascending;
    } else {
        // Removing the column's older key first keeps each column in the order at most once, and
        // the prepend keeps the order from being empty.
        m_sortOrder.removeIf([&](const SortKey &key) { return key.column == column; });
        m_sortOrder.prepend({Column(column), true});
    }
    Q_EMIT sortOrderChanged();
    resort();
}

// An id that is not in the table is accepted and gives the selected row -1.
void TransactionTableModel::setSelectedId(const QString &id)
{
    if (m_selectedId == id)
        return;
    // The old row must be noted before the refresh overwrites it, so that both the row losing the
    // highlight and the one gaining it are redrawn.
    const int before = m_selectedRow;
    m_selectedId = id;
    Q_EMIT selectedIdChanged();
    refreshSelectedRow();
    for (const int row : {before, m_selectedRow}) {
        if (row >= 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnTotal - 1), {IsSelectedRole});
    }
}

// Looks the id up again after anything that may move rows, and signals only when the number
// differs.
void TransactionTableModel::refreshSelectedRow()
{
    const int row = m_selectedId.isEmpty() ? -1 : firstDesignatedRow({m_selectedId});
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    Q_EMIT selectedRowChanged();
}

// Changes only the texts: the amounts keep their numbers, so the sort order holds and nothing is
// sorted again.
void TransactionTableModel::setDisplayCurrency(const QString &code)
{
    if (m_displayCurrency == code)
        return;
    m_displayCurrency = code;
    Q_EMIT displayCurrencyChanged();
    relabel();
}

void TransactionTableModel::setWindowWidth(double width)
{
    if (m_windowWidth == width)
        return;
    m_windowWidth = width;
    Q_EMIT layoutInputsChanged();
    refreshShownColumns();
}

void TransactionTableModel::setSidebarHidden(bool hidden)
{
    if (m_sidebarHidden == hidden)
        return;
    m_sidebarHidden = hidden;
    Q_EMIT layoutInputsChanged();
    refreshShownColumns();
}

void TransactionTableModel::setInspectorOpen(bool open)
{
    if (m_inspectorOpen == open)
        return;
    m_inspectorOpen = open;
    Q_EMIT layoutInputsChanged();
    refreshShownColumns();
}

// Most changes of width leave the same columns showing, and then nothing is announced. When the
// number does change, the spoken cells of every row depend on it.
void TransactionTableModel::refreshShownColumns()
{
    const int shown = fittingOptionalColumns(
            availableWidth(m_windowWidth, m_sidebarHidden, m_inspectorOpen));
    if (shown == m_shownOptionalColumns)
        return;
    m_shownOptionalColumns = shown;
    Q_EMIT shownOptionalColumnsChanged();
    if (!m_order.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnTotal - 1), {SpokenCellsRole});
}

// Renews the texts of the built rows without building or sorting them. Rows still on a worker are
// caught by rebuild() when they arrive.
void TransactionTableModel::relabel()
{
    RowLabels labels = labelsNow(m_displayCurrency);
    for (TransactionTableRow &row : m_built)
        labels.label(row);
    m_labelledIn = AppLanguage::currentLocale();
    if (m_order.isEmpty())
        return;
    // Only the date and amount texts depend on the labels, so each signal covers one column and
    // one role.
    Q_EMIT dataChanged(index(0, Date), index(rowCount() - 1, Date), {DateTextRole});
    Q_EMIT dataChanged(index(0, Amount), index(rowCount() - 1, Amount), {AmountTextRole});
}

double TransactionTableModel::columnWidth(int column, double tableWidth, int shownOptional) const
{
    if (column < 0 || column >= columnTotal)
        return 0;
    return columnWidths(tableWidth, shownOptional)[column];
}

// Scrolls as little as possible. With rows of 20, an offset of 100 and room for 200, row 3 gives
// 60, row 10 leaves 100, and row 15, ending at 320, gives 120. When the room is shorter than a
// row, the row's top edge wins.
double TransactionTableModel::contentYShowingRow(int row, double rowHeight, double contentY,
                                                 double roomHeight)
{
    const double top = row * rowHeight;
    if (top < contentY)
        return top;
    if (top + rowHeight > contentY + roomHeight)
        return std::min(top + rowHeight - roomHeight, top);
    return contentY;
}

bool TransactionTableModel::isColumnSortable(int column) const
{
    return column >= 0 && column < columnTotal && columns()[column].isSortable;
}

// Searches in display order, so of several ids the topmost row is found, whatever the order of the
// ids; -1 when none is shown.
int TransactionTableModel::firstDesignatedRow(const QStringList &ids) const
{
    for (int row = 0; row < m_order.size(); ++row) {
        if (ids.contains(transactionAt(row).id))
            return row;
    }
    return -1;
}

QString TransactionTableModel::transactionIdAt(int row) const
{
    return row >= 0 && row < m_order.size() ? transactionAt(row).id : QString();
}

int TransactionTableModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_order.size());
}

int TransactionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnTotal;
}

QVariant TransactionTableModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid indexes, those of another model and those out of range, so the lookups
    // below need no checks of their own.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TransactionTableRow &row = rowAt(index.row());
    const Transaction &transaction = m_transactions[row.position];
    switch (role) {
    case TransactionRole:
        return QVariant::fromValue(transaction);
    case TransactionIdRole:
        return transaction.id;
    case IsPositiveRole:
        return row.isPositive();
    case IsSelectedRole:
        return !m_selectedId.isEmpty() && transaction.id == m_selectedId;
    case MomentRole:
        // A date that does not read gives an invalid QDateTime, not the sentinel instant.
        return row.moment().value_or(QDateTime());
    case DateTextRole:
        return row.dateText;
    case AmountTextRole:
        return row.amountText;
    case ListRowRole:
        return QVariant::fromValue(HomeTransactionRow::from(transaction));
    case SpokenCellsRole: {
        // The list has an entry for every column, empty where none is filled in. With one optional
        // column shown, only Merchant and Category have text here; the date and amount are left
        // empty.
        QStringList cells(columnTotal);
        cells[Merchant] = row.merchant;
        const std::array<QString, 3> optional {
                row.category, TransactionTagsLineTexts::from(transaction.tags).accessibleText,
                row.account};
        for (int shown = 0; shown < m_shownOptionalColumns; ++shown)
            cells[Category + shown] = optional[shown];
        return cells;
    }
    case IsInSharedBudgetRole:
        return isInSharedBudget(transaction);
    case Qt::DisplayRole:
    case ContentRole:
        // These two roles give sortable values rather than labels: a moment and a plain number.
        // Tags have no single value and give nothing.
        switch (index.column()) {
        case Date:
            return data(index, MomentRole);
        case Merchant:
            return row.merchant;
        case Amount:
            return row.amount;
        case Category:
            return row.category;
        case Account:
            return row.account;
        default:
            return {};
        }
    default:
        return {};
    }
}

// Views that bind by role name depend on these exact strings, so a name changes together with the
// views that use it.
QHash<int, QByteArray> TransactionTableModel::roleNames() const
{
    return {
            {Qt::DisplayRole, "display"},
            {TransactionRole, "transaction"},
            {TransactionIdRole, "transactionId"},
            {ContentRole, "content"},
            {IsPositiveRole, "isPositive"},
            {IsSelectedRole, "isSelected"},
            {MomentRole, "moment"},
            {DateTextRole, "dateText"},
            {AmountTextRole, "amountText"},
            {ListRowRole, "listRow"},
            {SpokenCellsRole, "spokenCells"},
            {IsInSharedBudgetRole, "isInSharedBudget"},
    };
}
