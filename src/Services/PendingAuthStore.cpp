#include "Services/PendingAuthStore.h"

#include "Platform/Decoder.h"
#include "Platform/DecodingError.h"
#include "Platform/JsonBody.h"
#include "Platform/UserDefaults.h"
#include "Platform/WireDate.h"
#include "Platform/WireNumber.h"

#include <QByteArray>

using namespace Qt::StringLiterals;

namespace {

const QString recordKey = u"pendingAuthStep"_s;

struct Record
{
    PendingAuthStep step;
    double expiresAt;

    static Record decode(const Decoder &decoder)
    {
        return {decoder.decode<PendingAuthStep>("step"), decoder.decode<double>("expiresAt")};
    }

    // JsonBody would write a whole number of seconds as "540.0"; the number goes in by hand in the
    // shortest form that reads back exactly, as other platforms' records have it.
    QByteArray toJson() const
    {
        return "{\"step\":" + step.toJson().toJson()
                + ",\"expiresAt\":" + WireNumber::formatDouble(expiresAt).toLatin1() + '}';
    }
};

// None for data that is not a record.
std::optional<Record> decodedRecord(const QByteArray &data)
{
    try {
        return Decoder::parse(data).value<Record>();
    } catch (const DecodingError &) {
        return std::nullopt;
    }
}

} // namespace

void PendingAuthStore::save(const PendingAuthStep &step, const QDateTime &now)
{
    const Record record {step,
                         WireDate::secondsSinceReferenceDate(now.addDuration(step.lifetime()))};
    UserDefaults::standard()->set(recordKey, record.toJson());
}

std::optional<PendingAuthStep> PendingAuthStore::load(const QDateTime &now)
{
    UserDefaults *defaults = UserDefaults::standard();
    const std::optional<QByteArray> data = defaults->data(recordKey);
    if (!data)
        return std::nullopt;
    // An unreadable record is left alone: the next save replaces it, and guessing at it could
    // resume the wrong step.
    const std::optional<Record> record = decodedRecord(*data);
    if (!record)
        return std::nullopt;
    if (record->expiresAt > WireDate::secondsSinceReferenceDate(now))
        return record->step;
    defaults->remove(recordKey);
    return std::nullopt;
}

void PendingAuthStore::clearForSignOut()
{
    UserDefaults::standard()->remove(recordKey);
}
