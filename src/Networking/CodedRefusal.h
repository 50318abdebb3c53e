// A refusal of the service read as data, for callers that choose what to do and what to say from
// the service's machine code: its status, its "error" code and "detail" message, the other keys
// of its answer and an optional limit.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

#include <exception>
#include <optional>

class CodedRefusal : public std::exception
{
public:
    CodedRefusal(int statusCode, const std::optional<QString> &code,
                 const std::optional<QString> &message, const QSet<QString> &invalidFields,
                 std::optional<qint64> limit);

    // Reads an answer of any status. A body that is empty or not a JSON object gives a refusal
    // that holds only its status; members of an unexpected type read as absent.
    static CodedRefusal fromStatus(int statusCode, const QByteArray &body);

    // The codes of a conflict that clears by itself: "transaction_busy" and "retry_later".
    static const QSet<QString> &retryableCodes();

    int statusCode() const { return m_statusCode; }
    // The answer's "error" text.
    const std::optional<QString> &code() const { return m_code; }
    // The answer's "detail" text.
    const std::optional<QString> &message() const { return m_message; }
    // Every top-level key of the answer but "error" and "detail"; "limit" too when present.
    const QSet<QString> &invalidFields() const { return m_invalidFields; }
    // The answer's "limit" when it is a whole number.
    std::optional<qint64> limit() const { return m_limit; }

    // A 409 whose code is one of retryableCodes(), exactly: sending the same request again may
    // succeed.
    bool isRetryableConflict() const;

    // The status for logs; never a text from the service.
    const char *what() const noexcept override;

    friend bool operator==(const CodedRefusal &a, const CodedRefusal &b)
    {
        return a.m_statusCode == b.m_statusCode && a.m_code == b.m_code
                && a.m_message == b.m_message && a.m_invalidFields == b.m_invalidFields
                && a.m_limit == b.m_limit;
    }

private:
    int m_statusCode;
    std::optional<QString> m_code;
    std::optional<QString> m_message;
    QSet<QString> m_invalidFields;
    std::optional<qint64> m_limit;
    QByteArray m_what;
};
