/*
 * Supplies a locked feature's card with its title and price button text, both computed on demand
 * from one stored perk, so a change of perk or language only has to emit textsChanged.
 */
#include "ViewModels/Rewards/LockedFeature.h"

#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"

#include <QQmlInfo>

LockedFeature::LockedFeature(QObject *parent)
    : QObject(parent)
{
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this,
            &LockedFeature::textsChanged);
}

void LockedFeature::setPerk(const QString &rawValue)
{
    const std::optional<PerkID> perk = PerkID::fromRawValue(rawValue);
    if (!perk) {
        qmlWarning(this) << "perk must be the raw value of a perk, not " << rawValue;
        return;
    }
    // Setting the same perk again emits nothing.
    if (*perk == m_perk)
        return;
    m_perk = *perk;
    Q_EMIT perkChanged();
    Q_EMIT textsChanged();
}

QString LockedFeature::unlockTitle() const
{
    return AppLanguage::localized("Unlock in Store · %1").arg(unlockPrice(m_perk));
}

int LockedFeature::unlockPrice(PerkID perk)
{
    // A perk added to PerkID needs a case here: running on to Q_UNREACHABLE is undefined
    // behaviour.
    switch (perk.value()) {
    case PerkID::spendingInsights:
        return 100;
    case PerkID::cashflowForecast:
        return 150;
    case PerkID::budgetAISuggestions:
        return 300;
    }
    Q_UNREACHABLE();
}
