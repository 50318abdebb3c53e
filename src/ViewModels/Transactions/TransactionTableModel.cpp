#include "ViewModels/Transactions/TransactionTableModel.h"

#include "Shared/AppLanguage.h"
#include "ViewModels/Tags/TransactionTagsLine.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

enum KeyIndex { MerchantKey, CategoryKey, AccountKey, IdKey };

std::optional<KeyIndex> textKeyOf(TransactionTableModel::Column column)
{
    switch (column) {
    case TransactionTableModel::Merchant:
        return MerchantKey;
    case TransactionTableModel::Category:
        return CategoryKey;
    case TransactionTableModel::Account:
        return AccountKey;
    default:
        return std::nullopt;
    }
}

// Negative, zero or positive as `left` sorts before, with or after `right`.
template<typename T> int compareValues(const T &left, const T &right)
{
    return left < right ? -1 : (right < left ? 1 : 0);
}

// The C locale has no collation of its own and compares code points: "Shop 2" after "apple".
QLocale collationLocale()
{
    const QLocale locale = AppLanguage::currentLocale();
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

bool sameIds(const QList<Transaction> &left, const QList<Transaction> &right)
{
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const Transaction &a, const Transaction &b) { return a.id == b.id; });
}

} // namespace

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

int TransactionTableModel::fittingOptionalColumns(double availableWidth)
{
    return int(std::count_if(
            columns().begin() + Category, columns().end(),
            [&](const ColumnSpec &spec) { return spec.neededWidth <= availableWidth; }));
}

std::array<double, TransactionTableModel::columnTotal>
TransactionTableModel::columnWidths(double tableWidth, int shownOptional)
{
    std::array<double, columnTotal> widths {};
    double ideal = 0;
    double minimum = 0;
    for (int column = 0; column < columnTotal; ++column) {
        if (column >= Category && column - Category >= shownOptional)
            continue;
        ideal += columns()[column].idealWidth;
        minimum += columns()[column].minimumWidth;
    }
    for (int column = 0; column < columnTotal; ++column) {
        if (column >= Category && column - Category >= shownOptional)
            continue;
        const ColumnSpec &spec = columns()[column];
        if (tableWidth >= ideal) {
            widths[column] = spec.idealWidth * tableWidth / ideal;
        } else if (tableWidth > minimum) {
            // Between the two: every column gives up the same share of what it may give.
            const double share = (ideal - tableWidth) / (ideal - minimum);
            widths[column] = spec.idealWidth - share * (spec.idealWidth - spec.minimumWidth);
        } else {
            widths[column] = spec.minimumWidth;
        }
    }
    return widths;
}

TransactionTableModel::TransactionTableModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_collator(collationLocale())
    , m_sortOrder {{Date, false}}
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
    m_collator.setNumericMode(true);
}

TransactionTableModel::Entry TransactionTableModel::entry(const Transaction &transaction) const
{
    Entry made {TransactionTableRow::from(transaction), {}};
    made.keys[MerchantKey] = m_collator.sortKey(made.row.merchant);
    made.keys[CategoryKey] = m_collator.sortKey(made.row.category);
    made.keys[AccountKey] = m_collator.sortKey(made.row.account);
    made.keys[IdKey] = m_collator.sortKey(transaction.id);
    return made;
}

void TransactionTableModel::setTransactions(const QList<Transaction> &transactions)
{
    if (transactions == m_transactions && !m_built.isEmpty())
        return;
    if (!m_built.isEmpty() && sameIds(transactions, m_transactions)) {
        // Only contents changed (a recategorised or re-tagged transaction): rebuild those rows.
        QList<qsizetype> changed;
        for (qsizetype i = 0; i < transactions.size(); ++i) {
            if (transactions[i] == m_transactions[i])
                continue;
            m_built[i] = entry(transactions[i]);
            changed.append(i);
        }
        m_transactions = transactions;
        if (sortRows()) {
            Q_EMIT layoutAboutToBeChanged();
            Q_EMIT layoutChanged();
            refreshSelectedRow();
        } else {
            for (const qsizetype builtIndex : std::as_const(changed)) {
                const int row = int(m_order.indexOf(builtIndex));
                Q_EMIT dataChanged(index(row, 0), index(row, columnTotal - 1));
            }
        }
        Q_EMIT transactionsChanged();
        return;
    }

    beginResetModel();
    m_transactions = transactions;
    m_built.clear();
    m_built.reserve(transactions.size());
    for (const Transaction &transaction : transactions)
        m_built.append(entry(transaction));
    sortRows();
    endResetModel();
    Q_EMIT transactionsChanged();

    if (!m_selectedId.isEmpty() && firstDesignatedRow({m_selectedId}) < 0) {
        setSelectedId(QString());
        Q_EMIT selectionCleared();
    } else {
        refreshSelectedRow();
    }
}

QVariant TransactionTableModel::transactionsVariant() const
{
    return QVariant::fromValue(m_transactions);
}

void TransactionTableModel::setTransactionsVariant(const QVariant &transactions)
{
    if (transactions.canConvert<QList<Transaction>>()
        && transactions.metaType() == QMetaType::fromType<QList<Transaction>>()) {
        setTransactions(transactions.value<QList<Transaction>>());
        return;
    }
    QList<Transaction> list;
    const QVariantList items = transactions.toList();
    for (const QVariant &item : items) {
        if (item.metaType() == QMetaType::fromType<Transaction>())
            list.append(item.value<Transaction>());
    }
    setTransactions(list);
}

