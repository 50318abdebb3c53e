#include "Models/RecurringExpense.h"

#include "Platform/Decoder.h"

using namespace Qt::StringLiterals;

namespace {

// Only the bare 8-4-4-4-12 form is an id: QUuid would also take braces, and it reads a malformed
// text as the nil UUID, so the text must come back from the value it gave.
QUuid decodeUuid(const Decoder &decoder)
{
    const QString text = decoder.value<QString>();
    const QUuid uuid = QUuid::fromString(text);
    if (uuid.toString(QUuid::WithoutBraces).compare(text, Qt::CaseInsensitive) != 0)
        throw decoder.dataCorruptedError(u"Not the text form of a UUID."_s);
    return uuid;
}

} // namespace

RecurringExpense RecurringExpense::decode(const Decoder &decoder)
{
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
