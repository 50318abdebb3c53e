/*
 * Derives a transaction's mark and its spoken name from two settable values, the transaction and
 * the name. Neither result is stored, so each change that can alter one has to be signalled from
 * here.
 */
#include "Views/Components/SharedBudgetMarking.h"

#include "Models/SharedBudgetLink.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/QmlRecord.h"

using namespace Qt::StringLiterals;

SharedBudgetMarking::SharedBudgetMarking(QObject *parent)
    : QObject(parent)
{
    // The description is looked up in the current language at each read, so bindings must be told
    // to read it again.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SharedBudgetMarking::textsChanged);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this,
            &SharedBudgetMarking::textsChanged);
}

QVariant SharedBudgetMarking::transaction() const
{
    return m_transaction ? QVariant::fromValue(*m_transaction) : QVariant();
}

void SharedBudgetMarking::setTransaction(const QVariant &transaction)
{
    // An empty outer optional means the value was refused; a held but empty inner one means null
    // and clears the transaction.
    const auto given = recordFromQml<Transaction>(this, "transaction", transaction);
    if (!given)
        return;
    const std::optional<Transaction> &held = *given;
    if (held == m_transaction)
        return;
    m_transaction = held;
    Q_EMIT transactionChanged();
    // The spoken name depends on the mark as well.
    Q_EMIT textsChanged();
}

void SharedBudgetMarking::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    Q_EMIT textsChanged();
}

bool SharedBudgetMarking::isMarked() const
{
    return m_transaction && isInSharedBudget(*m_transaction);
}

QString SharedBudgetMarking::markDescription()
{
    return AppLanguage::localized("In a shared budget");
}

QString SharedBudgetMarking::accessibleName() const
{
    return isMarked() ? m_name + u", "_s + markDescription() : m_name;
}
