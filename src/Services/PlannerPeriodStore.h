// The planner period each user chose, kept per user in preferences and forgotten at sign-out so
// that the next user of the computer starts fresh.
#pragma once

#include "Platform/UserDefaults.h"
#include "Services/PlannerPeriodRemembering.h"

// One text per user under "plannerPeriod." followed by the user's id, holding the period's raw
// value.
class PlannerPeriodStore final : public PlannerPeriodRemembering
{
public:
    // The store must outlive this object.
    explicit PlannerPeriodStore(UserDefaults *defaults = UserDefaults::standard());

    std::optional<PlannerPeriod> rememberedPeriod(const QString &userId) const override;
    void rememberPeriod(PlannerPeriod period, const QString &userId) override;

    // Forgets every user's choice in the standard preferences, whatever store an instance was
    // made with; keys that merely contain the prefix further along stay.
    static void clearForSignOut();

private:
    UserDefaults *m_defaults;
};
