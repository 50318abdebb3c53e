// The rows of the transactions table: one per transaction, in the order of the chosen sort, with
// the column rules of the table (which optional columns the window leaves room for, and how wide
// each column is).
//
// Rows are built once per new list and sorted once per new list or sort order, never while the
// table draws. A list that differs from the held one only in the contents of some transactions
// (same ids in the same order) rebuilds those rows alone. Sorting applies the chosen keys in turn
// and then the transaction id ascending, whichever direction the keys run, so equal keys always
// come out in one order; texts compare by collation (case-insensitive, with runs of digits
// compared by value) in the locale of the application's language, or in English when that is the
// C locale, which compares code points alone. The collation keys of a text column are made when
// the table is sorted by it, and dropped once it is sorted.
//
// A list of more than largeList rows is built and sorted on a worker thread, and a new sort order
// of one is sorted there: the rows, the order and transactions() change together when the work
// comes back, and a newer list or sort order drops the work of an older one. A smaller list is
// built and sorted at once. The sort order itself (sortColumn, sortAscending) changes at once.
//
// A new list reaches the view as the rows it removes and inserts (and, when rows that stay change
// their order, a layout change), so that the table keeps its cells and reuses them: a search
// typed a character at a time changes the rows, not the table. Those changes are worked out with
// the list, off the main thread for a large one. A list that would cost more moves than that
// reaches it as its rows taking the places of the rows shown instead: one data change over the
// rows that now show another transaction, or a changed one, and the rows past the shorter list
// removed or inserted at the end (a view's persistent indexes then keep their rows). Never as a
// reset, which has a table view let go of every cell it keeps and make them all again.
//
// Each row's date and amount texts are made with the row, in the application's language and the
// display currency given, and every row's are made again when either changes (a dataChanged of
// DateTextRole over the dates, then of AmountTextRole over the amounts).
//
// The selection is a transaction id: it follows its row through every re-sort and is cleared only
// when a new list no longer holds that id.
//
// Main thread only.
#pragma once

#include "Models/Transaction.h"
#include "Platform/CancellationToken.h"
#include "ViewModels/Transactions/TransactionTableRow.h"

#include <QAbstractTableModel>
#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>

class TransactionTableModel : public QAbstractTableModel
{
    Q_OBJECT
    // The number of rows, which changes with the transactions.
    Q_PROPERTY(int count READ rowCount NOTIFY transactionsChanged)
    // Empty for none.
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)
    // The selected transaction's place in display order; -1 for none.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
    // Whether the rows follow the sort order; when not, they stand in the order of the list (of
    // the positions given), as a list without column headers shows them.
    Q_PROPERTY(bool isSorted READ isSorted WRITE setSorted NOTIFY sortOrderChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortOrderChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortOrderChanged)
    // The currency the amounts are shown in (the view's chosen display currency).
    Q_PROPERTY(QString displayCurrency READ displayCurrency WRITE setDisplayCurrency NOTIFY
                       displayCurrencyChanged)
    // What the column visibility reads: the main window's width, whether its sidebar counts as
    // hidden and whether the inspector column shows.
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutInputsChanged)
    Q_PROPERTY(
            bool sidebarHidden READ sidebarHidden WRITE setSidebarHidden NOTIFY layoutInputsChanged)
    Q_PROPERTY(
            bool inspectorOpen READ inspectorOpen WRITE setInspectorOpen NOTIFY layoutInputsChanged)
    // How many of Category, Tags and Account show, in that order.
    Q_PROPERTY(
            int shownOptionalColumns READ shownOptionalColumns NOTIFY shownOptionalColumnsChanged)

