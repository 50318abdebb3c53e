// The vocabulary of links into the application, shared with the widget extension: the URL scheme
// and the hosts a link may name. The extension builds its links from it; reading links is the
// application's alone (LinkParser).
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

// The scheme of every link into the application, in the case links are written in.
inline constexpr QLatin1StringView appURLScheme {"lumbry"};

class DeepLinkHost
{
public:
    enum Value {
        loginCode,
        verify,
        resetPassword,
        bankConnected,
        safeToSpend,
        budget,
        budgets,
        bills,
        whatsNew,
        challenges,
    };

    constexpr DeepLinkHost(Value value)
        : m_value(value)
    { }

    // Exact and case-sensitive: "Bills" is no host of ours.
    static std::optional<DeepLinkHost> fromRawValue(QStringView rawValue);

    constexpr Value value() const { return m_value; }
    // The host text of a link: "login-code", "verify", "reset-password", "bank-connected",
    // "safe-to-spend", "budget", "budgets", "bills", "whats-new" or "challenges".
    QString rawValue() const;

    friend constexpr bool operator==(DeepLinkHost, DeepLinkHost) = default;

private:
    Value m_value;
};
