// A cash advance the service offers the user: up to a maximum amount, for a fee.
#pragma once

#include <QString>

class Decoder;

struct AdvanceOffer
{
    // The offer's identity.
    QString id;
    double eligibilityScore = 0;
    double maxAmount = 0;
    // The fee, the expiry and the state as the service writes them, passed on unread.
    QString feePercentage;
    QString expiresAt;
    QString status;

    // Every key is required: "eligibilityScore" and "maxAmount" JSON numbers (integers too), the
    // others JSON strings.
    static AdvanceOffer decode(const Decoder &decoder);

    friend bool operator==(const AdvanceOffer &, const AdvanceOffer &) = default;
};
