/*
 * Gives QML both texts afresh on each read and stores neither, so a change of language or display
 * currency needs no more than textsChanged for the views to ask again.
 */
#include "ViewModels/Components/UnconvertedBalanceText.h"

#include "Services/CurrencyStore.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/QmlRecord.h"

UnconvertedBalanceText::UnconvertedBalanceText(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &UnconvertedBalanceText::textsChanged);
    connect(m_currencyStore.get(), &CurrencyStore::displayCurrencyChanged, this,
            &UnconvertedBalanceText::textsChanged);
}

UnconvertedBalanceText::~UnconvertedBalanceText() = default;

QVariant UnconvertedBalanceText::account() const
{
    return m_account ? QVariant::fromValue(*m_account) : QVariant();
}

void UnconvertedBalanceText::setAccount(const QVariant &account)
{
    // An empty result is a refused value: the old account stays and no signal goes out. A null
    // from QML passes this test and clears m_account, after which figure() gives the unavailable
    // text.
    const auto given = recordFromQml<BankAccount>(this, "account", account);
    if (!given)
        return;
    m_account = *given;
    Q_EMIT accountChanged();
    Q_EMIT textsChanged();
}

QString UnconvertedBalanceText::figure() const
{
    return m_account ? m_account->originalBalanceText(m_currencyStore->displayCurrency())
                     : BankAccount::balanceUnavailableText();
}

QString UnconvertedBalanceText::note() const
{
    return m_account ? m_account->exchangeRateNote().value_or(QString()) : QString();
}
