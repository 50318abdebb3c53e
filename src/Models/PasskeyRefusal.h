// A passkey request the service refused: what every status outside 200 to 299 of the passkey
// routes becomes, with the sentence the passkey screens show for it.
#pragma once

#include "Models/PasskeyErrorCode.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>

class PasskeyRefusal : public std::exception
{
public:
    PasskeyRefusal(int statusCode, const std::optional<QString> &code,
                   const std::optional<QString> &sentence);

    // Never fails: "code" and "error" are read when the body is a JSON object holding them as
    // texts; an empty body, HTML, an array or members of another type leave both absent.
    static PasskeyRefusal fromStatus(int statusCode, const QByteArray &body);

    int statusCode() const { return m_statusCode; }
    // The body's "code".
    const std::optional<QString> &code() const { return m_code; }
    // The body's "error", a sentence the service wrote.
    const std::optional<QString> &sentence() const { return m_sentence; }
    // The code when it is one of the known ones, matched exactly.
    std::optional<PasskeyErrorCode> errorCode() const;

    // The fixed sentence of a known code, else the service's sentence as it came, else "Something
    // went wrong. Please try again."; fixed sentences in the language chosen at the moment of the
    // call.
    QString message() const;

    // The sentence for any failure of a passkey request: a refusal's message(), an APIError's
    // description, and "Something went wrong. Please try again." for anything else (a decoding
    // error included). Errors of the security-key ceremony have messages of their own.
    static QString messageFor(const std::exception_ptr &error);

    // The status and code for logs; never the service's sentence.
    const char *what() const noexcept override;

    friend bool operator==(const PasskeyRefusal &a, const PasskeyRefusal &b)
    {
        return a.m_statusCode == b.m_statusCode && a.m_code == b.m_code
                && a.m_sentence == b.m_sentence;
    }

private:
    int m_statusCode;
    std::optional<QString> m_code;
    std::optional<QString> m_sentence;
    QByteArray m_what;
};
