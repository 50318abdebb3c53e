/*
 * Reads one recurring expense from its JSON object. The identity is parsed into a QUuid and the
 * frequency into one of the known values, so bad text in either fails the expense, while amounts
 * and dates stay as text.
 */
#include "Models/RecurringExpense.h"

#include "Platform/Decoder.h"
#include "Platform/UuidText.h"

using namespace Qt::StringLiterals;

namespace {

QUuid decodeUuid(const Decoder &decoder)
{
    // The decoder passed in already stands at the value, so the error below is raised from the
    // "id" decoder rather than from the one for the whole expense.
    const std::optional<QUuid> uuid = UuidText::parse(decoder.value<QString>());
    if (!uuid)
        throw decoder.dataCorruptedError(u"Not the text form of a UUID."_s);
    return *uuid;
}

} // namespace

RecurringExpense RecurringExpense::decode(const Decoder &decoder)
{
    // Designated initializers must name the members in declaration order, so a reordered struct
    // needs this list reordered too.
    return {.id = decodeUuid(decoder.nested("id")),
            .label = decoder.decodeIfPresent<QString>("label"),
            .merchantName = decoder.decode<QString>("merchantName"),
            .averageAmount = decoder.decode<QString>("averageAmount"),
            .frequency = decoder.decode<RecurringFrequency>("frequency"),
            .lastCharged = decoder.decodeIfPresent<QString>("lastCharged"),
            .nextExpected = decoder.decodeIfPresent<QString>("nextExpected"),
            .category = decoder.decodeIfPresent<QString>("category"),
            .categoryLabel = decoder.decodeIfPresent<QString>("categoryLabel"),
            .annualTotal = decoder.decodeIfPresent<QString>("annualTotal"),
            .occurrenceCount = decoder.decodeIfPresent<int>("occurrenceCount"),
            .confirmed = decoder.decode<bool>("confirmed"),
            .reminderDaysBefore = decoder.decodeIfPresent<int>("reminderDaysBefore")};
}
