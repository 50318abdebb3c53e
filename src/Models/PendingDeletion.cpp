/*
 * Reads a deletion in progress and words its hold-up for the user. decode() turns an empty code
 * into none, so blockedNotice() can take the presence of a code as the sign of a hold-up.
 */
#include "Models/PendingDeletion.h"

#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"

using namespace Qt::StringLiterals;

PendingDeletion PendingDeletion::decode(const Decoder &decoder)
{
    std::optional<QString> blockedCode = decoder.decodeIfPresent<QString>("blockedCode");
    if (blockedCode && blockedCode->isEmpty())
        blockedCode.reset();
    return {.status = decoder.decode<QString>("status"),
            .blockedCode = std::move(blockedCode),
            .requestedAt = decoder.decodeIfPresent<QString>("requestedAt"),
            .canCancel = decoder.decode<bool>("canCancel"),
            .error = decoder.decodeIfPresent<QString>("error")};
}

std::optional<QString> PendingDeletion::blockedNotice() const
{
    // Tested first, so that an error text without a code shows no notice.
    if (!blockedCode)
        return std::nullopt;
    if (error)
        return error;
    // Any code but this one, including one the service adds later, gets the general sentence.
    return *blockedCode == "cash_out_not_started"_L1 ? cashOutNotStartedMessage() : onHoldMessage();
}

QString PendingDeletion::cashOutNotStartedMessage()
{
    return AppLanguage::localized(
            "We couldn't start returning your money, so your account can't be deleted yet. "
            "Contact support and we'll finish it for you.");
}

QString PendingDeletion::onHoldMessage()
{
    return AppLanguage::localized(
            "Your account deletion is on hold for now. We'll carry on as soon as we can.");
}
