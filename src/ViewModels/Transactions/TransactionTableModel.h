// The rows of the transactions table: one per transaction, in the order of the chosen sort, with
// the column rules of the table (which optional columns the window leaves room for, and how wide
// each column is).
//
// Rows are built once per new list and sorted once per new list or sort order, never while the
// table draws. A list that differs from the held one only in the contents of some transactions
// (same ids in the same order) rebuilds those rows alone. Sorting applies the chosen keys in turn
// and then the transaction id ascending, whichever direction the keys run, so equal keys always
// come out in one order; texts compare by collation keys made when the row is built
// (case-insensitive, with runs of digits compared by value) in the locale of the application's
// language, or in English when that is the C locale, which compares code points alone.
//
// The selection is a transaction id: it follows its row through every re-sort and is cleared only
// when a new list no longer holds that id.
//
// Main thread only.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/Transactions/TransactionTableRow.h"

#include <QAbstractTableModel>
#include <QCollator>
#include <QCollatorSortKey>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>

class TransactionTableModel : public QAbstractTableModel
{
    Q_OBJECT
    // A QList<Transaction>, or a list of Transaction values as QML holds them.
    Q_PROPERTY(QVariant transactions READ transactionsVariant WRITE setTransactionsVariant NOTIFY
                       transactionsChanged)
    // Empty for none.
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)
    // The selected transaction's place in display order; -1 for none.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortOrderChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortOrderChanged)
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

    enum Role {
        TransactionRole = Qt::UserRole + 1,
        TransactionIdRole,
        // The cell's value: the moment (QDateTime, invalid when unreadable) for Date, the signed
        // amount for Amount, the text for the text columns, nothing for Tags.
        ValueRole,
        // "+" above zero, else "-".
        SignRole,
        MagnitudeRole,
        IsPositiveRole,
        IsSelectedRole,
        // The row's moment (QDateTime, invalid when unreadable) in every column: the table hands
        // a cell to another column before the cell's value follows, so the date a cell formats
        // is read from here, where it is a moment whatever column the cell was in.
        MomentRole,
        // The row's cells as its one spoken label reads them, a text per column in column order:
        // the merchant, the category, the tags as a screen reader says them, the account. The
        // date and the amount are left empty for the view, which holds their formats, and so is
        // each optional column that does not show.
        SpokenCellsRole,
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

    const QList<Transaction> &transactions() const { return m_transactions; }
    void setTransactions(const QList<Transaction> &transactions);
    QVariant transactionsVariant() const;
    void setTransactionsVariant(const QVariant &transactions);

    QString selectedId() const { return m_selectedId; }
    void setSelectedId(const QString &id);
    int selectedRow() const { return m_selectedRow; }

    int sortColumn() const { return m_sortOrder.front().column; }
    bool sortAscending() const { return m_sortOrder.front().ascending; }
    // A click on a sortable column's header: the column's key turns around when it sorts first
    // already, else it becomes the first key, ascending, ahead of the earlier keys.
    Q_INVOKABLE void sortBy(int column);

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

    // The first row in display order whose transaction id is among `ids`; -1 when none is.
    Q_INVOKABLE int firstDesignatedRow(const QStringList &ids) const;
    // The id of a row in display order; empty for a row that is not there.
    Q_INVOKABLE QString transactionIdAt(int row) const;
    // The rows in display order.
    const QList<TransactionTableRow> &rows() const { return m_rows; }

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
    void layoutInputsChanged();
    void shownOptionalColumnsChanged();

private:
    struct SortKey
    {
        Column column;
        bool ascending;
    };
    // A built row with the collation keys of its texts.
    struct Entry
    {
        TransactionTableRow row;
        std::array<std::optional<QCollatorSortKey>, 4> keys;
    };

    Entry entry(const Transaction &transaction) const;
    bool precedes(const Entry &left, const Entry &right) const;
    // m_rows from m_built in the sort order; true when the display order changed.
    bool sortRows();
    void refreshSelectedRow();
    void refreshShownColumns();

    QCollator m_collator;
    QList<Transaction> m_transactions;
    QList<Entry> m_built;
    // Indices into m_built in display order.
    QList<qsizetype> m_order;
    QList<TransactionTableRow> m_rows;
    QList<SortKey> m_sortOrder;
    QString m_selectedId;
    int m_selectedRow = -1;
    double m_windowWidth = 1200;
    bool m_sidebarHidden = false;
    bool m_inspectorOpen = false;
    int m_shownOptionalColumns = 3;
};
