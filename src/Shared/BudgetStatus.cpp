/*
 * Translates a budget's status between the service's text, the enum and what the user sees: a
 * label, a days-left line and a colour. The wire texts come from a table and stay the same in
 * every language, while the labels are looked up in the application's language at each call.
 */
#include "Shared/BudgetStatus.h"

#include "Platform/RawValues.h"

#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// rawValue() indexes this by the enum value, so the order must match BudgetStatus::Value.
constexpr std::array<QStringView, 4> budgetStatusRawValues {u"on_track", u"risk", u"critical",
                                                            u"over"};

} // namespace

QList<BudgetStatus> BudgetStatus::allCases()
{
    return {onTrack, risk, critical, over};
}

std::optional<BudgetStatus> BudgetStatus::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(budgetStatusRawValues, rawValue);
}

BudgetStatus BudgetStatus::decode(const Decoder &decoder)
{
    return fromRawValue(decoder.value<QString>()).value_or(onTrack);
}

QString BudgetStatus::daysLeftText(qint64 daysLeft)
{
    return AppLanguage::localizedPlural("%n days left", daysLeft);
}

QString BudgetStatus::rawValue() const
{
    return budgetStatusRawValues[m_value].toString();
}

QString BudgetStatus::label() const
{
    switch (m_value) {
    case onTrack:
        return AppLanguage::localized("On track");
    case risk:
        return AppLanguage::localized("Risk");
    case critical:
        return AppLanguage::localized("Critical");
    case over:
        return AppLanguage::localized("Over budget");
    }
    // Each case returns above; a new status needs its own case here and in tint(), since reaching
    // this line is undefined behaviour.
    Q_UNREACHABLE();
}

QString BudgetStatus::label(qint64 daysLeft) const
{
    if (m_value == over)
        return label();
    return label() + u" · "_s + daysLeftText(daysLeft);
}

QColor BudgetStatus::tint(Palette::ColorScheme scheme) const
{
    const Palette &palette = Palette::forScheme(scheme);
    switch (m_value) {
    case onTrack:
        return palette.brand;
    // Risk and critical share the warning colour and differ only in opacity; the alpha is set on a
    // copy because the palette is const.
    case risk: {
        QColor amber = palette.warning;
        amber.setAlphaF(0.8f);
        return amber;
    }
    case critical:
        return palette.warning;
    case over:
        return palette.systemRed;
    }
    Q_UNREACHABLE();
}
