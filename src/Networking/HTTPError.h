// Why an HTTP exchange failed, as the session and its readers report it. The request families
// turn it into the error their callers see.
#pragma once

#include "Platform/DecodingError.h"

#include <QNetworkReply>
#include <QString>

#include <exception>
#include <optional>

class HTTPError
{
public:
    enum class Kind {
        // No HTTP answer: no connection, a time-out, a cancelled task, a request never sent, an
        // answer that broke off before its end.
        noAnswer,
        // The answer's status is not one the validation accepts.
        unacceptableStatus,
        // The answer's Content-Type is not one the request's Accept allows.
        unacceptableContentType,
        // The answer has no body where the reader needs one.
        emptyBody,
        // The body did not decode into the expected type.
        decodingFailed,
        // The retrier declined to send the request again and failed it with an error of its own.
        failedRetry,
    };

    static HTTPError noAnswer(QNetworkReply::NetworkError networkError, const QString &description);
    static HTTPError unacceptableStatus(int status);
    static HTTPError unacceptableContentType(const QByteArray &contentType);
    static HTTPError emptyBody();
    static HTTPError decodingFailed(const DecodingError &error);
    static HTTPError failedRetry(std::exception_ptr retrierError);

    Kind kind() const { return m_kind; }
    // For noAnswer: what the network layer reported (OperationCanceledError for a cancelled task).
    QNetworkReply::NetworkError networkError() const { return m_networkError; }
    // For decodingFailed.
    const std::optional<DecodingError> &decodingError() const { return m_decodingError; }
    // For failedRetry: the retrier's own error.
    std::exception_ptr retrierError() const { return m_retrierError; }
    // A sentence for logs; it never holds a body, a header value or a query.
    QString description() const;

private:
    explicit HTTPError(Kind kind)
        : m_kind(kind)
    { }

    Kind m_kind;
    QNetworkReply::NetworkError m_networkError = QNetworkReply::NoError;
    QString m_description;
    std::optional<DecodingError> m_decodingError;
    std::exception_ptr m_retrierError;
};
