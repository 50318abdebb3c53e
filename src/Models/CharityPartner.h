// A charity the user can donate coins to, turned into dollars at the charity's rate.
#pragma once

#include <QString>

#include <optional>

class Decoder;

// Identified by `id`; the record has no equality.
struct CharityPartner
{
    // What a donation sends as "charityId".
    QString id;
    QString name;
    QString description;
    // What a donation achieves.
    QString impactDescription;
    qint64 coinsPerDollar = 0;
    // Kept as text: a screen loads the logo only over https.
    std::optional<QString> logoUrl;
    // The dollars given through the application so far, as decimal text.
    std::optional<QString> totalContributed;

    // The decimal text must be a JSON string when present.
    static CharityPartner decode(const Decoder &decoder);

    // "$" and the total with two decimals ("$12.50"), the same in every language and currency.
    // None when the total is absent, not above zero, or does not read as a wire number
    // (WireNumber::parseDouble: "12,000", " 5", "nan" and "inf" do not).
    std::optional<QString> contributedText() const;
};
