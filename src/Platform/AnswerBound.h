// Holds a reply to a bound on its answer's size, and reads its body as it comes: the transfer
// stops as soon as the head declares a longer body or more than the bound has arrived, and what
// came is then no answer. The body is read as it comes because Qt reads on only while its buffer
// has room, and a full buffer that nobody reads stalls the transfer short of the bound until it
// times out. Qt's buffer is kept to one window, so an answer never costs more than the bound and
// one window. Nothing else may read from the reply: its body is takeBody()'s.
// (Stopping an answer whose status Qt has already flagged, a 4xx or 5xx, makes Qt log an
// "internal problem"; it stops all the same.)
//
// Made right after the request is sent, on the reply's thread; it may go before or after the
// reply.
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
    bool wasPassed() const { return m_reading->passed; }
    qint64 limit() const { return m_limit; }

    // Once the reply has finished: the whole body, within the bound; empty once it was passed.
    QByteArray takeBody(QNetworkReply &reply);

    // Whether the reply's compressed body did not inflate, or inflated past Qt's safety check:
    // then what came is no answer. Qt gives that failure the code it gives the 4xx statuses it
    // has no code of their own for, so with a 4xx status it stands for the status instead.
    static bool failedToInflate(const QNetworkReply &reply);

    // The length the answer's head declares for a body Qt reads: none for a HEAD request, 1xx,
    // 204 and the 3xx (a redirect not followed keeps its status, not its body). Qt keeps the
    // Content-Length header only on a body it does not decompress, and such a body must be that
    // long.
    static std::optional<qint64> declaredLength(const QNetworkReply &reply,
                                                const QByteArray &method);

private:
    struct Reading
    {
        QByteArray body;
        bool passed = false;
    };

    // Moves what the reply holds into the body, and stops the transfer past the bound.
    static void readOn(QNetworkReply &reply, Reading &reading, qint64 limit);

    qint64 m_limit;
    std::shared_ptr<Reading> m_reading = std::make_shared<Reading>();
};
