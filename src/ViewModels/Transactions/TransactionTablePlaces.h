// The places of a table view's rows over a TransactionTableModel: place n shows row n of the rows,
// and the places past the last row show nothing.
//
// Qt 6.4's TableView lays out every cell in sight anew on any row inserted, removed or moved and
// on any layout change: each cell goes back to its pool and comes out again for whichever row,
// so that every text in sight is laid out and drawn again, even in the rows that stay. A search
// typed a key at a time changes the rows on each key. The places change their count only to
// grow, to the rows' reach (the most rows a list given to them may have), and reach the view
// otherwise as data changes: the rows removed, inserted or reordered in
// the rows become one data change over the places from the first that shows another row to the
// last that showed one, sent once the rows are whole (as the rows' transactionsChanged comes, or
// as their layout has changed), so that a cell keeps its place and lays out only what it shows
// anew. The rows' own data changes pass through as they come.
//
// A place past the last row reads a blank value of each role (an empty text, false, nothing),
// so that its cells show nothing: a view keeps its content height to the rows'.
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

public:
    explicit TransactionTablePlaces(QObject *parent = nullptr);

    TransactionTableModel *rows() const { return m_rows; }
    void setRows(TransactionTableModel *rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowsChanged();

private:
    // The places from `first` to `last` show other rows once the rows are whole.
    void markChanged(int first, int last);
    // Sends the data change marked, after the places grown to what the rows may reach.
    void sendChanges();
    int placesNeeded() const;

    QPointer<TransactionTableModel> m_rows;
    int m_places = 0;
    // The places marked, none while first is past last.
    int m_firstChanged = 0;
    int m_lastChanged = -1;
};
