#include "Platform/AnswerBound.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

bool bodyIsRead(const QByteArray &method, int status)
{
    return method != "HEAD" && status >= 200 && status != 204 && (status < 300 || status >= 400);
}

} // namespace

AnswerBound::AnswerBound(QNetworkReply &reply, const QByteArray &method, qint64 limit)
    : m_limit(limit)
{
    reply.setReadBufferSize(limit + 1);
    QNetworkReply *const stopped = &reply;
    const auto stop = [stopped, passed = m_passed] {
        if (!*passed) {
            *passed = true;
            stopped->abort();
        }
    };
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply,
                     [stopped, method, limit, stop] {
                         if (declaredLength(*stopped, method).value_or(0) > limit)
                             stop();
                     });
    // Its progress signal would not do: Qt sends it at most every 100 ms.
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply, [stopped, limit, stop] {
        if (stopped->bytesAvailable() > limit)
            stop();
    });
}

std::optional<qint64> AnswerBound::declaredLength(const QNetworkReply &reply,
                                                  const QByteArray &method)
{
    const auto status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const auto declared = reply.header(QNetworkRequest::ContentLengthHeader);
    if (!status.isValid() || !declared.isValid() || !bodyIsRead(method, status.toInt()))
        return std::nullopt;
    return declared.toLongLong();
}
