// The filters sheet of a screen that opens it again and again. Each opening gets a model of its
// own; the model of a closing sheet lives on until the next opening (the sheet still reads it
// while it goes) or until the screen goes.
//
// Declare the slot after whatever the model's dependencies read: it deletes the current model
// first, not with the screen's children after the members.
#pragma once

#include "ViewModels/Transactions/TransactionFiltersSheetModel.h"

#include <QPointer>

#include <functional>

class FiltersSheetSlot
{
    Q_DISABLE_COPY_MOVE(FiltersSheetSlot)

public:
    // Models are children of `owner`, so a closed one still being deleted goes with it at the
    // latest.
    explicit FiltersSheetSlot(QObject *owner)
        : m_owner(owner)
    { }
    ~FiltersSheetSlot() { delete m_model; }

    bool isShown() const { return m_isShown; }
    TransactionFiltersSheetModel *model() const { return m_model; }

    // The new opening's model, made with `dependencies`, which is asked only then; null, asking
    // nothing, while a sheet stands.
    TransactionFiltersSheetModel *
    open(const std::function<TransactionFiltersSheetModel::Dependencies()> &dependencies);
    // The sheet has gone: its model stops.
    void close();

private:
    QObject *m_owner;
    bool m_isShown = false;
    QPointer<TransactionFiltersSheetModel> m_model;
};
