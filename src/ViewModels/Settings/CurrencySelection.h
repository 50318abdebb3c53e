// A display-currency picker's gate: one change at a time per screen. A pick made while a change
// runs is dropped, and the picker shows the code under way until the store has answered.
//
// Main thread only. The change itself goes on when the screen goes; only the wait ends with it.
#pragma once

#include "Platform/CancellationToken.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <memory>

class CurrencyStore;

class CurrencySelection : public QObject
{
    Q_OBJECT
    // The code being changed to; empty while no change runs.
    Q_PROPERTY(QString pendingCode READ pendingCode NOTIFY pendingCodeChanged)
    // The code the picker marks: the pending one, else the displayed currency.
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY selectedCodeChanged)

public:
    explicit CurrencySelection(std::shared_ptr<CurrencyStore> store, QObject *parent = nullptr);

    const QString &pendingCode() const { return m_pendingCode; }
    QString selectedCode() const;

    // Starts the change unless one runs already.
    Q_INVOKABLE void pick(const QString &code);
    // The change the pick starts; its end clears pendingCode whatever the outcome.
    QCoro::Task<> apply(QString code);

Q_SIGNALS:
    void pendingCodeChanged();
    void selectedCodeChanged();

private:
    void setPendingCode(const QString &code);

    const std::shared_ptr<CurrencyStore> m_store;
    QString m_pendingCode;
    // Last: destroying the selection ends its wait first.
    Async::CancellationScope m_scope;
};
