#include "Views/Components/SharedBudgetMarking.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/QmlRecord.h"
#include "Views/Components/Symbols.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

// The size of the smallest caption, which the symbol keeps whatever size the name is drawn in.
constexpr int markPixelSize = 10;

QString cssColor(const QColor &color)
{
    return u"rgba(%1, %2, %3, %4)"_s.arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .arg(color.alpha());
}

} // namespace

SharedBudgetMarking::SharedBudgetMarking(QObject *parent)
    : QObject(parent)
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &SharedBudgetMarking::textsChanged);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this,
            &SharedBudgetMarking::textsChanged);
}

bool SharedBudgetMarking::isInSharedBudget(const Transaction &transaction)
{
    return transaction.sharedBudgetId && !transaction.sharedBudgetId->isEmpty();
}

QVariant SharedBudgetMarking::transaction() const
{
    return m_transaction ? QVariant::fromValue(*m_transaction) : QVariant();
}

void SharedBudgetMarking::setTransaction(const QVariant &transaction)
{
    const auto given = recordFromQml<Transaction>(this, "transaction", transaction);
    if (!given)
        return;
    const std::optional<Transaction> &held = *given;
    if (held == m_transaction)
        return;
    m_transaction = held;
    Q_EMIT transactionChanged();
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

QString SharedBudgetMarking::markedName() const
{
    // pre-wrap keeps the name's own spaces, which rich text would otherwise fold into one.
    return u"<span style=\"white-space: pre-wrap\">%1</span>&nbsp;"
           "<span style=\"font-family: '%2'; font-size: %3px; color: %4\">%5</span>"_s.arg(
                   m_name.toHtmlEscaped(), Symbols::fontFamily(), QString::number(markPixelSize),
                   cssColor(Theme::shared()->palette().secondaryText),
                   Symbols::glyph(u"person.2.fill"_s));
}

QString SharedBudgetMarking::markDescription()
{
    return AppLanguage::localized("In a shared budget");
}

QString SharedBudgetMarking::accessibleName() const
{
    return isMarked() ? m_name + u", "_s + markDescription() : m_name;
}
