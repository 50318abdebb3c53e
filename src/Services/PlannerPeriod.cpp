#include "Services/PlannerPeriod.h"

using namespace Qt::StringLiterals;

QList<PlannerPeriod> PlannerPeriod::allCases()
{
    return {weekly, fortnightly, monthly};
}

std::optional<PlannerPeriod> PlannerPeriod::fromRawValue(QStringView rawValue)
{
    for (const PlannerPeriod period : allCases()) {
        if (period.rawValue() == rawValue)
            return period;
    }
    return std::nullopt;
}

QString PlannerPeriod::rawValue() const
{
    switch (m_value) {
    case weekly:
        return u"weekly"_s;
    case fortnightly:
        return u"fortnightly"_s;
    case monthly:
        return u"monthly"_s;
    }
    Q_UNREACHABLE();
}
