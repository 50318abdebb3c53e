/*
 * Reads a refused answer into plain values once and keeps nothing of the JSON. fromStatus fills
 * the object through ErrorBody, and isRetryableConflict later judges the stored status and code
 * together.
 */
#include "Networking/CodedRefusal.h"

#include "Networking/ErrorBody.h"

using namespace Qt::StringLiterals;

CodedRefusal::CodedRefusal(int statusCode, const std::optional<QString> &code,
                           const std::optional<QString> &message,
                           const QSet<QString> &invalidFields, std::optional<qint64> limit)
    : m_statusCode(statusCode)
    , m_code(code)
    , m_message(message)
    , m_invalidFields(invalidFields)
    , m_limit(limit)
    , m_what("Refused with status " + QByteArray::number(statusCode))
{ }

CodedRefusal CodedRefusal::fromStatus(int statusCode, const QByteArray &body)
{
    const std::optional<ErrorBody> object = ErrorBody::parse(body);
    if (!object)
        return CodedRefusal(statusCode, std::nullopt, std::nullopt, {}, std::nullopt);
    QSet<QString> invalidFields;
    // Only the keys count, not their values: {"error": "x", "amount": null} gives the field
    // "amount".
    for (const QString &key : object->keys()) {
        if (key != u"error"_s && key != u"detail"_s)
            invalidFields.insert(key);
    }
    return CodedRefusal(statusCode, object->text("error"), object->text("detail"), invalidFields,
                        object->wholeNumber("limit"));
}

const QSet<QString> &CodedRefusal::retryableCodes()
{
    static const QSet<QString> codes {u"transaction_busy"_s, u"retry_later"_s};
    return codes;
}

bool CodedRefusal::isRetryableConflict() const
{
    return m_statusCode == 409 && m_code && retryableCodes().contains(*m_code);
}

// The text is built in the constructor, so nothing is allocated here, and the pointer stays good
// while the object lives unchanged.
const char *CodedRefusal::what() const noexcept
{
    return m_what.constData();
}
