// What became of charges the assistant handed over, as the main window tells the user.
#pragma once

#include <QString>

class HandoffNotice
{
public:
    enum Value { added, alreadyThere, differentCurrency };

    constexpr HandoffNotice(Value value)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }
    // In the language chosen at the time of the call.
    QString message() const;

    friend constexpr bool operator==(HandoffNotice, HandoffNotice) = default;

private:
    Value m_value;
};
