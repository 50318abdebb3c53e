/*
 * Cuts a stream of bytes into lines and collects them as links until an empty line ends the
 * message. An unfinished line waits in m_line between calls of read(), and the state leaves
 * reading only once, for complete or refused.
 */
#include "Platform/LinkMessageReader.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

bool LinkMessageReader::isPrintableAscii(QByteArrayView text)
{
    // Where char is signed, bytes from 0x80 up are negative and fail the first test; where it is
    // unsigned, they fail the second.
    return std::ranges::all_of(text, [](char c) { return c > 0x20 && c < 0x7f; });
}

LinkMessageReader::State LinkMessageReader::read(QByteArrayView bytes)
{
    while (m_state == State::reading && !bytes.isEmpty()) {
        // Given "ab\ncd", the first round completes "ab" and the second keeps "cd" for the next
        // call.
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
        // Refused before it is kept: a line that never ends costs no more than this.
        if (m_line.size() + piece.size() > maxLinkBytes)
            return refuse(u"a link is too long"_s);
        m_line += piece;
        if (end < 0)
            break;

        const QByteArray line = std::exchange(m_line, {});
        if (line.isEmpty()) {
            m_state = State::complete;
            break;
        }
        // Comes after the test for the empty line, so eight links and their end are accepted and a
        // ninth link refuses the message.
        if (m_links.size() == maxLinks)
            return refuse(u"too many links"_s);
        if (!isPrintableAscii(line))
            return refuse(u"a link is not printable text"_s);
        m_links.append(QString::fromLatin1(line));
    }
    return m_state;
}

LinkMessageReader::State LinkMessageReader::refuse(const QString &reason)
{
    m_state = State::refused;
    m_refusal = reason;
    m_line.clear();
    m_links.clear();
    return m_state;
}
