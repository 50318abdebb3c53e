/*
 * Keeps each user's choice under a prefixed key in the store given at construction, while sign-out
 * sweeps that prefix from the standard store.
 */
#include "Services/PlannerPeriodStore.h"

using namespace Qt::StringLiterals;

namespace {

constexpr auto periodKeyPrefix = "plannerPeriod."_L1;

QString keyForUser(const QString &userId)
{
    return periodKeyPrefix + userId;
}

} // namespace

PlannerPeriodStore::PlannerPeriodStore(UserDefaults *defaults)
    : m_defaults(defaults)
{ }

std::optional<PlannerPeriod> PlannerPeriodStore::rememberedPeriod(const QString &userId) const
{
    const std::optional<QString> rawValue = m_defaults->string(keyForUser(userId));
    if (!rawValue)
        return std::nullopt;
    // A stored text that matches no period exactly, such as "Weekly", gives none, just like no
    // choice.
    return PlannerPeriod::fromRawValue(*rawValue);
}

void PlannerPeriodStore::rememberPeriod(PlannerPeriod period, const QString &userId)
{
    m_defaults->set(keyForUser(userId), period.rawValue());
}

void PlannerPeriodStore::clearForSignOut()
{
    UserDefaults *defaults = UserDefaults::standard();
    // The loop walks this local list, so removing entries does not disturb it.
    const QStringList keys = defaults->keys();
    for (const QString &key : keys) {
        if (key.startsWith(periodKeyPrefix))
            defaults->remove(key);
    }
}