public:
    enum Column { Date, Merchant, Amount, Category, Tags, Account };
    Q_ENUM(Column)
    static constexpr int columnTotal = 6;
    // Building and sorting a thousand rows holds the main thread some 8 ms, most of it labelling
    // their dates and amounts; a list that short is shown with the key that asked for it, as the
    // narrow matches, built in the background around it, need.
    static constexpr qsizetype largeList = 1'000;

    enum Role {
        TransactionRole = Qt::UserRole + 1,
        TransactionIdRole,
        // The cell's content: the moment (QDateTime, invalid when unreadable) for Date, the signed
        // amount for Amount, the text for the text columns, nothing for Tags.
        ContentRole,
        // A credit above zero (the amount shown after "+" and in the brand's colour).
        IsPositiveRole,
        IsSelectedRole,
        // The row's moment (QDateTime, invalid when unreadable) in every column: the table hands
        // a cell to another column before the cell's value follows, so the date a cell formats
        // is read from here, where it is a moment whatever column the cell was in.
        MomentRole,
        // The date cell's text: the row's medium date in the application's language, made with
        // the row and made again as the language changes; empty when the date does not read.
        DateTextRole,
        // The amount cell's text: "+" for a positive amount, else "-", before its magnitude in
        // the display currency and the application's language; made, and made again, as the
        // date text is.
        AmountTextRole,
        // The row as a list of transactions shows it, one HomeTransactionRow, made when a view
        // asks, so only for the rows it draws: a reused line takes it in one write.
        ListRowRole,
        // The row's cells as its one spoken label reads them, a text per column in column order:
        // the merchant, the category, the tags as a screen reader says them, the account. The
        // date and the amount are left empty for the view, which reads their texts' roles, and
        // so is each optional column that does not show.
        SpokenCellsRole,
        // Whether the transaction belongs to a shared budget, for the merchant's mark: a cell
        // given another row reads this rather than a copy of the whole transaction.
        IsInSharedBudgetRole,
    };

    struct ColumnSpec
    {
        double minimumWidth;
        double idealWidth;
        bool isSortable;
        // The least available width that shows an optional column; 0 for those always shown.
        double neededWidth;
    };
    static const std::array<ColumnSpec, columnTotal> &columns();

    // The sidebar's width, and the inspector column's.
    static constexpr double sidebarWidth = 210;
    static constexpr double inspectorWidth = 360;

    // The width the window leaves the table's columns.
    static double availableWidth(double windowWidth, bool sidebarHidden, bool inspectorOpen);
    // How many of the optional columns' needed widths are at most `availableWidth`.
    static int fittingOptionalColumns(double availableWidth);
    // Each column's width in a table `tableWidth` wide with the first `shownOptional` optional
    // columns shown (0 for the hidden ones): the ideal widths scaled to fill the table, never
    // below their minimums.
    static std::array<double, columnTotal> columnWidths(double tableWidth, int shownOptional);

    explicit TransactionTableModel(QObject *parent = nullptr);
    ~TransactionTableModel() override;

    // The list the rows are read from.
    const QList<Transaction> &transactions() const { return m_transactions; }
    // A row for every transaction of the list.
    void setTransactions(const QList<Transaction> &transactions);
    // A row for each transaction at `positions` of the list (each position once), so that a
    // part of a large list is shown without copying it.
    void setTransactions(const QList<Transaction> &transactions, QList<qsizetype> positions);
    // Whether a list given is still being built, on a worker: the rows are still those of the
    // list before it.
    bool isBuilding() const { return m_pending.has_value(); }

    QString selectedId() const { return m_selectedId; }
    void setSelectedId(const QString &id);
    int selectedRow() const { return m_selectedRow; }

    bool isSorted() const { return m_isSorted; }
    void setSorted(bool sorted);
    int sortColumn() const { return m_sortOrder.front().column; }
    bool sortAscending() const { return m_sortOrder.front().ascending; }
    // A click on a sortable column's header: the column's key turns around when it sorts first
    // already, else it becomes the first key, ascending, ahead of the earlier keys.
    Q_INVOKABLE void sortBy(int column);

    const QString &displayCurrency() const { return m_displayCurrency; }
    void setDisplayCurrency(const QString &code);
    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    bool sidebarHidden() const { return m_sidebarHidden; }
    void setSidebarHidden(bool hidden);
    bool inspectorOpen() const { return m_inspectorOpen; }
    void setInspectorOpen(bool open);
    int shownOptionalColumns() const { return m_shownOptionalColumns; }
    // columnWidths() of one column, 0 for a hidden one; the count is shownOptionalColumns, passed
    // so that a binding follows it.
    Q_INVOKABLE double columnWidth(int column, double tableWidth, int shownOptional) const;
    Q_INVOKABLE bool isColumnSortable(int column) const;
    // Where a view of rows `rowHeight` tall, scrolled to `contentY`, with `roomHeight` of rows in
    // sight, scrolls to bring `row` wholly into sight: where it is when the row shows already,
    // else the least move that shows it, its top first when it is taller than the room.
    Q_INVOKABLE static double contentYShowingRow(int row, double rowHeight, double contentY,
                                                 double roomHeight);

    // The first row in display order whose transaction id is among `ids`; -1 when none is.
    Q_INVOKABLE int firstDesignatedRow(const QStringList &ids) const;
    // The id of a row in display order; empty for a row that is not there.
    Q_INVOKABLE QString transactionIdAt(int row) const;
    // A row in display order; `row` must be below rowCount().
    const TransactionTableRow &rowAt(int row) const { return m_built[m_order[row]]; }
    const Transaction &transactionAt(int row) const { return m_transactions[rowAt(row).position]; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void transactionsChanged();
    void selectedIdChanged();
    void selectedRowChanged();
    // The selection went because its transaction left the list.
    void selectionCleared();
    void sortOrderChanged();
    void displayCurrencyChanged();
    void layoutInputsChanged();
    void shownOptionalColumnsChanged();

private:
    struct SortKey
    {
        Column column;
        bool ascending;
    };
    struct Built;
    struct Pending
    {
        QList<Transaction> transactions;
        QList<qsizetype> positions;
    };

    // The display order of `rows`, each read from its place in `transactions`, under `sortOrder`;
    // their own order for an empty sort order.
    static QList<qsizetype> sortedOrder(const QList<TransactionTableRow> &rows,
                                        const QList<Transaction> &transactions,
                                        const QList<SortKey> &sortOrder, const QLocale &locale);
    // The sort order a build or sort applies: none while the rows are not sorted.
    QList<SortKey> appliedSortOrder() const;
    // How the rows shown become those of a new list: the runs of rows that go, the rows that
    // stay at their new places, the new rows between them.
    struct RowChanges
    {
        // Runs of rows shown that go, first and last, the last run first.
        QList<std::pair<int, int>> removals;
        // The new place of each row that stays, in the order they stand once the others went.
        QList<qsizetype> keptAt;
        // The new places of the rows that stay whose transaction changed, ascending.
        QList<qsizetype> changed;
        // So many runs that moving the rows that stay costs more than giving every row shown its
        // new transaction in place. The rows in place that then show another transaction, or a
        // changed one, lie from firstChanged to lastChanged (none when it is past lastChanged).
        bool inPlace = false;
        qsizetype firstChanged = 0;
        qsizetype lastChanged = -1;
    };
    struct Shown;
    // Each run of rows removed or inserted moves the rows that stay after it; beyond this many
    // moves a new list takes the places of the rows shown instead (a search that keeps a few rows
    // in each of thousands of places).
    static constexpr qsizetype movesBeforeRowsInPlace = 2'000'000;

    // Made with the list it builds, off the main thread for a large one.
    static RowChanges rowChanges(const Shown &before, const QList<Transaction> &transactions,
                                 const QList<TransactionTableRow> &rows,
                                 const QList<qsizetype> &order);
    // Replaces the rows, the order and the list with what a build gave, through its row changes.
    void apply(QList<Transaction> transactions, QList<TransactionTableRow> rows,
               QList<qsizetype> order, RowChanges changes);
    // apply() of changes made in place.
    void applyInPlace(QList<Transaction> transactions, QList<TransactionTableRow> rows,
                      QList<qsizetype> order, const RowChanges &changes);
    // Before the rows that stay take the new places `keptAt` (one for each row, in row order),
    // moves the persistent indexes of each row to its place among them.
    void movePersistentIndexes(const QList<qsizetype> &keptAt);
    // With the rows that stay at the new places `keptAt` (ascending), inserts the rest of the new
    // display order.
    void insertRowsNotShown(const QList<qsizetype> &order, const QList<qsizetype> &keptAt);
    QCoro::Task<> rebuild(QList<Transaction> transactions, QList<qsizetype> positions);
    QCoro::Task<> resort();
    // Stops the build or sort under way and gives the token of the next.
    Async::CancellationToken renewWork();
    void refreshSelectedRow();
    void refreshShownColumns();
    // Labels every row's date and amount anew in the application's language and display
    // currency.
    void relabel();

    QList<Transaction> m_transactions;
    // The positions in m_transactions that have rows, and their rows, in the same order.
    QList<qsizetype> m_positions;
    QList<TransactionTableRow> m_built;
    // The language m_built's dates and amounts were labelled in.
    QLocale m_labelledIn;
    // Indices into m_built in display order.
    QList<qsizetype> m_order;
    QList<SortKey> m_sortOrder;
    bool m_isSorted = true;
    QString m_selectedId;
    int m_selectedRow = -1;
    QString m_displayCurrency;
    double m_windowWidth = 1200;
    bool m_sidebarHidden = false;
    bool m_inspectorOpen = false;
    int m_shownOptionalColumns = 3;
    // The list of the build under way.
    std::optional<Pending> m_pending;
    // The newest build or sort; replacing it drops the one before.
    std::unique_ptr<Async::CancellationScope> m_work;
};