bool TransactionTableModel::precedes(const Entry &left, const Entry &right) const
{
    for (const SortKey &key : m_sortOrder) {
        int order = 0;
        if (key.column == Date)
            order = compareValues(left.row.date, right.row.date);
        else if (key.column == Amount)
            order = compareValues(left.row.amount, right.row.amount);
        else if (const auto text = textKeyOf(key.column))
            order = left.keys[*text]->compare(*right.keys[*text]);
        if (order != 0)
            return key.ascending ? order < 0 : order > 0;
    }
    return left.keys[IdKey]->compare(*right.keys[IdKey]) < 0;
}

bool TransactionTableModel::sortRows()
{
    QList<qsizetype> order(m_built.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](qsizetype left, qsizetype right) {
        return precedes(m_built[left], m_built[right]);
    });
    const bool moved = order != m_order;
    m_order = std::move(order);
    m_rows.clear();
    m_rows.reserve(m_order.size());
    for (const qsizetype builtIndex : std::as_const(m_order))
        m_rows.append(m_built[builtIndex].row);
    return moved;
}

void TransactionTableModel::sortBy(int column)
{
    if (column < 0 || column >= columnTotal || !columns()[column].isSortable)
        return;
    if (m_sortOrder.front().column == column) {
        m_sortOrder.front().ascending = !m_sortOrder.front().ascending;
    } else {
        m_sortOrder.removeIf([&](const SortKey &key) { return key.column == column; });
        m_sortOrder.prepend({Column(column), true});
    }
    Q_EMIT sortOrderChanged();
    Q_EMIT layoutAboutToBeChanged();
    sortRows();
    Q_EMIT layoutChanged();
    refreshSelectedRow();
}

void TransactionTableModel::setSelectedId(const QString &id)
{
    if (m_selectedId == id)
        return;
    const int before = m_selectedRow;
    m_selectedId = id;
    Q_EMIT selectedIdChanged();
    refreshSelectedRow();
    for (const int row : {before, m_selectedRow}) {
        if (row >= 0)
            Q_EMIT dataChanged(index(row, 0), index(row, columnTotal - 1), {IsSelectedRole});
    }
}

void TransactionTableModel::refreshSelectedRow()
{
    const int row = m_selectedId.isEmpty() ? -1 : firstDesignatedRow({m_selectedId});
    if (row == m_selectedRow)
        return;
    m_selectedRow = row;
    Q_EMIT selectedRowChanged();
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

void TransactionTableModel::refreshShownColumns()
{
    const int shown = fittingOptionalColumns(
            availableWidth(m_windowWidth, m_sidebarHidden, m_inspectorOpen));
    if (shown == m_shownOptionalColumns)
        return;
    m_shownOptionalColumns = shown;
    Q_EMIT shownOptionalColumnsChanged();
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnTotal - 1), {SpokenCellsRole});
}

double TransactionTableModel::columnWidth(int column, double tableWidth, int shownOptional) const
{
    if (column < 0 || column >= columnTotal)
        return 0;
    return columnWidths(tableWidth, shownOptional)[column];
}

bool TransactionTableModel::isColumnSortable(int column) const
{
    return column >= 0 && column < columnTotal && columns()[column].isSortable;
}

int TransactionTableModel::firstDesignatedRow(const QStringList &ids) const
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (ids.contains(m_rows[row].transaction.id))
            return row;
    }
    return -1;
}

QString TransactionTableModel::transactionIdAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].transaction.id : QString();
}

int TransactionTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TransactionTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnTotal;
}

QVariant TransactionTableModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TransactionTableRow &row = m_rows[index.row()];
    switch (role) {
    case TransactionRole:
        return QVariant::fromValue(row.transaction);
    case TransactionIdRole:
        return row.transaction.id;
    case SignRole:
        return row.amount > 0 ? QStringLiteral("+") : QStringLiteral("-");
    case MagnitudeRole:
        return std::fabs(row.amount);
    case IsPositiveRole:
        return row.amount > 0;
    case IsSelectedRole:
        return !m_selectedId.isEmpty() && row.transaction.id == m_selectedId;
    case MomentRole:
        return row.moment().value_or(QDateTime());
    case SpokenCellsRole: {
        QStringList cells(columnTotal);
        cells[Merchant] = row.merchant;
        const std::array<QString, 3> optional {
                row.category, TransactionTagsLineTexts::from(row.transaction.tags).accessibleText,
                row.account};
        for (int shown = 0; shown < m_shownOptionalColumns; ++shown)
            cells[Category + shown] = optional[shown];
        return cells;
    }
    case Qt::DisplayRole:
    case ValueRole:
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

QHash<int, QByteArray> TransactionTableModel::roleNames() const
{
    return {
            {Qt::DisplayRole, "display"},
            {TransactionRole, "transaction"},
            {TransactionIdRole, "transactionId"},
            {ValueRole, "value"},
            {SignRole, "sign"},
            {MagnitudeRole, "magnitude"},
            {IsPositiveRole, "isPositive"},
            {IsSelectedRole, "isSelected"},
            {MomentRole, "moment"},
            {SpokenCellsRole, "spokenCells"},
    };
}
