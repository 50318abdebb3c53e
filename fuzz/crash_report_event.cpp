// The crash record: the file the crash capture's signal handler leaves for the next launch, which
// a crash part-way through its writing, or another program of the user, may have left in any
// shape.
//
// Input: the record's bytes. A record reads as no report or as one fatal report of the signal it
// names, whose JSON is an object the collector can read.
#include "FuzzCheck.h"

#include "Services/CrashReportEvent.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <optional>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray record(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<CrashReportEvent> event = CrashReportEvent::fromCrashRecord(record);
    if (!event)
        return 0;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(event->toJson(), &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    FUZZ_CHECK(document.isObject());
    const QJsonObject report = document.object();
    FUZZ_CHECK(report.value(u"level"_s) == u"fatal"_s);
    FUZZ_CHECK(report.value(u"exception"_s).toObject().value(u"mechanism"_s) == u"signal"_s);
    return 0;
}
