// One of the user's tags, as the tag list and tag creation give it.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct Tag
{
    QString id;
    QString name;
    // How many of the user's transactions carry it.
    int transactionCount = 0;
    // Date-times as the service wrote them.
    std::optional<QString> lastOpenedAt;
    QString createdAt;

    // "lastOpenedAt" may be absent or null; the others are required.
    static Tag decode(const Decoder &decoder);

    friend bool operator==(const Tag &, const Tag &) = default;
};
