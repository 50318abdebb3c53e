// One step of a coding path: the key of an object member, or the position of an array element.
#pragma once

#include <QString>

#include <optional>
#include <variant>

class CodingKey
{
public:
    explicit CodingKey(const QString &key)
        : m_step(key)
    { }

    static CodingKey index(qsizetype position) { return CodingKey(position); }

    // The key, or "Index N" for the position N.
    QString stringValue() const
    {
        if (const auto *position = std::get_if<qsizetype>(&m_step))
            return QStringLiteral("Index ") + QString::number(*position);
        return std::get<QString>(m_step);
    }

    // The position of an array element; none for an object key, even one that reads as a number.
    std::optional<qsizetype> intValue() const
    {
        if (const auto *position = std::get_if<qsizetype>(&m_step))
            return *position;
        return std::nullopt;
    }

    friend bool operator==(const CodingKey &, const CodingKey &) = default;

private:
    explicit CodingKey(qsizetype position)
        : m_step(position)
    { }

    std::variant<QString, qsizetype> m_step;
};
