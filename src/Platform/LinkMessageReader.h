// Reads the message a second launch sends the running instance over the single-instance channel,
// as it arrives in pieces of any size: each link as UTF-8 followed by '\n', then an empty line.
//
// Any program of the same user can write to the channel, so the message is untrusted: a link of
// more than maxLinkBytes, more than maxLinks links, or a link that is not printable ASCII refuses
// the whole message as soon as it shows. Whether a link is one the application takes is for the
// caller to judge once the message is complete.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class LinkMessageReader
{
public:
    // Ours are a few dozen characters; a sign-in callback a few hundred.
    static constexpr qsizetype maxLinkBytes = 4096;
    static constexpr qsizetype maxLinks = 8;

    enum class State {
        // More is to come.
        reading,
        // The empty line has arrived.
        complete,
        // refusal() says why; nothing of the message counts.
        refused,
    };

    // What a link is made of on the channel: visible ASCII characters, no blank or control.
    static bool isPrintableAscii(QByteArrayView text);

    // Takes the bytes that arrived since the last call. Once the message is complete or refused,
    // further bytes change nothing.
    State read(QByteArrayView bytes);

    State state() const { return m_state; }
    // The links read so far: the message's once it is complete, none once it is refused.
    const QStringList &links() const { return m_links; }
    const QString &refusal() const { return m_refusal; }

private:
    State refuse(const QString &reason);

    State m_state = State::reading;
    // What has arrived of the line being read.
    QByteArray m_line;
    QStringList m_links;
    QString m_refusal;
};
