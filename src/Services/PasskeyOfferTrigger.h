// What the main window watches to know when to try the passkey offer: the trigger's value is
// taken at first display and on every change, and a value both owed and clear starts a settle.
#pragma once

struct PasskeyOfferTrigger
{
    bool isOwed = false;
    // Nothing else is on screen that the offer would cover or fight with.
    bool isClear = false;

    bool shouldSettle() const { return isOwed && isClear; }

    friend bool operator==(const PasskeyOfferTrigger &, const PasskeyOfferTrigger &) = default;
};
