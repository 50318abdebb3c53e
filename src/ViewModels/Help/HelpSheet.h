// A sheet the help entries ask a window to show.
#pragma once

#include <QObject>
#include <QString>

class HelpSheet
{
    Q_GADGET

public:
    enum Value { whatsNew, feedback };
    Q_ENUM(Value)

    constexpr HelpSheet(Value value = whatsNew)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }
    // "whatsNew" or "feedback", also the sheet's identity.
    QString rawValue() const;

    friend constexpr bool operator==(HelpSheet, HelpSheet) = default;

private:
    Value m_value;
};
