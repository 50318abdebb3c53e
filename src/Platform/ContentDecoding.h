// The content codings a client of ours asks answers in, and the inflation of a body that came in
// them. The client inflates answers itself rather than leaving it to Qt, which would inflate
// every answer on the main thread as it arrives: a caller can then inflate a large body on a
// worker, and holds what it inflates to a bound.
//
// Pure functions; any thread.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

class ContentDecoding
{
public:
    // The Accept-Encoding value of every request: the codings inflate() reads.
    static QByteArray acceptedEncodings();

    enum class Outcome {
        inflated,
        // The body is not a whole stream of one of its codings.
        corrupt,
        // It inflates to more than the bound.
        pastLimit,
        // One of its codings is none of acceptedEncodings().
        unknownCoding,
    };
    struct Inflated
    {
        Outcome outcome = Outcome::inflated;
        // The inflated body when it inflated; empty otherwise.
        QByteArray body;
    };

    // The body undone from `contentEncoding`, the header's list of codings in the order they were
    // applied ("identity" and an empty list leave it as it is), to at most `limit` bytes.
    static Inflated inflate(QByteArrayView contentEncoding, const QByteArray &body, qint64 limit);
};
