// One passkey registered on the account, as the passkey list shows it; identified by `id`.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class Decoder;

struct Passkey
{
    // Also the path segment of its rename and delete requests.
    QString id;
    // The label the user gave it.
    QString name;
    // ISO 8601 date-times, kept as the service wrote them; read them with date().
    QString createdAt;
    std::optional<QString> lastUsedAt;
    // How the authenticator is reached ("usb", "nfc", …), as the service reports it.
    std::optional<QStringList> transports;
    std::optional<QString> deviceType;
    // Whether the passkey syncs across devices; absent when the service does not say.
    std::optional<bool> backedUp;

    // "id", "name" and "createdAt" texts are required; the others may be absent or null, but a
    // present one of another JSON type fails.
    static Passkey decode(const Decoder &decoder);

    // An internet date-time with or without fractional seconds, "Z" or an offset with a colon
    // ("2024-05-01T10:00:00.123Z", "2024-05-01T10:00:00+02:00"), in UTC; none for any other
    // form, a bare date included.
    static std::optional<QDateTime> date(QStringView text);

    friend bool operator==(const Passkey &, const Passkey &) = default;
};
