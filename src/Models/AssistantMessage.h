// One message of an assistant chat, as the chat keeps it in memory. Only the role and the text
// ever leave the application; the id is the message's identity in the chat's list.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

struct AssistantMessage
{
    // Who wrote the message.
    class Role
    {
    public:
        enum Value { user, assistant };

        constexpr Role(Value value)
            : m_value(value)
        { }

        // Exact: "user" or "assistant".
        static std::optional<Role> fromRawValue(QStringView rawValue);

        constexpr Value value() const { return m_value; }
        QString rawValue() const;

        friend constexpr bool operator==(Role, Role) = default;
        friend size_t qHash(Role role, size_t seed = 0) noexcept
        {
            return qHash(int(role.m_value), seed);
        }

    private:
        Value m_value;
    };

    // A new message, with an id of its own: every message gets one, the user's and the
    // assistant's alike.
    AssistantMessage(Role author, QString text);

    QUuid id;
    Role role;
    // As shown: the user's trimmed question, or the service's reply as received.
    QString content;

    friend bool operator==(const AssistantMessage &, const AssistantMessage &) = default;
};
