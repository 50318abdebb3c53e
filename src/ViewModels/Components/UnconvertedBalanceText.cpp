#include "ViewModels/Components/UnconvertedBalanceText.h"

#include "Services/CurrencyStore.h"
#include "Shared/AppTranslator.h"

#include <QQmlInfo>

UnconvertedBalanceText::UnconvertedBalanceText(QObject *parent)
    : QObject(parent)
    , m_currencyStore(CurrencyStore::shared())
{
    connect(AppTranslator::shared(), &AppTranslator::languageRevisionChanged, this,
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
    if (account.metaType() == QMetaType::fromType<BankAccount>()) {
        m_account = account.value<BankAccount>();
    } else if (!account.isValid() || account.isNull()) {
        m_account.reset();
    } else {
        qmlWarning(this) << "account must be a BankAccount or null, not "
                         << account.metaType().name();
        return;
    }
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
