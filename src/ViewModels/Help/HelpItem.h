// The entries of the Help menu and of the settings window's help section, in the order they are
// listed.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class HelpItem
{
    Q_GADGET
    Q_PROPERTY(QString rawValue READ rawValue CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    enum Value { support, whatsNew, feedback, ideaBoard };
    Q_ENUM(Value)

    constexpr HelpItem(Value value = support)
        : m_value(value)
    { }

    // The entries to list: the idea board only while it is offered, and then last.
    static QList<HelpItem> visibleItems(bool ideaBoardAvailable);

    constexpr Value value() const { return m_value; }
    // The case name, also the entry's identity.
    QString rawValue() const;
    // The entry's label in the application's language.
    QString title() const;

    friend constexpr bool operator==(HelpItem, HelpItem) = default;

private:
    Value m_value;
};
