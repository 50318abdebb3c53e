/*
 * Keeps a currency picker on the code being changed to until the store has answered. pick() sets
 * the pending code and starts apply(), which waits for the store and clears it; selectedCode()
 * then falls back to the store's currency.
 */
#include "ViewModels/Settings/CurrencySelection.h"

#include "Platform/Async.h"
#include "Services/CurrencyStore.h"

CurrencySelection::CurrencySelection(std::shared_ptr<CurrencyStore> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
{
    connect(m_store.get(), &CurrencyStore::displayCurrencyChanged, this,
            &CurrencySelection::selectedCodeChanged);
}

QString CurrencySelection::selectedCode() const
{
    return m_pendingCode.isEmpty() ? m_store->displayCurrency() : m_pendingCode;
}

void CurrencySelection::pick(const QString &code)
{
    if (!m_pendingCode.isEmpty() || code.isEmpty())
        return;
    // Set before apply() starts, so a second pick already finds the gate closed.
    setPendingCode(code);
    auto applying = apply(code);
}

QCoro::Task<> CurrencySelection::apply(QString code)
{
    try {
        // The store reports a failure through lastError, which the screen's alert shows.
        auto updating = Async::withCancellation(m_store->update(std::move(code)), m_scope.token());
        co_await updating;
    } catch (const Async::Cancelled &) {
        // The wait ended through m_scope, which goes with this object, so no member is touched and
        // no signal sent.
        co_return;
    }
    setPendingCode({});
}

void CurrencySelection::setPendingCode(const QString &code)
{
    if (m_pendingCode == code)
        return;
    m_pendingCode = code;
    Q_EMIT pendingCodeChanged();
    Q_EMIT selectedCodeChanged();
}
