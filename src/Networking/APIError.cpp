/*
 * Turns failures into one exception type whose kind decides which payload it holds. The named
 * factories are the way in: each pairs a kind with its matching payload through the private
 * constructor, and the accessors and errorDescription rely on that pairing. fromStatus sorts a
 * failed answer by its body and status and ends in one of two factories, serverError or
 * invalidFields.
 */
#include "Networking/APIError.h"

#include "Networking/ErrorBody.h"
#include "Shared/AppLanguage.h"

#include <utility>

namespace {

QByteArray kindName(APIError::Kind kind)
{
    // Without a default case, compilers can warn here when a new kind is added but not named.
    switch (kind) {
    case APIError::Kind::serverError:
        return "serverError";
    case APIError::Kind::invalidFields:
        return "invalidFields";
    case APIError::Kind::decodingFailed:
        return "decodingFailed";
    case APIError::Kind::custom:
        return "custom";
    case APIError::Kind::updateRequired:
        return "updateRequired";
    case APIError::Kind::unauthorized:
        return "unauthorized";
    case APIError::Kind::notFound:
        return "notFound";
    case APIError::Kind::noResponse:
        return "noResponse";
    }
    Q_UNREACHABLE();
}

} // namespace

// The log text is put together once, here, so that what can stay noexcept and just return it. A
// server error with status 503 reads "APIError.serverError(503)"; its message is left out.
APIError::APIError(Kind kind, Payload payload)
    : m_kind(kind)
    , m_payload(std::move(payload))
    , m_what("APIError." + kindName(kind))
{
    if (const auto *serverError = std::get_if<ServerError>(&m_payload))
        m_what += '(' + QByteArray::number(serverError->statusCode) + ')';
}

APIError APIError::serverError(int statusCode, const std::optional<QString> &message)
{
    return APIError(Kind::serverError, ServerError {statusCode, message});
}

APIError APIError::invalidFields(const QMap<QString, QString> &fieldMessages)
{
    return APIError(Kind::invalidFields, fieldMessages);
}

APIError APIError::decodingFailed(std::exception_ptr underlying)
{
    // The exception pointer keeps the original exception alive, so a caller can still rethrow and
    // inspect it.
    return APIError(Kind::decodingFailed, std::move(underlying));
}

APIError APIError::custom(const QString &text)
{
    return APIError(Kind::custom, text);
}

APIError APIError::updateRequired(const AppVersionVerdict &verdict)
{
    return APIError(Kind::updateRequired, verdict);
}

APIError APIError::unauthorized()
{
    return APIError(Kind::unauthorized, std::monostate {});
}

APIError APIError::notFound()
{
    return APIError(Kind::notFound, std::monostate {});
}

APIError APIError::noResponse()
{
    return APIError(Kind::noResponse, std::monostate {});
}

APIError APIError::fromStatus(int statusCode, const std::optional<QByteArray> &body)
{
    // A missing body and one that does not parse both end up empty here, and so take the same way
    // out.
    const std::optional<ErrorBody> object = body ? ErrorBody::parse(*body) : std::nullopt;
    if (!object)
        return serverError(statusCode, std::nullopt);
    // The order sets the precedence: a body with both "detail" and "error" shows "detail", and
    // either one wins over field messages, even on a 400.
    if (auto detail = object->text("detail"))
        return serverError(statusCode, detail);
    if (auto error = object->text("error"))
        return serverError(statusCode, error);
    // Messages per field are how the service explains a malformed request; on any other status
    // the same shape is not a promise about the request, so it stays a plain server error.
    if (statusCode == 400) {
        // A 400 with {"email": ["Taken", "Too long"], "age": 3} gives email the message "Taken"
        // and drops age. If no member qualifies, the map is empty and the plain server error below
        // is returned.
        if (auto fieldMessages = fieldErrors(*object); !fieldMessages.isEmpty())
            return invalidFields(fieldMessages);
    }
    return serverError(statusCode, std::nullopt);
}

QMap<QString, QString> APIError::fieldErrors(const ErrorBody &object)
{
    QMap<QString, QString> fieldMessages;
    for (const QString &key : object.keys()) {
        if (const auto messages = object.textList(key); messages && !messages->isEmpty())
            fieldMessages.insert(key, messages->constFirst());
    }
    return fieldMessages;
}

int APIError::statusCode() const
{
    return std::get<ServerError>(m_payload).statusCode;
}

const std::optional<QString> &APIError::message() const
{
    // The reference points into this error, so it must not outlive it; the other accessors
    // returning references behave alike.
    return std::get<ServerError>(m_payload).message;
}

const QMap<QString, QString> &APIError::fieldMessages() const
{
    return std::get<QMap<QString, QString>>(m_payload);
}

std::exception_ptr APIError::underlyingError() const
{
    return std::get<std::exception_ptr>(m_payload);
}

const QString &APIError::customText() const
{
    return std::get<QString>(m_payload);
}

const AppVersionVerdict &APIError::verdict() const
{
    return std::get<AppVersionVerdict>(m_payload);
}

QString APIError::errorDescription() const
{
    switch (m_kind) {
    case Kind::serverError:
        // The service's own text comes first; the general sentence stands in only when there is no
        // message at all, so an empty text would be shown as empty.
        if (const auto &text = message())
            return *text;
        return AppLanguage::localized("Something went wrong. Please try again.");
    case Kind::invalidFields:
        // QMap keeps its keys in ascending order, so the messages come in field-name order.
        return fieldMessages().values().join(u' ');
    case Kind::decodingFailed:
        return AppLanguage::localized("Failed to process the server response.");
    case Kind::custom:
        return customText();
    case Kind::updateRequired:
        return verdict().requiredUpdateMessage();
    case Kind::unauthorized:
        return AppLanguage::localized("Your session has expired. Please log in again.");
    case Kind::notFound:
        return AppLanguage::localized("The requested resource was not found.");
    case Kind::noResponse:
        return AppLanguage::localized("No response from server. Check your connection.");
    }
    Q_UNREACHABLE();
}

const char *APIError::what() const noexcept
{
    // The pointer belongs to m_what and is valid only while this error exists.
    return m_what.constData();
}
