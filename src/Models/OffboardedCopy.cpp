/*
 * Picks the placeholder's texts and button action by the notice's reason.
 */
#include "Models/OffboardedCopy.h"

#include "Models/OffboardedNotice.h"
#include "Shared/AppLanguage.h"

OffboardedCopy OffboardedCopy::forNotice(const OffboardedNotice &notice)
{
    switch (notice.reason.value()) {
    case OffboardedReason::inactive:
        return {AppLanguage::localized("Your bank was disconnected"),
                AppLanguage::localized(
                        "You had not opened Orvanta in a while, so we disconnected your bank and "
                        "deleted the data we held from it. Reconnect and we will bring back your "
                        "history."),
                AppLanguage::localized("Connect your bank"), Action::connect};
    }
    // Reaching this is undefined behaviour in a release build, so a reason added to the enum needs
    // its own case above.
    Q_UNREACHABLE();
}
