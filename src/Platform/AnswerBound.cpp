/*
 * Gathers a reply's body in a Reading that the reply's signal handlers share, and aborts the reply
 * when the limit is passed. The declared length is checked as the headers arrive, the real size at
 * each read. The handlers own the Reading jointly with this object, so either side can be
 * destroyed first.
 */
#include "Platform/AnswerBound.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <utility>

namespace {

// How much Qt may hold that has not been read yet.
constexpr qint64 readWindow = 1024 * 1024;

bool bodyIsRead(const QByteArray &method, int status)
{
    return method != "HEAD" && status >= 200 && status != 204 && (status < 300 || status >= 400);
}

} // namespace

AnswerBound::AnswerBound(QNetworkReply &reply, const QByteArray &method, qint64 limit)
    : m_limit(limit)
{
    // Qt takes a size of 0 as unlimited, which the added byte avoids for a limit of 0. A limit of
    // 1000 gives a buffer of 1001 bytes, a limit of 5 MiB the 1 MiB window.
    reply.setReadBufferSize(std::min(limit + 1, readWindow));
    QNetworkReply *const read = &reply;
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &reply,
                     [read, method, limit, reading = m_reading] {
                         if (!reading->passed
                             && declaredLength(*read, method).value_or(0) > limit) {
                             // Set before abort(), which can emit finished() before it returns:
                             // whoever handles that must already find the bound passed.
                             reading->passed = true;
                             read->abort();
                         }
                     });
    // Its progress signal would not do: Qt sends it at most every 100 ms.
    QObject::connect(&reply, &QNetworkReply::readyRead, &reply,
                     [read, limit, reading = m_reading] { readOn(*read, *reading, limit); });
}

QByteArray AnswerBound::takeBody(QNetworkReply &reply)
{
    // Picks up what arrived since the last readyRead.
    readOn(reply, *m_reading, m_limit);
    return std::exchange(m_reading->body, {});
}

void AnswerBound::readOn(QNetworkReply &reply, Reading &reading, qint64 limit)
{
    if (reading.passed)
        return;
    reading.body += reply.readAll();
    // A body of exactly the limit is kept: with a limit of 10, 8 bytes and then 2 pass, 8 and then
    // 3 do not.
    if (reading.body.size() > limit) {
        reading.passed = true;
        reading.body.clear();
        reply.abort();
    }
}

bool AnswerBound::failedToInflate(const QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::UnknownContentError && (status < 400 || status >= 500);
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
