/*
 * Builds each kind of HTTP failure through its own factory, which sets the kind, a description
 * and, for three of the kinds, a detail. The details of other kinds keep their defaults, so a
 * reader checks kind() before using one.
 */
#include "Networking/HTTPError.h"

#include <utility>

using namespace Qt::StringLiterals;

HTTPError HTTPError::noAnswer(QNetworkReply::NetworkError networkError, const QString &description)
{
    HTTPError error(Kind::noAnswer);
    error.m_networkError = networkError;
    error.m_description = description;
    return error;
}

HTTPError HTTPError::unacceptableStatus(int status)
{
    HTTPError error(Kind::unacceptableStatus);
    // The number is kept only in this text, not in a field: 503 gives "Unacceptable status 503".
    error.m_description = u"Unacceptable status %1"_s.arg(status);
    return error;
}

HTTPError HTTPError::unacceptableContentType(const QByteArray &contentType)
{
    HTTPError error(Kind::unacceptableContentType);
    error.m_description = contentType.isEmpty()
            ? u"The answer has a body but no Content-Type"_s
            : u"Unacceptable Content-Type %1"_s.arg(QString::fromLatin1(contentType));
    return error;
}

HTTPError HTTPError::emptyBody()
{
    HTTPError error(Kind::emptyBody);
    error.m_description = u"The answer has no body"_s;
    return error;
}

HTTPError HTTPError::decodingFailed(const DecodingError &decodingError)
{
    HTTPError error(Kind::decodingFailed);
    // The error is kept whole beside its text, so reportDecodeFailure can still read its kind and
    // path.
    error.m_decodingError = decodingError;
    error.m_description = QString::fromUtf8(decodingError.what());
    return error;
}

HTTPError HTTPError::failedRetry(std::exception_ptr retrierError)
{
    HTTPError error(Kind::failedRetry);
    // The exception itself is kept, so a reader can rethrow it to learn its type; the description
    // tells nothing of it.
    error.m_retrierError = std::move(retrierError);
    error.m_description = u"The retrier failed the request"_s;
    return error;
}

QString HTTPError::description() const
{
    return m_description;
}
