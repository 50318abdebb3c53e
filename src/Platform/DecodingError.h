// Why a JSON answer could not be decoded into the type asked for, and where decoding stopped.
#pragma once

#include "Platform/CodingKey.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <exception>

class DecodingError : public std::exception
{
public:
    enum class Kind { keyNotFound, valueNotFound, typeMismatch, dataCorrupted };

    // The coding path of keyNotFound leads to the object that lacks the key; the key itself is
    // missingKey(). For the other kinds it leads to the value that failed.
    static DecodingError keyNotFound(const QString &key, const QList<CodingKey> &codingPath);
    // A JSON null (or nothing) where a value of expectedType is required.
    static DecodingError valueNotFound(const QString &expectedType,
                                       const QList<CodingKey> &codingPath);
    // foundType is the JSON type that stood there instead: "number", "string", "boolean",
    // "object" or "array".
    static DecodingError typeMismatch(const QString &expectedType, const QString &foundType,
                                      const QList<CodingKey> &codingPath);
    static DecodingError dataCorrupted(const QString &debugDescription,
                                       const QList<CodingKey> &codingPath);

    Kind kind() const { return m_kind; }
    const QList<CodingKey> &codingPath() const { return m_codingPath; }
    QString debugDescription() const { return m_debugDescription; }
    // The key that keyNotFound missed; empty for the other kinds.
    QString missingKey() const { return m_missingKey; }
    // The type that typeMismatch and valueNotFound expected ("String", "Int",
    // "Array<Transaction>", …); empty for the other kinds.
    QString expectedType() const { return m_expectedType; }

    // The coding path for logs: keys as they are, positions as "[N]", joined by "." (so
    // "accounts.[2].balance"), and "<root>" for the empty path.
    QString pathText() const;

    // "Decoding failed at <pathText>: <debugDescription>", in UTF-8.
    const char *what() const noexcept override;

private:
    DecodingError(Kind kind, const QList<CodingKey> &codingPath, const QString &debugDescription);

    Kind m_kind;
    QList<CodingKey> m_codingPath;
    QString m_debugDescription;
    QString m_missingKey;
    QString m_expectedType;
    QByteArray m_what;
};
