// The handoff code entry's model as its view reads it: the text, and whether the last submission
// was kept or refused, over a HandoffCodeEntryViewModel that keeps a valid code as the pending
// handoff code. One per entry, for the entry's life.
//
// Main thread only.
#pragma once

#include "ViewModels/Recurring/HandoffCodeEntryViewModel.h"

#include <QObject>
#include <QString>

class HandoffCodeEntryModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool isSaved READ isSaved NOTIFY resultChanged)
    Q_PROPERTY(bool isInvalid READ isInvalid NOTIFY resultChanged)

public:
    explicit HandoffCodeEntryModel(QObject *parent = nullptr);

    const QString &text() const { return m_model.text(); }
    void setText(const QString &text) { m_model.setText(text); }
    bool isSaved() const { return m_model.result() == HandoffCodeEntryViewModel::Result::saved; }
    bool isInvalid() const
    {
        return m_model.result() == HandoffCodeEntryViewModel::Result::invalid;
    }

    Q_INVOKABLE void submit() { m_model.submit(); }

Q_SIGNALS:
    void textChanged();
    void resultChanged();

private:
    HandoffCodeEntryViewModel m_model;
};
