// Holds a reply to a bound on its answer's size: the transfer stops as soon as the head declares
// a longer body or more than the bound has arrived, and what came is then no answer. Qt reads on
// only while it holds no more than the bound, so an answer never costs more than the bound and one
// read. Nothing may read from the reply before it finishes: what it holds is all that came.
// (Stopping an answer whose status Qt has already flagged, a 4xx or 5xx, makes Qt log an
// "internal problem"; it stops all the same.)
//
// Made right after the request is sent, on the main thread; it may go before or after the reply.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>
#include <optional>

class QNetworkReply;

class AnswerBound
{
public:
    AnswerBound(QNetworkReply &reply, const QByteArray &method, qint64 limit);

    // The answer passed the bound, and the transfer was stopped for it.
    bool wasPassed() const { return *m_passed; }
    qint64 limit() const { return m_limit; }

    // The length the answer's head declares for a body Qt reads: none for a HEAD request, 1xx,
    // 204 and the 3xx (a redirect not followed keeps its status, not its body). Qt keeps the
    // Content-Length header only on a body it does not decompress, and such a body must be that
    // long.
    static std::optional<qint64> declaredLength(const QNetworkReply &reply,
                                                const QByteArray &method);

private:
    qint64 m_limit;
    std::shared_ptr<bool> m_passed = std::make_shared<bool>(false);
};
