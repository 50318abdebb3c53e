// How the transactions screen groups a month's list: by category or by day. Stored as a
// preference by its raw value.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class TransactionListGrouping
{
public:
    enum Value { category, day };

    constexpr TransactionListGrouping(Value value)
        : m_value(value)
    { }

    // category, then day: the order a picker lists them.
    static QList<TransactionListGrouping> allCases();
    // "category" or "day", and also the English titles "By category" and "By day", so that a
    // preference stored either way reads back; any other text (a translated title included)
    // gives none.
    static std::optional<TransactionListGrouping> fromRawValue(QStringView text);

    constexpr Value value() const { return m_value; }
    // "category" or "day"; also the case's identity in lists.
    QString rawValue() const;
    // "By category" or "By day", in the application's language.
    QString title() const;

    friend constexpr bool operator==(TransactionListGrouping, TransactionListGrouping) = default;

private:
    Value m_value;
};
