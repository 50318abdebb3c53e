/*
 * Converts recurring frequencies between the service's text, the enum and a localized label.
 * Decoding and fromRawValue() share one table, so they accept the same texts.
 */
#include "Models/RecurringFrequency.h"

#include "Platform/Decoder.h"
#include "Platform/RawValues.h"
#include "Shared/AppLanguage.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Entries follow the enum, whose numbers index this table: quarterly is 3, so rawValue() returns
// entry 3, "quarterly". A reordering on one side alone would change the text without an error.
constexpr std::array<QStringView, 5> recurringFrequencyRawValues {
        u"weekly", u"fortnightly", u"monthly", u"quarterly", u"annual"};

} // namespace

std::optional<RecurringFrequency> RecurringFrequency::fromRawValue(QStringView rawValue)
{
    return RawValues::find<Value>(recurringFrequencyRawValues, rawValue);
}

RecurringFrequency RecurringFrequency::decode(const Decoder &decoder)
{
    const QString text = decoder.value<QString>();
    if (const std::optional<RecurringFrequency> frequency = fromRawValue(text))
        return *frequency;
    // The rejected text goes into the message, so a failure shows what was received: "daily" gives
    // Unknown frequency "daily".
    throw decoder.dataCorruptedError(u"Unknown frequency \""_s + text + u'"');
}

QString RecurringFrequency::rawValue() const
{
    return recurringFrequencyRawValues[m_value].toString();
}

QString RecurringFrequency::label() const
{
    switch (m_value) {
    case weekly:
        return AppLanguage::localized("Weekly");
    case fortnightly:
        return AppLanguage::localized("Fortnightly");
    case monthly:
        return AppLanguage::localized("Monthly");
    case quarterly:
        return AppLanguage::localized("Quarterly");
    case annual:
        return AppLanguage::localized("Annual");
    }
    Q_UNREACHABLE();
}
