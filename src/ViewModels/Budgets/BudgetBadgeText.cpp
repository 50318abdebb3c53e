/*
 * Turns a status and a period key into badge texts and a colour, computed on each read from the
 * current language and theme. One signal, textsChanged, covers all three results, so a change of
 * either input, the language or the appearance makes bindings read them all again.
 */
#include "ViewModels/Budgets/BudgetBadgeText.h"

#include "Models/PeriodKeys.h"
#include "Shared/AppTranslator.h"
#include "ViewModels/Budgets/PeriodStatusText.h"
#include "ViewModels/Components/Theme.h"

BudgetBadgeText::BudgetBadgeText(QObject *parent)
    : QObject(parent)
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &BudgetBadgeText::textsChanged);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this, &BudgetBadgeText::textsChanged);
}

void BudgetBadgeText::setStatus(const QString &status)
{
    if (status == m_status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
    Q_EMIT textsChanged();
}

void BudgetBadgeText::setPeriodType(const QString &periodType)
{
    if (periodType == m_periodType)
        return;
    m_periodType = periodType;
    Q_EMIT periodTypeChanged();
    Q_EMIT textsChanged();
}

QString BudgetBadgeText::statusLabel() const
{
    return periodStatusBadgeLabel(m_status);
}

QColor BudgetBadgeText::statusColor() const
{
    return periodStatusBadgeColor(m_status, Theme::shared()->palette());
}

QString BudgetBadgeText::periodTypeLabel() const
{
    // The leading :: is needed: inside the class the plain name finds this member, which takes no
    // argument.
    return ::periodTypeLabel(m_periodType);
}
