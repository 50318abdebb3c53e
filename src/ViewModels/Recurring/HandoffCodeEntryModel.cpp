/*
 * Passes the inner model's two change signals on as its own, so bindings to this object are read
 * again.
 */
#include "ViewModels/Recurring/HandoffCodeEntryModel.h"

HandoffCodeEntryModel::HandoffCodeEntryModel(QObject *parent)
    : QObject(parent)
{
    connect(&m_model, &HandoffCodeEntryViewModel::textChanged, this,
            &HandoffCodeEntryModel::textChanged);
    connect(&m_model, &HandoffCodeEntryViewModel::resultChanged, this,
            &HandoffCodeEntryModel::resultChanged);
}
