// One request as the HTTP session sends it: what a router builds, before the session's
// configuration headers and adapter are applied.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

#include <chrono>
#include <optional>

class HTTPRequest
{
public:
    HTTPRequest() = default;
    HTTPRequest(QByteArray method, QUrl url);

    const QByteArray &method() const { return m_method; }
    const QUrl &url() const { return m_url; }

    // Headers keep the order they were first set in; setting one replaces any value of the same
    // name, compared regardless of case.
    const QList<QPair<QByteArray, QByteArray>> &headers() const { return m_headers; }
    std::optional<QByteArray> header(QByteArrayView name) const;
    void setHeader(const QByteArray &name, const QByteArray &value);
    void removeHeader(QByteArrayView name);

    // No body is different from an empty one: a GET carries none.
    const std::optional<QByteArray> &body() const { return m_body; }
    void setBody(QByteArray body, const QByteArray &contentType);

    // The longest a transfer may stay without progress before it fails without an answer.
    std::optional<std::chrono::milliseconds> timeout() const { return m_timeout; }
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // The most bytes of body the answer may have; past it the transfer stops and fails without an
    // answer.
    std::optional<qint64> answerLimit() const { return m_answerLimit; }
    void setAnswerLimit(qint64 bytes) { m_answerLimit = bytes; }

    // What the session's adapter noted when it prepared the request, for its retrier to read
    // with the failed answer; never sent.
    std::optional<quint64> adapterMark() const { return m_adapterMark; }
    void setAdapterMark(quint64 mark) { m_adapterMark = mark; }

private:
    QByteArray m_method;
    QUrl m_url;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    std::optional<QByteArray> m_body;
    std::optional<std::chrono::milliseconds> m_timeout;
    std::optional<qint64> m_answerLimit;
    std::optional<quint64> m_adapterMark;
};
