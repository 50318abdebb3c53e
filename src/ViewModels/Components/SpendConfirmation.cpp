/*
 * Holds the figures of one offer and turns the sheet's calls into signals; it deducts nothing and
 * does not raise busy itself. Whoever hears confirmed() runs the spend and calls setBusy() around
 * it.
 */
#include "ViewModels/Components/SpendConfirmation.h"

#include <utility>

SpendConfirmation::SpendConfirmation(QString actionName, qint64 cost, qint64 balance,
                                     QObject *parent)
    : QObject(parent)
    , m_actionName(std::move(actionName))
    , m_cost(cost)
    , m_balance(balance)
{ }

void SpendConfirmation::setActionName(const QString &name)
{
    if (name == m_actionName)
        return;
    m_actionName = name;
    Q_EMIT actionNameChanged();
}

void SpendConfirmation::setBalance(qint64 balance)
{
    if (balance == m_balance)
        return;
    m_balance = balance;
    Q_EMIT balanceChanged();
}

void SpendConfirmation::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void SpendConfirmation::confirm()
{
    // A balance equal to the price is enough: 50 against 50 confirms, 49 does not.
    if (!m_busy && !isShort())
        Q_EMIT confirmed();
}

void SpendConfirmation::cancel()
{
    Q_EMIT cancelled();
}

void SpendConfirmation::close()
{
    Q_EMIT closeRequested();
}

void SpendConfirmation::showIn(QObject *sheet)
{
    m_lifetime.showIn(sheet);
}

void SpendConfirmation::release()
{
    m_lifetime.release(this);
}
