// One entry of the what's-new feed, listed in the settings and shown in the what's-new sheet.
#pragma once

#include <QString>

#include <optional>

class Decoder;

struct WhatsNewItem
{
    QString id;
    // The entry's stable short name, which analytics reports when the entry is first shown.
    QString slug;
    // "feature", "improvement", ...: as the service names it.
    QString kind;
    QString title;
    QString body;
    // Together they make the entry's call-to-action button, which opens the link.
    std::optional<QString> ctaLabel;
    std::optional<QString> ctaDeepLink;
    // As the service wrote it.
    QString publishedAt;

    // "ctaLabel" and "ctaDeepLink" may be absent or null; every other key is required.
    static WhatsNewItem decode(const Decoder &decoder);

    friend bool operator==(const WhatsNewItem &, const WhatsNewItem &) = default;
};
