// The screen a tag was opened from, reported to the service with the opening.
#pragma once

#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

class TagSurface
{
    Q_GADGET
    Q_PROPERTY(QString rawValue READ rawValue CONSTANT)

public:
    enum Value { home, transactions, insights };

    constexpr TagSurface(Value value = home)
        : m_value(value)
    { }

    static QList<TagSurface> allCases();
    // Exact, case-sensitive: "home", "transactions" or "insights".
    static std::optional<TagSurface> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    QString rawValue() const;

    friend constexpr bool operator==(TagSurface, TagSurface) = default;
    friend size_t qHash(TagSurface surface, size_t seed = 0) noexcept
    {
        return qHash(int(surface.m_value), seed);
    }

private:
    Value m_value;
};
