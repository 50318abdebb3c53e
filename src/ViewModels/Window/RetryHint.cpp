/*
 * Looks the retry sentence up afresh on each call, caching nothing here.
 */
#include "ViewModels/Window/RetryHint.h"

#include "Shared/AppLanguage.h"

QString retryHint()
{
    return AppLanguage::localized("Press Ctrl-R to try again.");
}
