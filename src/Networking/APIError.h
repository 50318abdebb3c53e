// A failed request as its caller sees it: what the request families throw, with a sentence for
// the user in the application's language.
#pragma once

#include "Shared/AppVersionVerdict.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <exception>
#include <optional>
#include <variant>

class ErrorBody;

class APIError : public std::exception
{
public:
    enum class Kind {
        serverError,
        invalidFields,
        decodingFailed,
        custom,
        updateRequired,
        unauthorized,
        notFound,
        noResponse,
    };

    static APIError serverError(int statusCode, const std::optional<QString> &message);
    // Field name to message.
    static APIError invalidFields(const QMap<QString, QString> &fieldMessages);
    static APIError decodingFailed(std::exception_ptr underlying);
    static APIError custom(const QString &text);
    static APIError updateRequired(const AppVersionVerdict &verdict);
    static APIError unauthorized();
    static APIError notFound();
    static APIError noResponse();

    // Reads a failed answer that its caller classifies no further. The service's "detail" text,
    // else its "error" text, becomes the message; a 400 that carries neither but lists messages
    // per field becomes invalidFields; anything else, a body that is not a JSON object included,
    // is a server error without a message.
    static APIError fromStatus(int statusCode, const std::optional<QByteArray> &body);
    // Each member whose value is a non-empty list of texts, as its key and its first text. Members
    // of any other shape are left out.
    static QMap<QString, QString> fieldErrors(const ErrorBody &object);

    Kind kind() const { return m_kind; }

    // The accessors below belong to one kind each, and throw std::bad_variant_access for the
    // others.
    // serverError
    int statusCode() const;
    const std::optional<QString> &message() const;
    // invalidFields
    const QMap<QString, QString> &fieldMessages() const;
    // decodingFailed
    std::exception_ptr underlyingError() const;
    // custom
    const QString &customText() const;
    // updateRequired
    const AppVersionVerdict &verdict() const;

    // The sentence shown to the user. Texts from the service, custom texts and the verdict's text
    // are shown as they are; the fixed sentences are looked up in the language chosen at the
    // moment of the call.
    QString errorDescription() const;
    // The kind (and a server error's status) for logs; never a text from the service.
    const char *what() const noexcept override;

private:
    struct ServerError
    {
        int statusCode;
        std::optional<QString> message;
    };
    using Payload = std::variant<std::monostate, ServerError, QMap<QString, QString>,
                                 std::exception_ptr, QString, AppVersionVerdict>;

    APIError(Kind kind, Payload payload);

    Kind m_kind;
    Payload m_payload;
    QByteArray m_what;
};
