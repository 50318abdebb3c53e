/*
 * Holds a copy of one transaction and works out its texts and figures from that copy whenever they
 * are read, so that the one signal transactionChanged refreshes them together. New copies come in
 * through setTransaction, update and applySaved, the last of which also leaves a note.
 * requestCategoryChange only emits a signal carrying the transaction; the answer comes back
 * through applySaved. Once markReplaced has run, no further request goes out.
 */
#include "ViewModels/Transactions/TransactionDetail.h"

#include "Models/CategoryDisplayName.h"
#include "Models/ServerDate.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/WireMoney.h"
#include "ViewModels/Transactions/RecategoriseViewModel.h"

#include <cmath>

using namespace Qt::StringLiterals;

TransactionDetail::TransactionDetail(QObject *parent)
    : QObject(parent)
{
    // The labels are looked up in the language of the moment.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &TransactionDetail::transactionChanged);
}

QString TransactionDetail::typeLabel(const Transaction &transaction)
{
    return transaction.transactionType == u"debit"_s ? AppLanguage::localized("Payment")
                                                     : AppLanguage::localized("Received");
}

QString TransactionDetail::categoryName(const Transaction &transaction)
{
    if (!transaction.category || transaction.category->isEmpty())
        return AppLanguage::localized("Uncategorised");
    return categoryDisplayName(*transaction.category, transaction.categoryLabel);
}

QString TransactionDetail::title(const Transaction &transaction)
{
    return transactionName(transaction);
}

QString TransactionDetail::descriptionRow(const Transaction &transaction)
{
    // The comparison is exact: a description that differs from the merchant's name only in case
    // still gets its row.
    if (!transaction.description || transaction.description->isEmpty()
        || transaction.description == transaction.merchantName)
        return {};
    return *transaction.description;
}

void TransactionDetail::setTransaction(const Transaction &transaction)
{
    // An equal copy is dropped without a signal, so a change published twice refreshes the view
    // once.
    if (transaction == m_transaction)
        return;
    m_transaction = transaction;
    Q_EMIT transactionChanged();
}

void TransactionDetail::setTransactionVariant(const QVariant &transaction)
{
    // The type is checked first because value() on a variant of another type could give an empty
    // Transaction, which would wipe the one shown.
    if (transaction.metaType() == QMetaType::fromType<Transaction>())
        setTransaction(transaction.value<Transaction>());
}

void TransactionDetail::setChangeCategoryRequests(int requests)
{
    if (m_changeCategoryRequests == requests)
        return;
    // An empty optional equals no number, so even a first value of 0 is recorded as the starting
    // point. Starting at 3 asks for nothing; the step to 4 then asks for the sheet.
    const bool isFirst = !m_changeCategoryRequests;
    m_changeCategoryRequests = requests;
    Q_EMIT changeCategoryRequestsChanged();
    if (!isFirst)
        requestCategoryChange();
}

bool TransactionDetail::isDebit() const
{
    // The same test as in typeLabel, so that the minus sign and "Payment" go together; any other
    // type gets a plus and "Received".
    return m_transaction.transactionType == u"debit"_s;
}

QString TransactionDetail::sign() const
{
    return isDebit() ? u"-"_s : u"+"_s;
}

double TransactionDetail::magnitude() const
{
    // The type gives the sign: a debit the service sent as "-20.00" is not shown as "--$20.00".
    return WireMoney::readCountingUnreadableAsZero(m_transaction.amount).abs().toDouble();
}

QVariant TransactionDetail::currency() const
{
    return m_transaction.currency ? QVariant(*m_transaction.currency) : QVariant();
}

bool TransactionDetail::hasOriginal() const
{
    return m_transaction.originalCurrency && m_transaction.originalAmount
            && WireMoney::read(m_transaction.originalAmount);
}

double TransactionDetail::originalAmount() const
{
    // Shown only with hasOriginal(), which an unreadable amount turns off.
    return WireMoney::readCountingUnreadableAsZero(m_transaction.originalAmount).toDouble();
}

QString TransactionDetail::originalCurrency() const
{
    return m_transaction.originalCurrency.value_or(QString());
}

QDateTime TransactionDetail::date() const
{
    return parseServerDate(m_transaction.transactionDate).value_or(QDateTime());
}

QString TransactionDetail::categoryAccessibleName() const
{
    // Both texts go in through one arg() call: with two calls in a row, a category name containing
    // "%2" would itself be filled in.
    return AppLanguage::localized("Category, %1. Change category for %2")
            .arg(categoryName(), RecategoriseViewModel::targetLabel(m_transaction));
}

QString TransactionDetail::changedFrom() const
{
    if (!m_transaction.isRecategorised.value_or(false) || !m_transaction.originalCategory)
        return {};
    return AppLanguage::localized("Changed from %1").arg(*m_transaction.originalCategory);
}

QString TransactionDetail::account() const
{
    return m_transaction.accountName.value_or(QString());
}

QString TransactionDetail::bank() const
{
    return m_transaction.institution.value_or(QString());
}

void TransactionDetail::requestCategoryChange()
{
    if (!m_isReplaced)
        Q_EMIT categoryChangeRequested(QVariant::fromValue(m_transaction));
}

void TransactionDetail::update(const QVariant &transaction)
{
    if (transaction.metaType() != QMetaType::fromType<Transaction>())
        return;
    const auto changed = transaction.value<Transaction>();
    // Changes to other transactions arrive here too, and only the id tells them apart.
    if (changed.id == m_transaction.id)
        setTransaction(changed);
}

void TransactionDetail::markReplaced()
{
    if (m_isReplaced)
        return;
    m_isReplaced = true;
    Q_EMIT isReplacedChanged();
}

void TransactionDetail::applySaved(const QVariant &response)
{
    if (response.metaType() != QMetaType::fromType<RecategoriseResponse>())
        return;
    const auto saved = response.value<RecategoriseResponse>();
    // Taken before m_transaction is overwritten below, since the note needs the category held
    // before the change.
    const std::optional<QString> previousCategory = m_transaction.category;
    m_changeNote = RecategoriseViewModel::resultNote(saved, previousCategory);
    m_transaction = saved.transaction;
    // Emitted without the equality test of setTransaction: changeNote is announced by this signal
    // too, and the note may be new even when the transaction is equal.
    Q_EMIT transactionChanged();
}
