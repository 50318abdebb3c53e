/*
 * Turns the DecodingError inside a failed response into one reporter message with a map of facts.
 * reportDecodeFailure lets only a decodingFailed error through, has detail word the cause, and
 * uses that wording both in the message and as the "kind" fact.
 */
#include "Networking/DecodeFailureReport.h"

#include "Networking/HTTPResponse.h"
#include "Platform/ErrorReporter.h"

#include <QMap>

using namespace Qt::StringLiterals;

namespace {

QString detail(const DecodingError &error)
{
    // A new kind needs its own return here: running past the switch reaches Q_UNREACHABLE, which
    // is undefined behaviour in a release build.
    switch (error.kind()) {
    case DecodingError::Kind::typeMismatch:
        return u"type mismatch, expected "_s + error.expectedType();
    case DecodingError::Kind::valueNotFound:
        return u"null where "_s + error.expectedType() + u" expected"_s;
    case DecodingError::Kind::keyNotFound:
        return u"missing key '"_s + error.missingKey() + u'\'';
    case DecodingError::Kind::dataCorrupted:
        return u"corrupted data"_s;
    }
    Q_UNREACHABLE();
}

} // namespace

void reportDecodeFailure(const QString &typeLabel, const QString &pathTemplate,
                         const HTTPResponse &response)
{
    if (!response.error || response.error->kind() != HTTPError::Kind::decodingFailed
        || !response.error->decodingError())
        return;
    const DecodingError &error = *response.error->decodingError();
    const QString kind = detail(error);
    // All five keys are present in each report, so a missing status is sent as "none".
    const QMap<QString, QString> facts {
            {u"type"_s, typeLabel},
            {u"path"_s, response.request.url().isEmpty() ? u"unknown"_s : pathTemplate},
            {u"status"_s, response.status ? QString::number(*response.status) : u"none"_s},
            {u"field"_s, error.pathText()},
            {u"kind"_s, kind},
    };
    captureReporterMessage(u"Decode failed: "_s + typeLabel + u" \u2014 "_s + kind, facts);
}
