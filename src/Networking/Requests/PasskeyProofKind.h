// Which proof the account must give before a passkey can be added to it.
#pragma once

#include <QHashFunctions>

class PasskeyProofKind
{
public:
    // The account's current password, or a code the service e-mails on request.
    enum Value { password, emailedCode };

    constexpr PasskeyProofKind(Value value)
        : m_value(value)
    { }

    constexpr Value value() const { return m_value; }

    friend constexpr bool operator==(PasskeyProofKind, PasskeyProofKind) = default;
    friend size_t qHash(PasskeyProofKind kind, size_t seed = 0) noexcept
    {
        return qHash(int(kind.m_value), seed);
    }

private:
    Value m_value;
};
