// One spend of coins put to the user in its confirmation sheet: what it buys, its price, the
// balance it is weighed against, and whether the confirmed spend runs. The screen that offers the
// spend makes one for each offer and hears the sheet's answer (`confirmed`, `cancelled`); it
// closes the sheet with close(), which the spend that runs may do once it has ended.
//
// Main thread only. Whoever made it lets go of it with release(), never by deleting it
// (SheetLifetime.h): it goes once the sheet that shows it has gone.
#pragma once

#include "ViewModels/Window/SheetLifetime.h"

#include <QObject>
#include <QString>

class SpendConfirmation : public QObject
{
    Q_OBJECT
    // Shown as it is: the screen gives it translated.
    Q_PROPERTY(QString actionName READ actionName NOTIFY actionNameChanged)
    // Counts reach QML as its numbers, exact up to 2^53.
    Q_PROPERTY(double cost READ costNumber CONSTANT)
    Q_PROPERTY(double currentCoins READ currentCoinsNumber NOTIFY balanceChanged)
    // The balance is below the price: Confirm does nothing.
    Q_PROPERTY(bool isShort READ isShort NOTIFY balanceChanged)
    // The confirmed spend runs: Confirm does nothing.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    SpendConfirmation(QString actionName, qint64 cost, qint64 balance, QObject *parent);

    QString actionName() const { return m_actionName; }
    void setActionName(const QString &name);
    qint64 cost() const { return m_cost; }
    double costNumber() const { return double(m_cost); }
    double currentCoinsNumber() const { return double(m_balance); }
    void setBalance(qint64 balance);
    bool isShort() const { return m_balance < m_cost; }
    bool busy() const { return m_busy; }
    void setBusy(bool busy);

    // The sheet's Confirm and Cancel.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();
    // Asks the sheet that shows it to close.
    void close();

    // The sheet that shows the model, from when it is presented.
    Q_INVOKABLE void showIn(QObject *sheet);
    // Lets go of the model, which no longer goes with its parent: it goes at once when no sheet
    // shows it, else once that sheet has gone.
    void release();

Q_SIGNALS:
    void actionNameChanged();
    void balanceChanged();
    void busyChanged();
    void confirmed();
    void cancelled();
    void closeRequested();

private:
    QString m_actionName;
    const qint64 m_cost;
    qint64 m_balance;
    bool m_busy = false;
    SheetLifetime m_lifetime;
};
