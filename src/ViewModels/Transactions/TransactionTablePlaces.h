// The places of a table view's rows over a TransactionTableModel: place n shows row n of the rows,
// and the places past the last row show nothing.
//
// Qt 6.4's TableView lays out every cell in sight anew on any row inserted, removed or moved and
// on any layout change: each cell goes back to its pool and comes out again for whichever row,
// so that every text in sight is laid out and drawn again, even in the rows that stay. A search
// typed a key at a time changes the rows on each key. The places reach the view as data changes
// wherever they can: the rows removed, inserted or reordered in the rows become one data change
// over the places from the first that shows another row to the last that showed one, sent once
// the rows are whole (as the rows' transactionsChanged comes, or as their layout has changed), so
// that a cell keeps its place and lays out only what it shows anew. The rows' own data changes
// pass through as they come.
//
// The places grow as the rows outgrow them, and are kept as the rows shrink, a narrowing search
// leaving places past the last row, up to spare() of them: past that many they go, so that a
// short list after a long one does not leave the view a long run of places to step over. A
// place past the last row reads a blank value of each role (an empty text, false, nothing); a
// view hides those places (a table, with a height of 0, laying itself out anew as shownRows
// changes), so that it ends with the rows.
//
// Main thread only.
#pragma once

#include "ViewModels/Transactions/TransactionTableModel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>

class TransactionTablePlaces : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(TransactionTableModel *rows READ rows WRITE setRows NOTIFY rowsChanged)
    // How many places show a row, from the first: the rows' count, as the places have taken
    // their change.
    Q_PROPERTY(int shownRows READ shownRows NOTIFY shownRowsChanged)

public:
    explicit TransactionTablePlaces(QObject *parent = nullptr);

    TransactionTableModel *rows() const { return m_rows; }
    void setRows(TransactionTableModel *rows);
    int shownRows() const { return m_shownRows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The places past the last row kept for `rows` rows: as many as the rows, and a screenful or
    // so beside, so that a search typed and taken back key by key finds its places there.
    static int spare(int rows) { return rows + 256; }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowsChanged();
    void shownRowsChanged();

private:
    // The places from `first` to `last` show other rows once the rows are whole.
    void markChanged(int first, int last);
    // Sends the data change marked, after the places grown to the rows or cut to the spare ones.
    void sendChanges();

    QPointer<TransactionTableModel> m_rows;
    int m_places = 0;
    int m_shownRows = 0;
    // The places marked, none while first is past last.
    int m_firstChanged = 0;
    int m_lastChanged = -1;
};
